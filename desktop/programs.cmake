# What the start menu, the software centres and the site's index call each calculator: the
# common parts here, each calculator's own in <program>/names.cmake. Keywords end with ";".
# The AppStream component of <program> is ${appstream_prefix}.<program>.
set(appstream_prefix "io.github.fracmat")
set(keywords_common "matrix;fraction;exact;linear algebra;")
set(keywords_zh_cn_common "矩阵;分数;精确;线性代数;")

foreach(program ${calculators})
  include(${PROJECT_SOURCE_DIR}/${program}/names.cmake)
  # A name left out would give an empty start menu entry or index line, not an error.
  foreach(field title title_zh_cn comment comment_zh_cn keywords keywords_zh_cn description
                index_zh_cn)
    if(NOT ${field}_${program})
      message(FATAL_ERROR "${program}/names.cmake sets no ${field}_${program}")
    endif()
  endforeach()
endforeach()

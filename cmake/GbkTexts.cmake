# gbk_texts(TARGET <target> SOURCE <file.txt> NAMESPACE <ns>)
# Generates <ns>.h / <ns>.cpp holding the texts of SOURCE as GBK byte strings and adds them
# to TARGET; the header is reachable as "<ns>.h". "@VERSION@" in a text is the project's version.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(gbk_texts)
  cmake_parse_arguments(ARG "" "TARGET;SOURCE;NAMESPACE" "" ${ARGN})
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)
  set(header ${out_dir}/${ARG_NAMESPACE}.h)
  set(source ${out_dir}/${ARG_NAMESPACE}.cpp)
  add_custom_command(
    OUTPUT ${header} ${source}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/gbk_texts.py
            ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE} ${header} ${source} ${ARG_NAMESPACE}
            ${PROJECT_VERSION}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SOURCE} ${PROJECT_SOURCE_DIR}/tools/gbk_texts.py
    COMMENT "GBK texts from ${ARG_SOURCE}"
    VERBATIM)
  target_sources(${ARG_TARGET} PRIVATE ${header} ${source})
  target_include_directories(${ARG_TARGET} PUBLIC ${out_dir})
endfunction()

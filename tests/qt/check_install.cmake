# cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAMS="a;b" -P check_install.cmake
# Installs the build into PREFIX and checks that each program came with its start menu entry,
# its icon at every size of the hicolor theme and as SVG, and its AppStream metainfo, in the
# freedesktop.org places.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(program ${PROGRAMS})
  set(paths bin/${program} share/applications/${program}.desktop
            share/icons/hicolor/scalable/apps/${program}.svg
            share/metainfo/io.github.fracmat.${program}.metainfo.xml)
  foreach(size 16 24 32 48 64 128 256)
    list(APPEND paths share/icons/hicolor/${size}x${size}/apps/${program}.png)
  endforeach()
  foreach(path ${paths})
    if(NOT EXISTS ${PREFIX}/${path})
      message(FATAL_ERROR "${path} was not installed")
    endif()
  endforeach()
  file(STRINGS ${PREFIX}/share/applications/${program}.desktop entry)
  foreach(line "[Desktop Entry]" "Type=Application" "Exec=${program}" "Icon=${program}")
    if(NOT line IN_LIST entry)
      message(FATAL_ERROR "${program}.desktop lacks the line ${line}")
    endif()
  endforeach()
endforeach()

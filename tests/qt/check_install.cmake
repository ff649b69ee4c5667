# cmake -DBUILD_DIR=... -DPREFIX=... -DPROGRAMS="a;b" -P check_install.cmake
# Installs the build into PREFIX and checks that each program came with its start menu entry
# and its icon in the freedesktop.org places.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
foreach(program ${PROGRAMS})
  foreach(path bin/${program} share/applications/${program}.desktop
               share/icons/hicolor/48x48/apps/${program}.png)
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

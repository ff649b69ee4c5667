# On Linux: <program>_resource_script writes resources/<program>.rc for the MinGW build, and
# <program>_resource_check checks a built <program>.exe.
add_library(windows_resources STATIC
  resource_script.cpp pe_image.cpp dialog_resource.cpp resource_check.cpp)
target_include_directories(windows_resources PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(windows_resources PUBLIC dialog_api encoding)

set(resource_dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(manifest ${CMAKE_CURRENT_SOURCE_DIR}/app.manifest)
set(resource_outputs)
foreach(program ${windows_calculators})
  if(NOT TARGET ${program}_app)
    continue()
  endif()
  foreach(tool resource_script resource_check)
    add_executable(${program}_${tool} ${tool}_main.cpp)
    target_link_libraries(${program}_${tool} PRIVATE windows_resources ${program}_app
                                                     headless_dialog)
  endforeach()

  set(icon ${PROJECT_SOURCE_DIR}/icons/${program}.ico)
  set(script ${resource_dir}/${program}.rc)
  add_custom_command(
    OUTPUT ${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resource_dir}
    COMMAND ${program}_resource_script ${script} ${icon_group_${program}} ${icon} ${manifest}
    DEPENDS ${program}_resource_script ${icon} ${manifest}
    COMMENT "Windows resource script of ${program}"
    VERBATIM)
  list(APPEND resource_outputs ${script})
endforeach()
add_custom_target(windows_resource_scripts ALL DEPENDS ${resource_outputs})

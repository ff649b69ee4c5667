# On Linux: the resource tools (resource_tools/), and resources/<program>.rc written by
# `resource_script` for the MinGW build of each calculator.
add_subdirectory(resource_tools)

set(resource_dir ${CMAKE_CURRENT_BINARY_DIR}/resources)
set(manifest ${CMAKE_CURRENT_SOURCE_DIR}/app.manifest)
set(resource_outputs)
foreach(program ${calculators})
  set(icon ${PROJECT_SOURCE_DIR}/icons/${program}.ico)
  set(script ${resource_dir}/${program}.rc)
  add_custom_command(
    OUTPUT ${script}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resource_dir}
    COMMAND resource_script ${program} ${script} ${icon_group_${program}} ${icon} ${manifest}
    DEPENDS resource_script ${icon} ${manifest}
    COMMENT "Windows resource script of ${program}"
    VERBATIM)
  list(APPEND resource_outputs ${script})
endforeach()
add_custom_target(windows_resource_scripts ALL DEPENDS ${resource_outputs})

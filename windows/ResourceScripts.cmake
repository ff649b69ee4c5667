# On Linux: `resource_script <program> ...` writes resources/<program>.rc for the MinGW build,
# and `resource_check <program> ...` checks a built <program>.exe.
add_library(windows_resources STATIC
  resource_script.cpp pe_image.cpp dialog_resource.cpp resource_check.cpp)
target_include_directories(windows_resources PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(windows_resources PUBLIC dialog_api encoding)

# Both tools know every calculator's dialog by name.
set(program_includes)
set(program_lookups)
foreach(program ${calculators})
  string(APPEND program_includes "#include \"${program}.h\"\n")
  string(APPEND program_lookups
    "    if (name == \"${program}\")\n        return &${program}::program.main_dialog;\n")
endforeach()
configure_file(calculator_dialogs_by_name.cpp.in calculator_dialogs_by_name.cpp @ONLY)
foreach(tool resource_script resource_check)
  add_executable(${tool} ${tool}_main.cpp calculator_dialogs.cpp
                         ${CMAKE_CURRENT_BINARY_DIR}/calculator_dialogs_by_name.cpp)
  target_link_libraries(${tool} PRIVATE windows_resources ${calculator_apps} headless_dialog)
endforeach()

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

# In a MinGW build: each calculator as a Windows GUI program against the real USER32 and
# COMCTL32, from the resource script a Linux build of the same sources wrote; that build's
# checker then reads the program back (dialog, icon and manifest in language 2052, system DLLs
# only) and fails the build on any difference.
set(FRACMAT_WINDOWS_HOST_DIR "" CACHE PATH
  "The windows folder of a Linux build: resource scripts and the tools that check programs")
if(NOT IS_DIRECTORY "${FRACMAT_WINDOWS_HOST_DIR}/resources")
  message(FATAL_ERROR "FRACMAT_WINDOWS_HOST_DIR must name the windows folder of a Linux build")
endif()
enable_language(RC)

foreach(program ${calculators})
  set(resources ${FRACMAT_WINDOWS_HOST_DIR}/resources)
  add_executable(${program} WIN32 ${PROJECT_SOURCE_DIR}/${program}/main.cpp
                            ${resources}/${program}.rc)
  set_source_files_properties(${resources}/${program}.rc PROPERTIES OBJECT_DEPENDS
    "${PROJECT_SOURCE_DIR}/icons/${program}.ico;${CMAKE_CURRENT_SOURCE_DIR}/app.manifest")
  target_link_libraries(${program} PRIVATE ${program}_app windows_dialog)
  add_custom_command(TARGET ${program} POST_BUILD
    COMMAND ${FRACMAT_WINDOWS_HOST_DIR}/resource_tools/resource_check ${program}
            $<TARGET_FILE:${program}> ${icon_group_${program}}
    COMMENT "Checking the resources and imports of ${program}.exe"
    VERBATIM)
endforeach()

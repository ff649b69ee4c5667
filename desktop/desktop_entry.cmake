# desktop_entry(<name>): installs the start menu entry of the windowed program <name> and its
# 48x48 icon (icons/<name>.png) into the freedesktop.org locations under the install prefix.
include(GNUInstallDirs)

function(desktop_entry name)
  include(${PROJECT_SOURCE_DIR}/desktop/programs.cmake)
  set(PROGRAM ${name})
  set(TITLE ${title_${name}})
  set(TITLE_ZH_CN ${title_zh_cn_${name}})
  set(COMMENT ${comment_${name}})
  configure_file(${PROJECT_SOURCE_DIR}/desktop/calculator.desktop.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/${name}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/48x48/apps)
endfunction()

# desktop_entry(<name>): installs the start menu entry of the windowed program <name>, its
# icons (icons/<name>.png at 48 pixels, icons/<name>-<size>.png at the other sizes and
# icons/<name>.svg) in the hicolor theme, and its AppStream metainfo, into the
# freedesktop.org locations under the install prefix.
include(GNUInstallDirs)

function(desktop_entry name)
  include(${PROJECT_SOURCE_DIR}/desktop/programs.cmake)
  set(PROGRAM ${name})
  set(APP_ID ${appstream_prefix}.${name})
  set(TITLE ${title_${name}})
  set(TITLE_ZH_CN ${title_zh_cn_${name}})
  set(COMMENT ${comment_${name}})
  set(COMMENT_ZH_CN ${comment_zh_cn_${name}})
  set(KEYWORDS ${keywords_${name}})
  set(KEYWORDS_ZH_CN ${keywords_zh_cn_${name}})
  set(DESCRIPTION ${description_${name}})
  configure_file(${PROJECT_SOURCE_DIR}/desktop/calculator.desktop.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/desktop/calculator.metainfo.xml.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.desktop
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  foreach(size 16 24 32 48 64 128 256)
    set(icon ${PROJECT_SOURCE_DIR}/icons/${name}-${size}.png)
    if(size EQUAL 48)
      set(icon ${PROJECT_SOURCE_DIR}/icons/${name}.png)
    endif()
    install(FILES ${icon} RENAME ${name}.png
            DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/icons/${name}.svg
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
endfunction()

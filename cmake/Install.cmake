# Desktop integration: besides bin/tavrisk (installed by ui/) and bin/tavrisk-calc
# with its manual page (installed by cli/), the icon, the desktop entry and the
# AppStream metainfo, each where desktops look for them.

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrisk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavrisk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.tavrisk.Tavrisk.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

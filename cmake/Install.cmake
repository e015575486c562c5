# SPDX-License-Identifier: MIT
# Desktop integration: besides bin/tavrisk (installed by ui/) and bin/tavrisk-calc
# with its manual page (installed by cli/), the icon, the desktop entry, the
# AppStream metainfo and the program's manual page, each where desktops and man
# look for them.

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrisk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/tavrisk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.tavrisk.Tavrisk.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian installs manual pages.
set(TAVRISK_MAN_PAGE ${CMAKE_BINARY_DIR}/tavrisk.1.gz)
add_custom_command(OUTPUT ${TAVRISK_MAN_PAGE}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/tavrisk.1 > ${TAVRISK_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/tavrisk.1
  COMMENT "Compressing the manual page")
add_custom_target(tavrisk_man_page ALL DEPENDS ${TAVRISK_MAN_PAGE})
install(FILES ${TAVRISK_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The licence in Debian's copyright format, and the changelog, compressed, where
# Debian keeps a package's documentation (lintian checks both).
set(TAVRISK_CHANGELOG ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${TAVRISK_CHANGELOG}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${TAVRISK_CHANGELOG}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
add_custom_target(tavrisk_changelog ALL DEPENDS ${TAVRISK_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${TAVRISK_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tavrisk)

# Everything the rules above and those of ui/ and cli/ install, so that a tree
# built for the package alone (`make package`) holds every file CPack asks for.
add_custom_target(tavrisk_installed_files
  DEPENDS tavrisk tavrisk-calc tavrisk-calc-man tavrisk_man_page tavrisk_changelog)

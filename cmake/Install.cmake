# SPDX-License-Identifier: MIT
# Desktop integration: besides bin/tavrisk (installed by ui/) and bin/tavrisk-calc
# with its manual page (installed by cli/), the icon, the desktop entry, the
# AppStream metainfo and the program's manual page, each where desktops and man
# look for them.

# The desktop entry, the manual page and the metainfo name the families of calculators: their
# templates (packaging/*.in) are filled from the catalogue at build time.
set(TAVRISK_PACKAGING_TEXTS ${CMAKE_BINARY_DIR}/packaging)
foreach(text IN ITEMS tavrisk.desktop tavrisk.1 io.github.tavrisk.Tavrisk.metainfo.xml)
  add_custom_command(OUTPUT ${TAVRISK_PACKAGING_TEXTS}/${text}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVRISK_PACKAGING_TEXTS}
    COMMAND tavrisk_packaging_texts ${PROJECT_SOURCE_DIR}/packaging/${text}.in
            ${TAVRISK_PACKAGING_TEXTS}/${text}
    DEPENDS tavrisk_packaging_texts ${PROJECT_SOURCE_DIR}/packaging/${text}.in
    COMMENT "Naming the families of calculators in ${text}"
    VERBATIM)
endforeach()
add_custom_target(tavrisk_packaging_texts_filled ALL
  DEPENDS ${TAVRISK_PACKAGING_TEXTS}/tavrisk.desktop ${TAVRISK_PACKAGING_TEXTS}/tavrisk.1
          ${TAVRISK_PACKAGING_TEXTS}/io.github.tavrisk.Tavrisk.metainfo.xml)

install(FILES ${PROJECT_SOURCE_DIR}/assets/tavrisk.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${TAVRISK_PACKAGING_TEXTS}/tavrisk.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TAVRISK_PACKAGING_TEXTS}/io.github.tavrisk.Tavrisk.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page, compressed as Debian installs manual pages.
set(TAVRISK_MAN_PAGE ${CMAKE_BINARY_DIR}/tavrisk.1.gz)
add_custom_command(OUTPUT ${TAVRISK_MAN_PAGE}
  COMMAND gzip -9n -c ${TAVRISK_PACKAGING_TEXTS}/tavrisk.1 > ${TAVRISK_MAN_PAGE}
  DEPENDS ${TAVRISK_PACKAGING_TEXTS}/tavrisk.1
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
  DEPENDS tavrisk tavrisk_print tavrisk-calc tavrisk-calc-man tavrisk_man_page tavrisk_changelog
          tavrisk_packaging_texts_filled)

# SPDX-License-Identifier: MIT
# The Debian package (cpack -G DEB, or `make package`). Its dependencies come
# from the binary itself through dpkg-shlibdeps, plus what no linker sees:
#   fonts-noto-cjk  every window is in Chinese; without a CJK font it shows boxes.
#   qt6-translations-l10n  Qt's own texts in Chinese (the warning's 确定 button,
#                   the line edits' context menu), loaded whatever the locale.
#   fonts-dejavu-core  the Latin letters and digits of the calculation sheet, so
#                   that a saved PDF keeps its numbers as text.
# The platform plugins come with the libraries: xcb and offscreen are in
# libqt6gui6 (which pulls in the xcb libraries), the SVG icon engine that draws
# the window icon is in libqt6svg6. Wayland sessions without qt6-wayland run the
# program through XWayland, hence only a recommendation.

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "tavrisk")
set(CPACK_PACKAGE_VENDOR "Tavrisk")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "Tavrisk developers <tavrisk@users.noreply.github.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tavrisk/tavrisk")
# The first line of the Description field is CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tavrisk works out the figures of sheet-metal press-work design: the developed\n\
length of L and U bends through the neutral-layer coefficient, the blank\n\
diameter of drawn cups with and without flange, the pre-hole of hole flanging\n\
and of flanges in drawn cups, and the punch radius and angle that allow for\n\
springback. The user interface is in Simplified Chinese.\n\
.\n\
tavrisk-calc runs the same calculations from the command line, one case at a\n\
time or a whole CSV parts list in batch.")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libqt6svg6: the diagrams are read through its image plugin, which no binary
# of the package links, so dpkg-shlibdeps cannot find it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n, fonts-dejavu-core, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)

# `make package`: a Debian package of what `make install` installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnock)
set(CPACK_PACKAGE_VERSION 0.4)
set(CPACK_PACKAGE_CONTACT "Varnock developers <varnock-developers@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tile map editor for the maps of a game")
set(CPACK_PACKAGE_DESCRIPTION "Varnock edits maps of 99 x 99 tiles: a scrolling view, a tile palette,
painting and probing with the mouse, a landscape generator that decorates
the sand, and plain-text .vnkmap files. The interface is in Russian.
.
vnkmap, the command-line companion, checks, converts and draws maps
without a display.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pictures are drawn with these faces; nothing links against them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
include(CPack)

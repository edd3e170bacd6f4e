# `cpack -G DEB` in the build folder makes talvor4_<version>_<arch>.deb from the
# game's install component only, whatever else the tree may one day install.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talvor4)
set(CPACK_PACKAGE_VENDOR "Talvor4 developers")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/talvor4/talvor4")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four in a row for two players, with magnets")
set(CPACK_PACKAGE_DESCRIPTION [[
Talvor 4 is a four-in-a-row board game for two players sharing one mouse.
Pawns are dropped into a board of seven columns and six rows and travel
towards whichever of four magnets is active until they meet another pawn
or the edge of the board. Options add a neutral pawn, a tornado that
switches the magnet and a warning for three pawns in a line. Games can be
saved and loaded again.]])
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};${TALVOR4_INSTALL_COMPONENT};/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_TALVOR4_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebianStrip.cmake")

set(CPACK_DEBIAN_PACKAGE_NAME talvor4)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TALVOR4_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries come from the executable itself; what it loads at run time does not
# show in it: Qt's X11 platform plugin, the Arial-metric font the counters and
# their positions are laid out with, and Qt's own texts in the player's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-liberation")

include(CPack)

# Installing and packaging: the program, its help, and what a desktop needs to list, start and
# describe it, in the places GNUInstallDirs gives. `cpack -G DEB` makes the Debian package; the
# program goes into /usr/games there (see app/CMakeLists.txt).
set(LUDRIM_RES ${CMAKE_SOURCE_DIR}/resources)
set(LUDRIM_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/ludrim)

install(FILES ${LUDRIM_RES}/Help.hlp ${LUDRIM_RES}/Help_de.hlp ${LUDRIM_RES}/Help_fr.hlp
  DESTINATION ${CMAKE_INSTALL_DATADIR}/ludrim)
install(FILES ${LUDRIM_RES}/${LUDRIM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${LUDRIM_RES}/${LUDRIM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LUDRIM_RES}/ludrim-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME ${LUDRIM_APP_ID}.xml)
install(FILES ${LUDRIM_RES}/icons/ludrim.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${LUDRIM_APP_ID}.svg)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${LUDRIM_RES}/icons/ludrim-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${LUDRIM_APP_ID}.png)
endforeach()

# The man page and the changelog go compressed, without a time stamp, as Debian asks.
set(LUDRIM_GZ_DIR ${CMAKE_BINARY_DIR}/gz)
foreach(pair "ludrim.6|${LUDRIM_RES}/ludrim.6" "changelog|${LUDRIM_RES}/packaging/changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(OUTPUT ${LUDRIM_GZ_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${LUDRIM_GZ_DIR}
    COMMAND gzip -9 -n -c ${source} > ${LUDRIM_GZ_DIR}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND LUDRIM_GZ_FILES ${LUDRIM_GZ_DIR}/${name}.gz)
endforeach()
add_custom_target(ludrim_compressed_docs ALL DEPENDS ${LUDRIM_GZ_FILES})
install(FILES ${LUDRIM_GZ_DIR}/ludrim.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${LUDRIM_GZ_DIR}/changelog.gz ${LUDRIM_RES}/packaging/copyright DESTINATION ${LUDRIM_DOC_DIR})

set(CPACK_PACKAGE_NAME ludrim)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Dudeza Games")
set(CPACK_PACKAGE_CONTACT "Dudeza Games <games@dudeza-games.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematical board game of skill for two players")
set(CPACK_PACKAGE_DESCRIPTION "Two players, or one against the computer, share a square board of
numbered cells. Player 1 takes a cell in the marker's row, player 2 a cell
in the marker's column; the value is added to the mover's score and the
marker moves to the cell taken. When the player to move has no cell left
the game ends and the higher score wins.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LUDRIM_WEB_PAGE})
# The Qt and C++ libraries come from dpkg-shlibdeps; the fonts the windows ask for, the plug-ins
# that draw the SVG pictures and Qt SQL's SQLite driver (the history of games) are not linked and
# so are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libqt6svg6, libqt6sql6-sqlite")
include(CPack)

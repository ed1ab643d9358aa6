# What `make install` puts on a machine, and the Debian package made of it.
include(GNUInstallDirs)

install(TARGETS varnock vnkmap RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VARNOCK_DATA ${CMAKE_INSTALL_DATADIR})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/varnock.desktop DESTINATION ${VARNOCK_DATA}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/varnock-mime.xml DESTINATION ${VARNOCK_DATA}/mime/packages
        RENAME varnock.xml)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/varnock.thumbnailer DESTINATION ${VARNOCK_DATA}/thumbnailers)

# The icon: the three small sizes the window uses, and a large one painted
# at build time for launchers and docks.
foreach(size 16 32 48)
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon_${size}.png
          DESTINATION ${VARNOCK_DATA}/icons/hicolor/${size}x${size}/apps RENAME varnock.png)
endforeach()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/desktop)
set(LARGE_ICON ${CMAKE_BINARY_DIR}/desktop/icon_256.png)
add_custom_command(OUTPUT ${LARGE_ICON}
  COMMAND paint_assets --icon 256 ${LARGE_ICON} >/dev/null
  DEPENDS paint_assets
  COMMENT "Painting the 256-pixel icon")
add_custom_target(large_icon ALL DEPENDS ${LARGE_ICON})
install(FILES ${LARGE_ICON} DESTINATION ${VARNOCK_DATA}/icons/hicolor/256x256/apps RENAME varnock.png)

# The Tiled extension and the tile strip it opens maps with; vnkmap writes
# the strip beside any map it exports for Tiled (an empty file is a map of
# water).
set(TILED_FOLDER ${CMAKE_BINARY_DIR}/tiled)
file(MAKE_DIRECTORY ${TILED_FOLDER})
file(WRITE ${TILED_FOLDER}/water.vnkmap "")
add_custom_command(OUTPUT ${TILED_FOLDER}/varnock-tiles.png
  COMMAND vnkmap export ${TILED_FOLDER}/water.vnkmap ${TILED_FOLDER}/water.tmx
  DEPENDS vnkmap
  COMMENT "Writing the tile strip for Tiled")
add_custom_target(tiled_tile_strip ALL DEPENDS ${TILED_FOLDER}/varnock-tiles.png)
install(FILES ${CMAKE_SOURCE_DIR}/tools/tiled/vnkmap.js ${TILED_FOLDER}/varnock-tiles.png
        DESTINATION ${VARNOCK_DATA}/varnock/tiled)

# Manual pages and the package's change log, compressed as Debian wants them
# (no name or time stamp inside, so the package builds the same every time).
function(varnock_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9n -c ${source} > ${output}
    DEPENDS ${source})
endfunction()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/man)
foreach(page varnock vnkmap)
  varnock_gzip(${CMAKE_SOURCE_DIR}/docs/man/${page}.1 ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
  list(APPEND MAN_PAGES ${CMAKE_BINARY_DIR}/man/${page}.1.gz)
endforeach()
set(CHANGELOG ${CMAKE_BINARY_DIR}/desktop/changelog.Debian.gz)
varnock_gzip(${CMAKE_SOURCE_DIR}/desktop/changelog.Debian ${CHANGELOG})
add_custom_target(compressed_docs ALL DEPENDS ${MAN_PAGES} ${CHANGELOG})
install(FILES ${MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
set(DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/varnock)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/copyright ${CHANGELOG} DESTINATION ${DOC_DIR})

# Removes exactly what the last install wrote (its manifest).
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake)

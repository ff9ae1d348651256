# The installed game: cmake --install lays out PREFIX/bin/hearthside, its assets and the demo in
# PREFIX/share/hearthside (which the binary finds beside itself), the launcher entry, the icons
# and the AppStream metadata; CPack makes a Debian package of the same files.
include(GNUInstallDirs)
set(HS_APP_ID io.hearthside.Hearthside)

# The icons, drawn from the title's emblem by the game's own picture code.
add_executable(hearthside_icons tools/icons/IconMaker.cpp)
hs_own_code(hearthside_icons)
target_link_libraries(hearthside_icons PRIVATE hearthside_core hearthside_render)
set(HS_ICON_SIZES 64 128 256 512)
set(HS_ICON_FOLDER ${CMAKE_BINARY_DIR}/icons)
set(HS_ICON_FILES)
set(HS_ICON_REQUESTS)
foreach(size ${HS_ICON_SIZES})
    list(APPEND HS_ICON_FILES ${HS_ICON_FOLDER}/hearthside-${size}.png)
    list(APPEND HS_ICON_REQUESTS tile:${size})
endforeach()
file(GLOB_RECURSE HS_PICTURE_MANIFESTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/assets/pictures.json ${CMAKE_SOURCE_DIR}/assets/pictures/*.json)
add_custom_command(OUTPUT ${HS_ICON_FILES}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HS_ICON_FOLDER}
    COMMAND hearthside_icons ${CMAKE_SOURCE_DIR}/assets ${HS_ICON_FOLDER} ${HS_ICON_REQUESTS}
    DEPENDS hearthside_icons ${HS_PICTURE_MANIFESTS}
    COMMENT "Drawing the game's icons")
add_custom_target(hearthside_icon_files ALL DEPENDS ${HS_ICON_FILES})

configure_file(packaging/${HS_APP_ID}.metainfo.xml ${CMAKE_BINARY_DIR}/${HS_APP_ID}.metainfo.xml
               @ONLY)

install(TARGETS hearthside RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The whole tree, whatever folders of scenes and manifests it grows.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthside
        PATTERN "*.md" EXCLUDE)
install(FILES demo/Demo.json DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthside/demo)
install(FILES packaging/${HS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/${HS_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${HS_ICON_SIZES})
    install(FILES ${HS_ICON_FOLDER}/hearthside-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME hearthside.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps on the binary; the
# fonts are read at run time, which no library lookup can see.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hearthside)
set(CPACK_PACKAGE_VENDOR "The Hearthside makers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room puzzle game in a lodge and its campsite")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hearthside makers <games@hearthside.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# OpenAL is loaded at the first sound rather than linked, so the package names it itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libopenal1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0")
include(CPack)

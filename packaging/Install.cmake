# The installed game: cmake --install lays out PREFIX/games/hearthside, its assets and the demo in
# PREFIX/share/hearthside (which the binary finds beside itself), the launcher entry, the icons,
# the AppStream metadata, the manual page and the copyright and changelog; CPack makes a Debian
# package of the same files.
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

# The launcher entry and the AppStream metadata in every language the game ships: gettext's
# msgfmt writes each catalogue's translations of their texts into them (the metadata by the ITS
# rules gettext ships for it), so the catalogues stay the one place a translation is written.
# Bulk mode reads the languages from a LINGUAS file beside the catalogues: a folder of links to
# them.
find_program(HS_MSGFMT msgfmt)
if(NOT HS_MSGFMT)
    message(FATAL_ERROR "msgfmt is missing: tools/install-deps installs gettext")
endif()
set(HS_LAUNCHER_FOLDER ${CMAKE_BINARY_DIR}/launcher)
file(GLOB HS_CATALOGUES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/*.po)
set(HS_LINGUAS)
file(MAKE_DIRECTORY ${HS_LAUNCHER_FOLDER}/lang)
foreach(catalogue ${HS_CATALOGUES})
    get_filename_component(code ${catalogue} NAME_WE)
    string(APPEND HS_LINGUAS "${code}\n")
    file(CREATE_LINK ${catalogue} ${HS_LAUNCHER_FOLDER}/lang/${code}.po SYMBOLIC)
endforeach()
file(CONFIGURE OUTPUT ${HS_LAUNCHER_FOLDER}/lang/LINGUAS CONTENT "${HS_LINGUAS}")
configure_file(packaging/${HS_APP_ID}.metainfo.xml.in
               ${HS_LAUNCHER_FOLDER}/${HS_APP_ID}.metainfo.xml.in @ONLY)
set(HS_DESKTOP_ENTRY ${HS_LAUNCHER_FOLDER}/${HS_APP_ID}.desktop)
set(HS_METAINFO ${HS_LAUNCHER_FOLDER}/${HS_APP_ID}.metainfo.xml)
add_custom_command(OUTPUT ${HS_DESKTOP_ENTRY}
    COMMAND ${HS_MSGFMT} --desktop --template=${CMAKE_SOURCE_DIR}/packaging/${HS_APP_ID}.desktop.in
            -d ${HS_LAUNCHER_FOLDER}/lang -o ${HS_DESKTOP_ENTRY}
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${HS_APP_ID}.desktop.in ${HS_CATALOGUES}
    COMMENT "Translating the launcher entry")
add_custom_command(OUTPUT ${HS_METAINFO}
    COMMAND ${HS_MSGFMT} --xml --template=${HS_LAUNCHER_FOLDER}/${HS_APP_ID}.metainfo.xml.in
            -d ${HS_LAUNCHER_FOLDER}/lang -o ${HS_METAINFO}
    DEPENDS ${HS_LAUNCHER_FOLDER}/${HS_APP_ID}.metainfo.xml.in ${HS_CATALOGUES}
    COMMENT "Translating the AppStream metadata")
add_custom_target(hearthside_launcher_files ALL DEPENDS ${HS_DESKTOP_ENTRY} ${HS_METAINFO})

# The manual page and the changelog, compressed as Debian keeps them (no name or time stamp in
# the header, so that the same text gives the same bytes). The copyright file is the game's
# own notice followed by one stanza per font it draws with (packaging/font-licences/): a face
# that ships adds its file there.
set(HS_DOC_FOLDER ${CMAKE_BINARY_DIR}/packaging)
configure_file(packaging/hearthside.6 ${HS_DOC_FOLDER}/hearthside.6 @ONLY)
configure_file(packaging/changelog ${HS_DOC_FOLDER}/changelog @ONLY)
add_custom_command(OUTPUT ${HS_DOC_FOLDER}/hearthside.6.gz ${HS_DOC_FOLDER}/changelog.gz
    COMMAND gzip -9nf -k ${HS_DOC_FOLDER}/hearthside.6 ${HS_DOC_FOLDER}/changelog
    DEPENDS ${HS_DOC_FOLDER}/hearthside.6 ${HS_DOC_FOLDER}/changelog
    COMMENT "Compressing the manual page and the changelog")
add_custom_target(hearthside_doc_files ALL
    DEPENDS ${HS_DOC_FOLDER}/hearthside.6.gz ${HS_DOC_FOLDER}/changelog.gz)
file(GLOB HS_FONT_LICENCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/packaging/font-licences/*)
list(SORT HS_FONT_LICENCES)
file(READ packaging/copyright HS_COPYRIGHT)
foreach(licence ${HS_FONT_LICENCES})
    file(READ ${licence} stanza)
    string(APPEND HS_COPYRIGHT "\n${stanza}")
endforeach()
file(WRITE ${HS_DOC_FOLDER}/copyright.new "${HS_COPYRIGHT}")
configure_file(${HS_DOC_FOLDER}/copyright.new ${HS_DOC_FOLDER}/copyright COPYONLY)

# Debian's place for a game's binary; the binary finds share/hearthside beside it all the same.
set(HS_INSTALL_GAMESDIR games)
install(TARGETS hearthside RUNTIME DESTINATION ${HS_INSTALL_GAMESDIR})
# The whole tree, whatever folders of scenes and manifests it grows.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthside
        PATTERN "*.md" EXCLUDE)
# The Japanese face the build cut (its notice is assets/fonts/NOTICE.txt).
install(FILES ${HS_JAPANESE_FACE} DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthside/fonts)
install(FILES demo/Demo.json DESTINATION ${CMAKE_INSTALL_DATADIR}/hearthside/demo)
install(FILES ${HS_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HS_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HS_DOC_FOLDER}/hearthside.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${HS_DOC_FOLDER}/copyright ${HS_DOC_FOLDER}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/hearthside)
foreach(size ${HS_ICON_SIZES})
    install(FILES ${HS_ICON_FOLDER}/hearthside-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME hearthside.png)
endforeach()

# The Debian package. Its library dependencies come from dpkg-shlibdeps on the binary; the
# fonts are read at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hearthside)
set(CPACK_PACKAGE_VENDOR "The Hearthside makers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "escape-room puzzle game in a lodge and its campsite")
# The long description; CPack puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Shut inside a lodge and its campsite, the player looks around from fixed
viewpoints, taps furniture for a closer look, collects items, turns and
combines them, and solves the puzzle panels that stand between them and the
lodge gate. Progress is saved after every change.
.
The game shows advertisements for its makers' other titles and links to their
store pages. It also plays headless from scripts, for tests and tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hearthside makers <games@hearthside.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries the binary opens itself, which no library lookup can see: OpenAL at the first sound,
# and GL ES and EGL, which libepoxy opens when the window or a capture first draws.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libopenal1, libgles2, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0")
include(CPack)

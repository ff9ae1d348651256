# The Japanese face, cut at build time from Noto Sans CJK JP Regular (fonts-noto-cjk) down to
# the characters it draws (tools/lang/cut_font.py), into FOLDER/NotoSansCJKjp-Regular.otf.
# Sets HS_JAPANESE_FACE to the file and adds the target hearthside_japanese_face. With NAMES, a
# second cut keeps the languages' own names alone ("日本語"), into FOLDER/names/ (the web's
# first download draws its language buttons with it), and sets HS_LANGUAGE_NAMES_FACE.
function(hs_japanese_face folder)
    set(face ${folder}/NotoSansCJKjp-Regular.otf)
    file(GLOB catalogues CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/lang/*.po)
    # The texts drawn as they stand (a language's own name) are read from the scenes.
    file(GLOB scenes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/scenes/*.json)
    set(noto /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc)
    if(NOT EXISTS ${noto})
        message(FATAL_ERROR "${noto} is missing: tools/install-deps installs fonts-noto-cjk")
    endif()
    set(cutter ${CMAKE_SOURCE_DIR}/tools/lang/cut_font.py
        ${CMAKE_SOURCE_DIR}/tools/lang/update_catalogue.py)
    add_custom_command(OUTPUT ${face}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/lang/cut_font.py --face ${noto}
                --out ${face} ${catalogues}
        DEPENDS ${catalogues} ${scenes} ${cutter} ${noto}
        COMMENT "Cutting the Japanese face to the translations' characters")
    add_custom_target(hearthside_japanese_face ALL DEPENDS ${face})
    set(HS_JAPANESE_FACE ${face} PARENT_SCOPE)
    if(ARGV1 STREQUAL "NAMES")
        set(names ${folder}/names/NotoSansCJKjp-Regular.otf)
        add_custom_command(OUTPUT ${names}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/names
            COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/lang/cut_font.py --face ${noto}
                    --out ${names}
            DEPENDS ${scenes} ${cutter} ${noto}
            COMMENT "Cutting the Japanese face to the languages' own names")
        add_custom_target(hearthside_language_names_face ALL DEPENDS ${names})
        set(HS_LANGUAGE_NAMES_FACE ${names} PARENT_SCOPE)
    endif()
endfunction()

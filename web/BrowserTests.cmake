# The web game built beside a native build (in BUILD/web, kept between builds so that a rebuild
# is incremental), and its browser tests with Debian's chromium.
set(HS_EMSCRIPTEN_TOOLCHAIN /usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
find_program(HS_EMXX em++)
set(HS_WEB_TESTS browser_page browser_input browser_store browser_app browser_lodge browser_tabs
    browser_lang)

# The local server's command line needs no web build, only Node.
find_program(HS_NODE node)
if(HS_NODE)
    add_test(NAME web.serve
        COMMAND ${HS_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/tests/serve.test.mjs)
    set_tests_properties(web.serve PROPERTIES TIMEOUT 60)
endif()

if(NOT HS_EMXX OR NOT EXISTS ${HS_EMSCRIPTEN_TOOLCHAIN})
    message(STATUS "emscripten is not installed (tools/install-deps installs it): the web game "
                   "is not built and its browser tests are skipped")
    foreach(test ${HS_WEB_TESTS})
        add_test(NAME web.${test}
            COMMAND sh -c "echo 'skipped: emscripten is not installed (run tools/install-deps)'; exit 77")
        set_tests_properties(web.${test} PROPERTIES SKIP_RETURN_CODE 77)
    endforeach()
    return()
endif()

include(ExternalProject)
include(ProcessorCount)
ProcessorCount(HS_CORES)
if(HS_CORES EQUAL 0 OR HS_CORES GREATER 6)
    set(HS_CORES 6)
endif()
set(HS_WEB_BUILD ${CMAKE_BINARY_DIR}/web)
ExternalProject_Add(hearthside_web_build
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${HS_WEB_BUILD}
    CMAKE_GENERATOR Ninja
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${HS_EMSCRIPTEN_TOOLCHAIN} -DCMAKE_BUILD_TYPE=Release
               -DHEARTHSIDE_TESTS=OFF -DHEARTHSIDE_BENCH=OFF
    BUILD_COMMAND ${CMAKE_COMMAND} --build ${HS_WEB_BUILD} --parallel ${HS_CORES}
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")

find_program(HS_NODE node REQUIRED)
foreach(test ${HS_WEB_TESTS})
    add_test(NAME web.${test}
        COMMAND ${HS_NODE} --test ${CMAKE_CURRENT_SOURCE_DIR}/tests/${test}.test.mjs)
    set_tests_properties(web.${test} PROPERTIES
        ENVIRONMENT "HEARTHSIDE_WEB_SITE=${HS_WEB_BUILD}/test-site"
        TIMEOUT 120
        COST 30)  # the longest tests: started first, so the short ones fill in beside them
endforeach()

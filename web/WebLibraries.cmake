# The libraries of the web build. glm, nlohmann/json and stb are header-only and come from
# Debian's packages, but /usr/include itself must stay off the path (glibc's headers would
# shadow emscripten's), so a folder of links to just those three stands in for it.
set(HS_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${HS_WEB_HEADERS})
foreach(library glm nlohmann stb)
    if(NOT EXISTS /usr/include/${library})
        message(FATAL_ERROR "/usr/include/${library} is missing: run tools/install-deps")
    endif()
    file(CREATE_LINK /usr/include/${library} ${HS_WEB_HEADERS}/${library} SYMBOLIC)
endforeach()

add_library(hs_web_headers INTERFACE)
target_include_directories(hs_web_headers SYSTEM INTERFACE ${HS_WEB_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS hs_web_headers)
add_library(glm::glm ALIAS hs_web_headers)
# One thread on the web: no pthreads (they would need cross-origin isolation).
add_library(Threads::Threads INTERFACE IMPORTED)

# try/catch as the desktop build has it (a thrown parse error would otherwise abort).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

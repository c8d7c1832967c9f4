# The game for the browser, configured with emcmake against the libraries that
# tools/web/build-libs.sh builds (`make web` does both). The build folder gets index.html (the
# page), index.js, index.wasm and index.data, which packs the content and the font.

# tools/web/build-web.sh points this at the cut-down font that build-libs.sh makes.
set(CAPSTAKE_WEB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH
    "Folder of the DejaVu Sans font files packed into the page's data")
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${CAPSTAKE_WEB_FONT_DIR}/${face})
        message(FATAL_ERROR "The font ${CAPSTAKE_WEB_FONT_DIR}/${face} is missing: install "
                            "fonts-dejavu-core or set CAPSTAKE_WEB_FONT_DIR.")
    endif()
endforeach()

set(web_dir ${CMAKE_SOURCE_DIR}/tools/web)

# The libraries are built static only, under the names with "-static"; the game links the
# plain names.
foreach(lib SDL2_ttf SDL2_image SDL2_mixer)
    if(NOT TARGET ${lib}::${lib})
        add_library(${lib}::${lib} INTERFACE IMPORTED)
        target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
    endif()
endforeach()

# The game catches no exceptions (its loaders parse without them and check before they read),
# so the browser build leaves exception catching off, emscripten's default: a throw would end
# the game there as it does on the desktop, and every other call stays a plain wasm call
# instead of a round trip through JavaScript.
# Emscripten's C++ library has only the experimental coroutine header (engine/core/Coroutine.h
# picks it), which its compiler marks as going away in a later release.
target_compile_options(capstake_engine PUBLIC -Wno-deprecated-experimental-coroutine)

# SDL's audio and main loop call these from JavaScript; the list goes in a file because CMake
# would mangle the dollar signs on a command line.
set(web_functions ${CMAKE_BINARY_DIR}/web-library-functions.json)
file(WRITE ${web_functions} "[\"$autoResumeAudioContext\",\"$dynCall\"]\n")

file(GLOB web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_target_properties(capstake PROPERTIES OUTPUT_NAME index SUFFIX .html
                      LINK_DEPENDS "${web_dir}/shell.html;${web_dir}/pre.js;${web_content}")
target_link_options(capstake PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_functions}
    -sEXPORTED_RUNTIME_METHODS=[FS]
    -sMINIFY_HTML=0
    -lidbfs.js
    "SHELL:--shell-file ${web_dir}/shell.html"
    "SHELL:--pre-js ${web_dir}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${CAPSTAKE_WEB_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${CAPSTAKE_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")

# A page of the browser's services alone, for the browser test (check/services.html).
add_executable(web_services_check ${web_dir}/ServicesCheck.cpp)
target_link_libraries(web_services_check PRIVATE capstake_app)
set_target_properties(web_services_check PROPERTIES OUTPUT_NAME services SUFFIX .html
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/check
                      LINK_DEPENDS ${web_dir}/check-shell.html)
target_link_options(web_services_check PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_functions}
    -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
    -sMINIFY_HTML=0
    "SHELL:--shell-file ${web_dir}/check-shell.html")

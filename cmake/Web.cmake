# The browser build (emscripten): the libraries the desktop finds with find_package come from
# the cache that scripts/web fills (SDL2, SDL2_ttf and FreeType built for WebAssembly, and links
# to the host's header-only libraries), and OpenAL is emscripten's own, over Web Audio.
if(NOT AURA_WEB_PREFIX)
  message(FATAL_ERROR "the browser build needs AURA_WEB_PREFIX: build it with scripts/web")
endif()

# Exceptions are caught as on the desktop (CLI11, thread fallbacks); the main loop's per-frame
# yield to the browser is an asynchronous sleep, hence Asyncify.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library predates the standard <coroutine> header: a small one of ours maps the names
# onto the experimental ones, which the compiler takes with a warning that is not ours to fix.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/backend/web/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

add_library(aura_web_headers INTERFACE)
target_include_directories(aura_web_headers SYSTEM INTERFACE ${AURA_WEB_PREFIX}/include)

add_library(nlohmann_json::nlohmann_json ALIAS aura_web_headers)
add_library(glm::glm ALIAS aura_web_headers)
add_library(CLI11::CLI11 ALIAS aura_web_headers)

add_library(aura_web_fmt INTERFACE)
target_link_libraries(aura_web_fmt INTERFACE aura_web_headers)
target_compile_definitions(aura_web_fmt INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS aura_web_fmt)

add_library(aura_web_openal INTERFACE)
target_link_libraries(aura_web_openal INTERFACE openal)
add_library(OpenAL::OpenAL ALIAS aura_web_openal)

# No worker threads: work the desktop hands to a thread runs on the main thread instead.
add_library(aura_web_threads INTERFACE)
add_library(Threads::Threads ALIAS aura_web_threads)

add_library(aura_web_sdl2 INTERFACE)
target_include_directories(aura_web_sdl2 SYSTEM INTERFACE ${AURA_WEB_PREFIX}/include ${AURA_WEB_PREFIX}/include/SDL2)
target_link_libraries(aura_web_sdl2 INTERFACE ${AURA_WEB_PREFIX}/lib/libSDL2.a)
add_library(SDL2::SDL2 ALIAS aura_web_sdl2)

add_library(aura_web_sdl2_ttf INTERFACE)
target_link_libraries(aura_web_sdl2_ttf INTERFACE ${AURA_WEB_PREFIX}/lib/libSDL2_ttf.a ${AURA_WEB_PREFIX}/lib/libfreetype.a aura_web_sdl2)
add_library(SDL2_ttf::SDL2_ttf ALIAS aura_web_sdl2_ttf)

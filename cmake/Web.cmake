# Browser build: the same platform, game and app sources as the desktop build, linked by
# Emscripten into greenpatch.html/.js/.wasm/.data. Run through tools/web/build.sh, which builds
# the SDL2 libraries for WebAssembly first (tools/web/build-deps.sh) and passes their prefix.
#
# Also included by small standalone web programs (tools/web/probe) with GP_WEB_HELPERS_ONLY set:
# they get the library target and gp_web_link() without the game's targets.

get_filename_component(GP_WEB_REPO "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# --- the prefix with SDL2, SDL2_ttf, SDL2_image, SDL2_mixer, HarfBuzz, FreeType, libthai,
# libdatrie, libcrypto ---
set(GP_WEB_DEPS "$ENV{GP_WEB_DEPS}" CACHE PATH "Prefix with the web libraries (tools/web/build-deps.sh)")
if(NOT GP_WEB_DEPS)
  foreach(root IN LISTS CMAKE_FIND_ROOT_PATH)
    if(EXISTS "${root}/include/SDL2/SDL.h")
      set(GP_WEB_DEPS "${root}" CACHE PATH "Prefix with the web libraries" FORCE)
      break()
    endif()
  endforeach()
endif()
if(NOT EXISTS "${GP_WEB_DEPS}/include/SDL2/SDL.h")
  message(FATAL_ERROR "No SDL2 for the web found (GP_WEB_DEPS='${GP_WEB_DEPS}'). "
                      "Build it with tools/web/build-deps.sh, or use tools/web/build.sh.")
endif()
message(STATUS "Web libraries from ${GP_WEB_DEPS}")

set(GP_WEB_LIB_FILES)
# Order matters for static linking: each library before the ones it uses. SDL2_mixer goes by its
# file path because emcc reads -lSDL2_mixer as a request for its own downloadable port.
foreach(lib SDL2_mixer SDL2_image SDL2_ttf harfbuzz freetype SDL2 thai datrie crypto)
  set(path "${GP_WEB_DEPS}/lib/lib${lib}.a")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "Missing ${path}: rebuild the web libraries (tools/web/build-deps.sh)")
  endif()
  list(APPEND GP_WEB_LIB_FILES "${path}")
endforeach()

# nlohmann-json is header-only: reuse Debian's header through a folder holding only it, so the
# desktop's /usr/include (glibc headers) never gets onto the web include path.
find_path(GP_WEB_JSON_ROOT nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(GP_WEB_INCLUDE_DIRS "${GP_WEB_DEPS}/include/SDL2" "${GP_WEB_DEPS}/include")
if(GP_WEB_JSON_ROOT)
  set(GP_WEB_JSON_LINK "${CMAKE_BINARY_DIR}/web-include")
  file(MAKE_DIRECTORY "${GP_WEB_JSON_LINK}")
  file(CREATE_LINK "${GP_WEB_JSON_ROOT}/nlohmann" "${GP_WEB_JSON_LINK}/nlohmann" SYMBOLIC)
  list(APPEND GP_WEB_INCLUDE_DIRS "${GP_WEB_JSON_LINK}")
else()
  message(WARNING "nlohmann/json.hpp not found (Debian package nlohmann-json3-dev)")
endif()

# SDL 2.26's audio needs these two JS helpers kept in the output. They go through a file because
# a "$" on the command line does not survive CMake, Ninja and the shell unharmed.
set(GP_WEB_LIB_FUNCS "${CMAKE_BINARY_DIR}/web-library-funcs.json")
file(WRITE "${GP_WEB_LIB_FUNCS}" "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")

# Everything a web program of ours compiles and links with. The SDL2 include folders come
# first: emcc otherwise finds its bundled SDL 1.2 headers.
add_library(gp_web_libs INTERFACE)
target_include_directories(gp_web_libs BEFORE INTERFACE ${GP_WEB_INCLUDE_DIRS})
# C++ exceptions as WebAssembly's own (every current browser has them): Emscripten's older
# JavaScript-based form routes each call that may throw through a JavaScript trampoline, which
# slowed the start and made the code larger.
target_compile_options(gp_web_libs INTERFACE -fwasm-exceptions)
target_link_libraries(gp_web_libs INTERFACE ${GP_WEB_LIB_FILES})
target_link_options(gp_web_libs INTERFACE
  -fwasm-exceptions
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  -sLZ4=1
  -lidbfs.js
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${GP_WEB_LIB_FUNCS}"
  -sMINIFY_HTML=0
  "SHELL:--shell-file ${GP_WEB_REPO}/web/shell.html"
  "SHELL:--pre-js ${GP_WEB_REPO}/web/pre.js")

# Links one web program: gp_web_link(<target> <preload>...), each preload "host@virtual".
function(gp_web_link target)
  target_link_libraries(${target} PRIVATE gp_web_libs)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  foreach(preload IN LISTS ARGN)
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${preload}")
  endforeach()
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
               "${GP_WEB_REPO}/web/shell.html" "${GP_WEB_REPO}/web/pre.js")
endfunction()

# The font files content/fonts.json names, found in its system folders and kept at the same
# paths inside the page's file system, so the game's lookup works unchanged. Folders given
# relative to content/ ride along with the content. Without a fonts.json: Loma.
function(gp_web_font_preloads out)
  set(files)
  set(fonts_json "${GP_WEB_REPO}/content/fonts.json")
  if(EXISTS "${fonts_json}")
    file(READ "${fonts_json}" text)
    set(folders)
    string(JSON n ERROR_VARIABLE err LENGTH "${text}" folders)
    if(NOT err)
      math(EXPR last "${n} - 1")
      foreach(i RANGE ${last})
        string(JSON folder GET "${text}" folders ${i})
        if(IS_ABSOLUTE "${folder}")
          list(APPEND folders "${folder}")
        endif()
      endforeach()
    endif()
    string(JSON nfam ERROR_VARIABLE err LENGTH "${text}" families)
    if(err)
      message(FATAL_ERROR "content/fonts.json: no \"families\" object (${err})")
    endif()
    math(EXPR lastfam "${nfam} - 1")
    foreach(i RANGE ${lastfam})
      string(JSON family MEMBER "${text}" families ${i})
      string(JSON nface LENGTH "${text}" families "${family}")
      math(EXPR lastface "${nface} - 1")
      foreach(j RANGE ${lastface})
        string(JSON face MEMBER "${text}" families "${family}" ${j})
        string(JSON name GET "${text}" families "${family}" "${face}")
        set(found "")
        foreach(folder IN LISTS folders)
          if(EXISTS "${folder}/${name}")
            set(found "${folder}/${name}")
            break()
          endif()
        endforeach()
        if(found)
          list(APPEND files "${found}")
        elseif(NOT EXISTS "${GP_WEB_REPO}/content/fonts/${name}")
          message(FATAL_ERROR "Font ${name} (${family} ${face}) is in none of the folders of "
                              "content/fonts.json: install fonts-thai-tlwg and fonts-noto-core")
        endif()
      endforeach()
    endforeach()
  endif()
  if(NOT files)
    set(files /usr/share/fonts/truetype/tlwg/Loma.ttf)
  endif()
  list(REMOVE_DUPLICATES files)
  set(preloads)
  foreach(file IN LISTS files)
    list(APPEND preloads "${file}@${file}")
  endforeach()
  message(STATUS "Web fonts: ${files}")
  set(${out} ${preloads} PARENT_SCOPE)
endfunction()

if(GP_WEB_HELPERS_ONLY)
  return()
endif()

# --- the game ----------------------------------------------------------------------------------
# The platform layer first: where its objects and the game's hold the same inline function (the
# JSON reader's, the standard library's), the linker keeps the first one, so the platform's
# faster-optimised copies are the ones that run.
file(GLOB_RECURSE GP_WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS "${GP_WEB_REPO}/src/platform/*.cpp")
file(GLOB_RECURSE GP_WEB_SOURCES CONFIGURE_DEPENDS "${GP_WEB_REPO}/src/game/*.cpp" "${GP_WEB_REPO}/src/app/*.cpp")
add_executable(greenpatch ${GP_WEB_PLATFORM_SOURCES} ${GP_WEB_SOURCES})
target_include_directories(greenpatch PRIVATE "${GP_WEB_REPO}/src")
include("${GP_WEB_REPO}/cmake/GpSynthRevision.cmake")
gp_synth_revision(greenpatch "${GP_WEB_REPO}")
# Optimised for size: the page downloads the code before its first frame. The platform layer
# (building scenes from their files, the JSON reader, text, sprites, sound synthesis) is
# optimised for speed instead: it is most of what runs before the first frame, for 6 KB more.
target_compile_options(greenpatch PRIVATE -Wall -Wextra -Wno-unused-parameter -Os)
target_link_options(greenpatch PRIVATE -Os)
set_source_files_properties(${GP_WEB_PLATFORM_SOURCES} PROPERTIES COMPILE_OPTIONS -O2)
# The browser test calls gp_web_wrap (src/platform/render/WebTextWrap.cpp) through ccall.
target_link_options(greenpatch PRIVATE -sEXPORTED_RUNTIME_METHODS=ccall)
# Content sits at /content inside the page's file system.
target_compile_definitions(greenpatch PRIVATE GP_VERSION="${PROJECT_VERSION}"
                                              GP_SOURCE_CONTENT_DIR="/content" GP_WEB=1)
gp_web_font_preloads(GP_WEB_FONT_PRELOADS)
# The Thai word breaker's dictionary (Debian libthai-data), at the path the web libthai is
# built to read it from (tools/web/thai/CMakeLists.txt), which is also where it is on the desktop.
set(GP_WEB_THAI_DICT /usr/share/libthai/thbrk.tri)
if(NOT EXISTS "${GP_WEB_THAI_DICT}")
  message(FATAL_ERROR "${GP_WEB_THAI_DICT} not found: install Debian's libthai-data")
endif()
gp_web_link(greenpatch "${GP_WEB_REPO}/content@/content" ${GP_WEB_FONT_PRELOADS}
            "${GP_WEB_THAI_DICT}@${GP_WEB_THAI_DICT}")
# The preloaded data is packed at link time: relink when content changes.
file(GLOB_RECURSE GP_WEB_CONTENT_FILES CONFIGURE_DEPENDS "${GP_WEB_REPO}/content/*")
set_property(TARGET greenpatch APPEND PROPERTY LINK_DEPENDS ${GP_WEB_CONTENT_FILES})
# A changed font list needs a new configure to pick the files.
if(EXISTS "${GP_WEB_REPO}/content/fonts.json")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${GP_WEB_REPO}/content/fonts.json")
endif()

add_custom_target(web DEPENDS greenpatch)

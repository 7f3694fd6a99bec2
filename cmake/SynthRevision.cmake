# Writes SynthRevision.h: one hash of every synthesiser source, so the sound cache on disk is
# rendered afresh whenever the code that makes the sounds changes.
#   cmake -DOUT=<header> -DSOURCES=<a;b;...> -P SynthRevision.cmake
set(all "")
list(SORT SOURCES)
foreach(src IN LISTS SOURCES)
  file(SHA256 "${src}" h)
  string(APPEND all "${h}")
endforeach()
string(SHA256 revision "${all}")
string(SUBSTRING "${revision}" 0 16 revision)
set(text "#pragma once\n// Made by the build from the synthesiser's sources.\nnamespace gp {\ninline constexpr const char* kSynthRevision = \"${revision}\";\n}\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()

# Game code talks to the machine only through src/platform: no game source
# may include Qt, SDL, FreeType, fontconfig, FluidSynth or mpg123.
file(GLOB_RECURSE sources
  ${SOURCE_DIR}/src/app/* ${SOURCE_DIR}/src/gfx/* ${SOURCE_DIR}/src/ui/*
  ${SOURCE_DIR}/src/sim/* ${SOURCE_DIR}/src/sound/* ${SOURCE_DIR}/src/res/*)
set(bad "")
foreach(f ${sources})
  if(NOT f MATCHES "\\.(cpp|h|inc)$")
    continue()
  endif()
  file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](Q[A-Za-z]*|Qt[A-Za-z]*/|SDL|ft2build|freetype|fontconfig|fluidsynth|mpg123)")
  if(lines)
    list(APPEND bad "${f}: ${lines}")
  endif()
endforeach()
if(bad)
  string(REPLACE ";" "\n" bad "${bad}")
  message(FATAL_ERROR "game code includes a library only the platform layer may use:\n${bad}")
endif()

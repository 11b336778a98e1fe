# qv_game_library(NAME SOURCES ... [LINKS lower libraries]): a game library
# of one layer, linked to the layers it stands on. It sees only src/ and the
# platform layer's own headers; Qt, SDL, FreeType, FluidSynth and mpg123
# stay private to src/platform.
function(qv_game_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} qv_platform)
endfunction()

# Sources of a folder, so that areas grow without editing shared lists.
function(qv_sources out dir)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/*.cpp)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A placeholder must go when the real code lands: with static archives the
# first definition the linker meets wins, so a forgotten placeholder either
# shadows the real function or is shadowed by it without a word. Fails when
# a symbol is defined both in PLACEHOLDERS and in one of LIBRARIES
# (";"-separated archive paths), as nm lists them.
function(defined_symbols archive out)
  execute_process(COMMAND ${NM} --defined-only --extern-only --format=posix ${archive}
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${archive}: ${err}")
  endif()
  string(REPLACE "\n" ";" lines "${text}")
  set(names "")
  foreach(line ${lines})
    # "name type value size"; weak and inline definitions (W, V) may repeat.
    if(line MATCHES "^([^ ]+) [TDBRC] ")
      list(APPEND names ${CMAKE_MATCH_1})
    endif()
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

defined_symbols(${PLACEHOLDERS} stand_ins)
set(twice "")
foreach(lib ${LIBRARIES})
  defined_symbols(${lib} real)
  set(both ${stand_ins})
  list(FILTER both INCLUDE REGEX ".")
  foreach(name ${both})
    list(FIND real ${name} at)
    if(NOT at EQUAL -1)
      get_filename_component(libname ${lib} NAME)
      list(APPEND twice "${name} (also in ${libname})")
    endif()
  endforeach()
endforeach()
if(twice)
  string(REPLACE ";" "\n" twice "${twice}")
  message(FATAL_ERROR "defined by a placeholder and by a real library:\n${twice}")
endif()

# A program holds no absolute path of the source folder: the build names
# every source from that folder, so the program is the same wherever it was
# checked out. With OBJCOPY, the debug sections, which give a debugger the
# sources' places, are left out first (into the copy WORK).
# -DSOURCE_DIR=<source folder> -DPROGRAM=<program> [-DOBJCOPY=<objcopy> -DWORK=<copy>]
if(NOT EXISTS "${PROGRAM}")
  message(FATAL_ERROR "No program at ${PROGRAM}")
endif()
set(read "${PROGRAM}")
if(OBJCOPY)
  execute_process(COMMAND ${OBJCOPY} --strip-debug ${PROGRAM} ${WORK} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${OBJCOPY} failed on ${PROGRAM}")
  endif()
  set(read "${WORK}")
endif()

# The folder as the build was given it and as the file system names it.
get_filename_component(real "${SOURCE_DIR}" REALPATH)
set(patterns "")
foreach(folder "${SOURCE_DIR}" "${real}")
  string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" folder "${folder}")
  list(APPEND patterns "${folder}/")
endforeach()
list(REMOVE_DUPLICATES patterns)
list(JOIN patterns "|" pattern)
file(STRINGS "${read}" found REGEX "${pattern}")
if(OBJCOPY)
  file(REMOVE "${WORK}")
endif()
if(found)
  list(LENGTH found count)
  list(SUBLIST found 0 5 shown)
  list(JOIN shown "\n  " shown)
  message(FATAL_ERROR "${PROGRAM} holds ${count} strings with the source folder ${SOURCE_DIR}/, as:\n  ${shown}")
endif()

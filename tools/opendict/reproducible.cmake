# Runs opendict on the same data as the build, each path spelled another way
# (the data through a symlink, every folder with "/./"), and fails unless it
# writes the build's files byte for byte: nothing in the output may depend on
# where the data lies or how its path is written.
# cmake -DOPENDICT=... -DDATA=... -DSAMPLE=... -DGENERAL=... -DBUILT=... -DWORK=... -P reproducible.cmake
foreach(var OPENDICT DATA SAMPLE GENERAL BUILT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "reproducible.cmake: ${var} not given")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/out)
file(CREATE_LINK ${DATA} ${WORK}/data SYMBOLIC)
execute_process(COMMAND ${OPENDICT} ${WORK}/data/./ ${SAMPLE}/./ ${WORK}/./out ${GENERAL}/./
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "opendict failed: ${rc}")
endif()
foreach(f gen_DR.txt gen_RD.txt paradigms.txt coverage.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${BUILT}/${f} ${WORK}/out/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${f} differs from the build's: ${BUILT}/${f} ${WORK}/out/${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})

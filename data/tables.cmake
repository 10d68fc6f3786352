# The inflection tables beside the module: tools/mktables compiles the paradigm
# source into build/bin/flex0.dat, armoks.dat and armok.dat.
set(TAVMOR_PARADIGM_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/sample/paradigms.txt)
set(TAVMOR_TABLE_FILES ${TAVMOR_BIN_DIR}/flex0.dat ${TAVMOR_BIN_DIR}/armoks.dat ${TAVMOR_BIN_DIR}/armok.dat)

add_custom_command(
  OUTPUT ${TAVMOR_TABLE_FILES}
  COMMAND mktables ${TAVMOR_PARADIGM_SOURCE} ${TAVMOR_BIN_DIR}
  DEPENDS mktables ${TAVMOR_PARADIGM_SOURCE}
  COMMENT "Compiling the inflection tables"
  VERBATIM)
add_custom_target(inflection_tables ALL DEPENDS ${TAVMOR_TABLE_FILES})

# Tests read the compiled tables.
foreach(tests dictionary_tests mktables_tests)
  if(TARGET ${tests})
    add_dependencies(${tests} inflection_tables)
  endif()
endforeach()

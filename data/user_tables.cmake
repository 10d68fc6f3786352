# The inflection tables of the user-dictionary commands: UTF-16 text files
# copied as they are into Tables/ beside the engine, in build/bin and in the
# tests' runtime folder.
file(GLOB TAVMOR_USER_TABLE_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/sample/Tables/*.txt)
set(TAVMOR_USER_TABLE_FILES)
foreach(dir ${TAVMOR_BIN_DIR} ${TAVMOR_TEST_BIN_DIR})
  foreach(source ${TAVMOR_USER_TABLE_SOURCES})
    get_filename_component(name ${source} NAME)
    set(target_file ${dir}/Tables/${name})
    add_custom_command(
      OUTPUT ${target_file}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/Tables
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${target_file}
      DEPENDS ${source}
      VERBATIM)
    list(APPEND TAVMOR_USER_TABLE_FILES ${target_file})
  endforeach()
endforeach()
add_custom_target(user_tables ALL DEPENDS ${TAVMOR_USER_TABLE_FILES})

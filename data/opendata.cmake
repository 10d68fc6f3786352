# The general dictionaries and tables: tools/opendict builds their readable
# sources from the open lexical data that scripts/opendata installs into
# TAVMOR_OPENDATA_DIR, on top of the hand-written sources (data/sample, then
# data/general, whose headwords replace the sample's); mkdict and
# mktables compile them into build/bin (TAVMOR_FULL_DATA: top-level CMakeLists).
if(NOT (TARGET opendict AND TARGET mkdict AND TARGET mktables))
  set(TAVMOR_FULL_DATA OFF)
endif()
if(TAVMOR_FULL_DATA)
  set(gen ${CMAKE_BINARY_DIR}/opendata)
  set(sample ${CMAKE_CURRENT_SOURCE_DIR}/sample)
  add_custom_command(
    OUTPUT ${gen}/gen_DR.txt ${gen}/gen_RD.txt ${gen}/paradigms.txt ${gen}/coverage.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gen}
    COMMAND opendict ${TAVMOR_OPENDATA_DIR} ${sample} ${gen} ${CMAKE_CURRENT_SOURCE_DIR}/general
    DEPENDS opendict ${sample}/gen_DR.txt ${sample}/gen_RD.txt ${sample}/paradigms.txt
            ${CMAKE_CURRENT_SOURCE_DIR}/general/gen_DR.txt ${CMAKE_CURRENT_SOURCE_DIR}/general/gen_RD.txt
            ${CMAKE_CURRENT_SOURCE_DIR}/general/paradigms.txt ${CMAKE_CURRENT_SOURCE_DIR}/general/senses.txt
            ${CMAKE_CURRENT_SOURCE_DIR}/general/names_DR.txt ${CMAKE_CURRENT_SOURCE_DIR}/general/names_RD.txt
            ${CMAKE_CURRENT_SOURCE_DIR}/general/words_DR.txt ${CMAKE_CURRENT_SOURCE_DIR}/general/phrases.txt
            ${TAVMOR_OPENDATA_DIR}/INSTALLED
    COMMENT "Building the general dictionaries' sources from the open lexical data"
    VERBATIM)
endif()

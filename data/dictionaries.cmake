# The sample dictionaries: data/sample/gen_DR.txt (German to Russian) and
# gen_RD.txt (Russian to German), compiled by mkdict into build/bin/DIC as part
# of every build.
if(NOT TARGET mkdict)
  return()
endif()

set(tavmor_dic_dir ${TAVMOR_BIN_DIR}/DIC)
set(tavmor_dic_outputs)
foreach(letters DR RD)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/sample/gen_${letters}.txt)
  set(out ${tavmor_dic_dir}/gen_${letters}.dic ${tavmor_dic_dir}/gen_${letters}.NDI)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tavmor_dic_dir}
    COMMAND mkdict --direction ${letters} ${src} ${tavmor_dic_dir}/gen_
    DEPENDS mkdict ${src}
    COMMENT "Compiling the sample dictionary gen_${letters}"
    VERBATIM)
  list(APPEND tavmor_dic_outputs ${out})
endforeach()

add_custom_target(sample_dictionaries ALL DEPENDS ${tavmor_dic_outputs})
# The dictionary tests look words up in them.
if(TARGET dictionary_tests)
  add_dependencies(dictionary_tests sample_dictionaries)
endif()

# tavmor_compile_dictionaries(<target> <folder> <gen_DR source> <gen_RD source> <paradigm source>)
# compiles a pair of readable dictionary sources with mkdict into
# <folder>/DIC/gen_DR.* and gen_RD.*; the Russian words' inflection keys are
# checked against the paradigm source of the tables they go with.
function(tavmor_compile_dictionaries target dir dr_source rd_source paradigms)
  if(NOT TARGET mkdict)
    return()
  endif()
  set(outputs)
  foreach(letters DR RD)
    if(letters STREQUAL "DR")
      set(src ${dr_source})
    else()
      set(src ${rd_source})
    endif()
    set(out ${dir}/DIC/gen_${letters}.dic ${dir}/DIC/gen_${letters}.NDI)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}/DIC
      COMMAND mkdict --paradigms ${paradigms} --direction ${letters} ${src} ${dir}/DIC/gen_
      DEPENDS mkdict ${src} ${paradigms}
      COMMENT "Compiling the dictionary ${dir}/DIC/gen_${letters}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  # mkdict reads the Russian lexicon beside itself: without it the Russian
  # words would be stored without their endings.
  if(TARGET mkdict_lexicon)
    add_dependencies(${target} mkdict_lexicon)
  endif()
endfunction()

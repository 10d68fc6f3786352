# tavmor_compile_tables(<target> <folder> <paradigm source>) compiles the
# paradigm source with mktables into <folder>/flex0.dat, armoks.dat, armok.dat,
# and copies it beside them as paradigms.txt: mkdict checks inflection keys
# against it.
function(tavmor_compile_tables target dir source)
  if(NOT TARGET mktables)
    return()
  endif()
  set(files ${dir}/flex0.dat ${dir}/armoks.dat ${dir}/armok.dat ${dir}/paradigms.txt)
  add_custom_command(
    OUTPUT ${files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND mktables ${source} ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${source} ${dir}/paradigms.txt
    DEPENDS mktables ${source}
    COMMENT "Compiling the inflection tables into ${dir}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${files})
endfunction()

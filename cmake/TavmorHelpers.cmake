# One static library and one test binary per area. Sources are collected from
# the area's folder so that adding a file needs no build edit:
#   foo.cpp       -> the area library
#   foo_test.cpp  -> the area's test binary
# Files in subfolders belong to the subfolder's own area.

# tavmor_area_library(<name> [SHARED] DEPS <targets...>)
function(tavmor_area_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "_bench\\.cpp$")
  if(ARG_SHARED)
    add_library(${name} SHARED ${srcs})
  elseif(srcs)
    add_library(${name} STATIC ${srcs})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# tavmor_area_tests(<name> LABEL <label> DEPS <targets...>)
# Registers the test binary with CTest. It is built into the sample runtime
# folder (build/sample-bin: the module, the sample dictionaries and tables),
# which tests find through TAVMOR_BIN_DIR; the sources through TAVMOR_SOURCE_DIR.
function(tavmor_area_tests name)
  cmake_parse_arguments(ARG "" "LABEL" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock Threads::Threads ${CMAKE_DL_LIBS})
  target_compile_definitions(${name} PRIVATE
    TAVMOR_BIN_DIR="${TAVMOR_TEST_BIN_DIR}"
    TAVMOR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TAVMOR_TEST_BIN_DIR})
  add_dependencies(${name} sample_runtime)
  # GoogleTest's headers are most of what a test file costs to compile. Only
  # unoptimised: at -O2, GCC 12 then sees std::string copies in the tests as
  # out of bounds (false positives of its bounds warnings).
  foreach(header gtest/gtest.h gmock/gmock.h string vector)
    target_precompile_headers(${name} PRIVATE "$<$<CONFIG:Debug>:<${header}$<ANGLE-R>>")
  endforeach()
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}"
    ENVIRONMENT "TAVMOR_REGISTRY_DIR=${CMAKE_BINARY_DIR}/test-registry")
endfunction()

# tavmor_depend_on_existing(<target> <dependencies...>)
# Adds those of the dependencies that exist: data and tool targets are
# optional in a partial checkout.
function(tavmor_depend_on_existing target)
  foreach(dep ${ARGN})
    if(TARGET ${dep})
      add_dependencies(${target} ${dep})
    endif()
  endforeach()
endfunction()

# Copies a built program or library into the tests' runtime folder, beside the
# sample data, and appends the copy's path to out_var.
function(tavmor_copy_to_test_bin out_var target file_name)
  set(copy ${TAVMOR_TEST_BIN_DIR}/${file_name})
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TAVMOR_TEST_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:${target}> ${copy}
    DEPENDS ${target}
    VERBATIM)
  set(${out_var} ${${out_var}} ${copy} PARENT_SCOPE)
endfunction()

# tavmor_leave_out_unit_tests(<dir>)
# Takes the test programs of <dir> and below out of the default build, but for
# those of the general dictionaries and of the package (label `plain`).
function(tavmor_leave_out_unit_tests dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE" AND target MATCHES "_tests$")
      get_target_property(keep ${target} TAVMOR_PLAIN_TEST)
      if(NOT keep)
        set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      endif()
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    tavmor_leave_out_unit_tests(${subdir})
  endforeach()
endfunction()

# Without the unit tests (TAVMOR_UNIT_TESTS off), a test program that is not
# built is not registered either, so CTest lists only what it can run:
# add_test and set_tests_properties wait until the end of their folder, when
# the program's TAVMOR_PLAIN_TEST mark is known. Arguments are handed on one
# by one in brackets, as a value may hold ";".
function(tavmor_add_built_test)
  cmake_parse_arguments(arg "" "NAME" "COMMAND" ${ARGN})
  if(arg_COMMAND)
    list(GET arg_COMMAND 0 program)
    if(TARGET ${program} AND program MATCHES "_tests$")
      get_target_property(plain ${program} TAVMOR_PLAIN_TEST)
      if(NOT plain)
        return()
      endif()
    endif()
  endif()
  set(call "_add_test(")
  set(i 0)
  while(i LESS ARGC)
    string(APPEND call " [==[${ARGV${i}}]==]")
    math(EXPR i "${i} + 1")
  endwhile()
  cmake_language(EVAL CODE "${call})")
endfunction()

function(tavmor_set_built_tests_properties)
  # Tests that were not registered are left out.
  set(names "")
  set(i 0)
  while(i LESS ARGC AND NOT "${ARGV${i}}" STREQUAL "PROPERTIES")
    if(TEST "${ARGV${i}}")
      string(APPEND names " [==[${ARGV${i}}]==]")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  if(names STREQUAL "")
    return()
  endif()
  set(call "_set_tests_properties(${names}")
  while(i LESS ARGC)
    string(APPEND call " [==[${ARGV${i}}]==]")
    math(EXPR i "${i} + 1")
  endwhile()
  cmake_language(EVAL CODE "${call})")
endfunction()

if(NOT TAVMOR_UNIT_TESTS)
  function(add_test)
    set(call "cmake_language(DEFER CALL tavmor_add_built_test")
    set(i 0)
    while(i LESS ARGC)
      string(APPEND call " [==[${ARGV${i}}]==]")
      math(EXPR i "${i} + 1")
    endwhile()
    cmake_language(EVAL CODE "${call})")
  endfunction()
  function(set_tests_properties)
    set(call "cmake_language(DEFER CALL tavmor_set_built_tests_properties")
    set(i 0)
    while(i LESS ARGC)
      string(APPEND call " [==[${ARGV${i}}]==]")
      math(EXPR i "${i} + 1")
    endwhile()
    cmake_language(EVAL CODE "${call})")
  endfunction()
endif()

# D-Bus interfaces: introspection XML kept in the repo, from which
# sdbus-c++'s generator makes the adaptor classes at build time.
find_package(sdbus-c++ REQUIRED)
find_package(sdbus-c++-tools REQUIRED)

# tavmor_dbus_adaptors(<name> <xml>...)
# An INTERFACE library <name>: linking it gives "dbus/<interface>_adaptor.h"
# for each XML file (named after its interface) and builds them first.
function(tavmor_dbus_adaptors name)
  set(root ${CMAKE_BINARY_DIR}/generated)
  set(headers "")
  foreach(xml ${ARGN})
    get_filename_component(xml ${xml} ABSOLUTE)
    get_filename_component(interface ${xml} NAME_WLE)
    set(header ${root}/dbus/${interface}_adaptor.h)
    add_custom_command(OUTPUT ${header}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${root}/dbus
      COMMAND SDBusCpp::sdbus-c++-xml2cpp ${xml} --adaptor=${header}
      DEPENDS ${xml}
      COMMENT "Generating the D-Bus adaptor of ${interface}"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  add_custom_target(${name}_generated DEPENDS ${headers})
  add_library(${name} INTERFACE)
  add_dependencies(${name} ${name}_generated)
  target_include_directories(${name} INTERFACE ${root})
  target_link_libraries(${name} INTERFACE SDBusCpp::sdbus-c++)
endfunction()

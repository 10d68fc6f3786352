# Run by `cmake --install` (and cpack) after the files are in place, with
# TAVMOR_INSTALL_MODULE_DIR, TAVMOR_DATA_DIR_FROM_MODULE, TAVMOR_INSTALL_DATA_DIR
# and TAVMOR_ACTIVATED (bus name=program pairs) set.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(module "${root}/${TAVMOR_INSTALL_MODULE_DIR}")
set(data "${root}/${TAVMOR_INSTALL_DATA_DIR}")

# The module reads its data from its own folder: relative links lead there
# to the data folder, so the layout moves with the prefix.
foreach(name flex0.dat armoks.dat armok.dat paradigms.txt DIC Tables)
  if(NOT EXISTS "${data}/${name}")
    continue()
  endif()
  if(IS_SYMLINK "${module}/${name}" OR EXISTS "${module}/${name}")
    file(REMOVE_RECURSE "${module}/${name}")
  endif()
  message(STATUS "Installing: ${module}/${name} -> ${TAVMOR_DATA_DIR_FROM_MODULE}/${name}")
  file(CREATE_LINK "${TAVMOR_DATA_DIR_FROM_MODULE}/${name}" "${module}/${name}" SYMBOLIC)
endforeach()

# The session bus starts the servers from these on a host's first call.
set(services "${root}/share/dbus-1/services")
file(MAKE_DIRECTORY "${services}")
foreach(pair IN LISTS TAVMOR_ACTIVATED)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 bus_name)
  list(GET pair 1 program)
  set(exec "${CMAKE_INSTALL_PREFIX}/${TAVMOR_INSTALL_MODULE_DIR}/${program}")
  if(exec MATCHES "[ \"'\\\\]")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\"" "\\\"" exec "${exec}")
    set(exec "\"${exec}\"")
  endif()
  message(STATUS "Installing: ${services}/${bus_name}.service")
  file(WRITE "${services}/${bus_name}.service" "[D-BUS Service]\nName=${bus_name}\nExec=${exec}\n")
endforeach()

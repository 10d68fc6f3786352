# Run by `cmake --install` (and cpack) for each component after its files are
# in place, with TAVMOR_INSTALL_MODULE_DIR, TAVMOR_DATA_DIR_FROM_MODULE,
# TAVMOR_INSTALL_DATA_DIR and the component's TAVMOR_DATA_LINKS (names in
# the data folder), TAVMOR_LIBRARY_LINKS (link=target pairs, the link below
# the prefix), TAVMOR_PC_FILES (template=file pairs) and TAVMOR_ACTIVATED
# (bus name=program pairs) set.
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(module "${root}/${TAVMOR_INSTALL_MODULE_DIR}")
set(data "${root}/${TAVMOR_INSTALL_DATA_DIR}")

# The module reads its data from its own folder: relative links lead there
# to the data folder, so the layout moves with the prefix.
foreach(name IN LISTS TAVMOR_DATA_LINKS)
  if(NOT EXISTS "${data}/${name}")
    continue()
  endif()
  if(IS_SYMLINK "${module}/${name}" OR EXISTS "${module}/${name}")
    file(REMOVE_RECURSE "${module}/${name}")
  endif()
  message(STATUS "Installing: ${module}/${name} -> ${TAVMOR_DATA_DIR_FROM_MODULE}/${name}")
  file(CREATE_LINK "${TAVMOR_DATA_DIR_FROM_MODULE}/${name}" "${module}/${name}" SYMBOLIC)
endforeach()

foreach(pair IN LISTS TAVMOR_LIBRARY_LINKS)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 link)
  list(GET pair 1 target)
  get_filename_component(folder "${root}/${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(REMOVE "${root}/${link}")
  message(STATUS "Installing: ${root}/${link} -> ${target}")
  file(CREATE_LINK "${target}" "${root}/${link}" SYMBOLIC)
endforeach()

# The prefix a host's build sees, as the package installs it.
set(TAVMOR_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(pair IN LISTS TAVMOR_PC_FILES)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 template)
  list(GET pair 1 file)
  message(STATUS "Installing: ${root}/${file}")
  configure_file("${template}" "${root}/${file}" @ONLY)
endforeach()

# The session bus starts the servers from these on a host's first call.
if(TAVMOR_ACTIVATED)
  set(services "${root}/share/dbus-1/services")
  file(MAKE_DIRECTORY "${services}")
endif()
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

# The installed layout. The module finds its tables and dictionaries beside
# itself, so it lives with them (and the engine programs) in one private
# folder; the command-line tools go to bin and find that folder from there.
include(GNUInstallDirs)
set(TAVMOR_INSTALL_MODULE_DIR lib/tavmor CACHE STRING
  "Folder below the install prefix for the module, its tables and dictionaries")
file(RELATIVE_PATH TAVMOR_MODULE_DIR_FROM_BIN
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TAVMOR_INSTALL_MODULE_DIR})

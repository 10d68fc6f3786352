# The installed layout. The module finds its tables and dictionaries beside
# itself, so it lives in one private folder with the engine programs, and the
# data's names there lead to the architecture-independent data folder; the
# command-line tools go to bin and find the module's folder from there.
include(GNUInstallDirs)
# The module's folder is private to it, in the architecture's library folder
# where there is one (Debian's multiarch), so no ldconfig looks at it.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(TAVMOR_INSTALL_MODULE_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/tavmor)
  set(TAVMOR_INSTALL_PKGCONFIG_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE}/pkgconfig)
else()
  set(TAVMOR_INSTALL_MODULE_DIR lib/tavmor)
  set(TAVMOR_INSTALL_PKGCONFIG_DIR lib/pkgconfig)
endif()
set(TAVMOR_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tavmor CACHE STRING
  "Folder below the install prefix for the module's tables and dictionaries")
file(RELATIVE_PATH TAVMOR_MODULE_DIR_FROM_BIN
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TAVMOR_INSTALL_MODULE_DIR})
file(RELATIVE_PATH TAVMOR_DATA_DIR_FROM_MODULE
  /prefix/${TAVMOR_INSTALL_MODULE_DIR} /prefix/${TAVMOR_INSTALL_DATA_DIR})
file(RELATIVE_PATH TAVMOR_PC_TO_PREFIX /prefix/${TAVMOR_INSTALL_PKGCONFIG_DIR} /prefix)

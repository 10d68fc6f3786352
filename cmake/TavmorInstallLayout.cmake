# The installed layout. The module finds its tables and dictionaries beside
# itself, so it lives in one private folder with the engine programs, and the
# data's names there lead to the architecture-independent data folder; the
# command-line tools go to bin and find the module's folder from there.
include(GNUInstallDirs)
# The module's folder is private to it, in the architecture's library folder
# where there is one (Debian's multiarch), so no ldconfig looks at it.
# The library folder itself holds only links to the module and its platform
# library, by which hosts link and load them.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(TAVMOR_INSTALL_LIBRARY_DIR lib/${CMAKE_LIBRARY_ARCHITECTURE})
else()
  set(TAVMOR_INSTALL_LIBRARY_DIR lib)
endif()
set(TAVMOR_INSTALL_MODULE_DIR ${TAVMOR_INSTALL_LIBRARY_DIR}/tavmor)
set(TAVMOR_INSTALL_PKGCONFIG_DIR ${TAVMOR_INSTALL_LIBRARY_DIR}/pkgconfig)
set(TAVMOR_MODULE_DIR_FROM_LIBRARY_DIR tavmor)
# The version of the libraries' interface, in their sonames: it changes when
# a host built against the old one would break.
set(TAVMOR_SOVERSION 0)
set(TAVMOR_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tavmor CACHE STRING
  "Folder below the install prefix for the module's tables and dictionaries")
file(RELATIVE_PATH TAVMOR_MODULE_DIR_FROM_BIN
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TAVMOR_INSTALL_MODULE_DIR})
file(RELATIVE_PATH TAVMOR_DATA_DIR_FROM_MODULE
  /prefix/${TAVMOR_INSTALL_MODULE_DIR} /prefix/${TAVMOR_INSTALL_DATA_DIR})

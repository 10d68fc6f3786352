# cmake --install build --prefix DIR, and cpack -G DEB in build/: the layout
# of TavmorInstallLayout.cmake, filled with what the build put in build/bin.
set(tavmor_module_dir ${TAVMOR_INSTALL_MODULE_DIR})
set(tavmor_data_dir ${TAVMOR_INSTALL_DATA_DIR})

# Installed programs find the platform library and the module relative to
# themselves, wherever the prefix is.
foreach(target mireld tavmor_platform tavmor-engine-de-ru tavmor-engine-ru-de tavmor-dictionary-server)
  if(TARGET ${target})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "SHARED_LIBRARY" OR type STREQUAL "EXECUTABLE")
      set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
      install(TARGETS ${target} LIBRARY DESTINATION ${tavmor_module_dir} RUNTIME DESTINATION ${tavmor_module_dir})
    endif()
  endif()
endforeach()
foreach(target mireld-translate mkdict mktables tavmor-engine)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${TAVMOR_MODULE_DIR_FROM_BIN}")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# The module's data, as the build made it (its names are fixed by the
# module): the same on every architecture.
install(FILES ${TAVMOR_BIN_DIR}/flex0.dat ${TAVMOR_BIN_DIR}/armoks.dat ${TAVMOR_BIN_DIR}/armok.dat
              ${TAVMOR_BIN_DIR}/paradigms.txt
        DESTINATION ${tavmor_data_dir})
install(DIRECTORY ${TAVMOR_BIN_DIR}/DIC/ DESTINATION ${tavmor_data_dir}/DIC
        FILES_MATCHING PATTERN "*.dic" PATTERN "*.grd" PATTERN "*.NDI" PATTERN "*.NDX")
install(DIRECTORY ${TAVMOR_BIN_DIR}/Tables/ DESTINATION ${tavmor_data_dir}/Tables OPTIONAL)

# For programs that embed the module.
install(FILES ${CMAKE_SOURCE_DIR}/include/tavmor/mireld.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tavmor)
configure_file(${CMAKE_SOURCE_DIR}/cmake/tavmor-mireld.pc.in ${CMAKE_BINARY_DIR}/generated/tavmor-mireld.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/tavmor-mireld.pc DESTINATION ${TAVMOR_INSTALL_PKGCONFIG_DIR})

# Manual pages and the package's documents, compressed as Debian wants them.
set(tavmor_packaging ${CMAKE_SOURCE_DIR}/packaging)
set(tavmor_compressed ${CMAKE_BINARY_DIR}/packaging)
set(tavmor_compressed_files "")
foreach(page mireld-translate mkdict mktables tavmor-engine)
  # The pages name the installed folders and the version.
  configure_file(${tavmor_packaging}/man/${page}.1 ${tavmor_compressed}/man/${page}.1 @ONLY)
  list(APPEND tavmor_compressed_files ${tavmor_compressed}/${page}.1.gz)
  add_custom_command(OUTPUT ${tavmor_compressed}/${page}.1.gz
    COMMAND sh -c "gzip -9nc '${tavmor_compressed}/man/${page}.1' > '${tavmor_compressed}/${page}.1.gz'"
    DEPENDS ${tavmor_compressed}/man/${page}.1 VERBATIM)
  install(FILES ${tavmor_compressed}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
list(APPEND tavmor_compressed_files ${tavmor_compressed}/changelog.gz)
add_custom_command(OUTPUT ${tavmor_compressed}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${tavmor_compressed}
  COMMAND sh -c "gzip -9nc '${tavmor_packaging}/debian/changelog' > '${tavmor_compressed}/changelog.gz'"
  DEPENDS ${tavmor_packaging}/debian/changelog VERBATIM)
add_custom_target(tavmor_packaging_files ALL DEPENDS ${tavmor_compressed_files})
install(FILES ${tavmor_compressed}/changelog.gz ${tavmor_packaging}/debian/copyright ${CMAKE_SOURCE_DIR}/README.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavmor)

# The data's links in the module's folder and the servers' activation files.
install(CODE "
  set(TAVMOR_INSTALL_MODULE_DIR \"${TAVMOR_INSTALL_MODULE_DIR}\")
  set(TAVMOR_INSTALL_DATA_DIR \"${TAVMOR_INSTALL_DATA_DIR}\")
  set(TAVMOR_DATA_DIR_FROM_MODULE \"${TAVMOR_DATA_DIR_FROM_MODULE}\")
  set(TAVMOR_ACTIVATED \"org.tavmor.Engine.DeRu=tavmor-engine-de-ru;org.tavmor.Engine.RuDe=tavmor-engine-ru-de;org.tavmor.DictionaryServer=tavmor-dictionary-server\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/TavmorInstallLinks.cmake)

set(CPACK_PACKAGE_NAME tavmor)
set(CPACK_PACKAGE_VENDOR Tavmor)
set(TAVMOR_PACKAGE_MAINTAINER "Tavmor maintainers <maintainers@users.noreply.c-seed-63284cfd.example>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${TAVMOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVMOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rule-based German-Russian machine translation")
# One line each, as dpkg shows them.
set(CPACK_PACKAGE_DESCRIPTION [=[
Tavmor translates German text into Russian and Russian text into German
with hand-written grammar rules and dictionaries built from open lexical
data (FreeDict, OpenCorpora, german-pos-dict).
.
The package holds the translation module libmireld.so with its general
dictionaries and Russian inflection tables; mireld-translate, which
translates plain text, UTF-16, HTML and RTF documents; mkdict and mktables,
which compile dictionaries and inflection tables of your own; the engine
servers and the dictionary server, which the D-Bus session bus starts on
first use, with their command-line host tavmor-engine; and a C header and
pkg-config file for programs that embed the module.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The dependencies are read from the binaries when dpkg-shlibdeps is there.
find_program(TAVMOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TAVMOR_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libfontconfig1, libsdbus-c++1")
endif()
# The engine servers need a session bus to be started by.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dbus-user-session | dbus-x11")
include(CPack)

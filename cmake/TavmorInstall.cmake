# cmake --install build --prefix DIR, and cpack -G DEB in build/: the layout
# of TavmorInstallLayout.cmake, filled with what the build put in build/bin,
# in three packages (components): the module with its platform library and
# data (runtime, libmireld0), what a program that embeds the module is built
# with (dev, libmireld-dev), and the programs (programs, tavmor).
set(tavmor_module_dir ${TAVMOR_INSTALL_MODULE_DIR})
set(tavmor_data_dir ${TAVMOR_INSTALL_DATA_DIR})

# The installed platform library: the build's code, showing only the
# symbols the installed binaries take from it and the functions the C header
# declares (the rest is local, so a host's own symbols meet nothing of it).
set(tavmor_platform_users mireld tavmor-engine-de-ru tavmor-engine-ru-de tavmor-dictionary-server
                          mireld-translate mkdict mktables tavmor-engine)
set(tavmor_host_functions GlobalAlloc GlobalLock GlobalUnlock GlobalSize GlobalFree RegisterClipboardFormatA
                          OpenClipboard EmptyClipboard SetClipboardData GetClipboardData CloseClipboard)
if(TARGET tavmor_platform_objects)
  set(map ${CMAKE_BINARY_DIR}/generated/tavmor_platform.map)
  set(users "")
  set(user_files "")
  foreach(target ${tavmor_platform_users})
    if(TARGET ${target})
      list(APPEND users ${target})
      list(APPEND user_files $<TARGET_FILE:${target}>)
    endif()
  endforeach()
  add_custom_command(OUTPUT ${map}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:tavmor_platform> "-DUSERS=${user_files}"
            "-DHOST_FUNCTIONS=${tavmor_host_functions}" -DOUTPUT=${map} -P ${CMAKE_SOURCE_DIR}/cmake/TavmorExportList.cmake
    DEPENDS tavmor_platform ${users} ${CMAKE_SOURCE_DIR}/cmake/TavmorExportList.cmake VERBATIM)
  add_custom_target(tavmor_platform_map DEPENDS ${map})
  add_library(tavmor_platform_installed SHARED $<TARGET_OBJECTS:tavmor_platform_objects>)
  target_link_libraries(tavmor_platform_installed PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
  target_link_options(tavmor_platform_installed PRIVATE -Wl,--version-script=${map})
  add_dependencies(tavmor_platform_installed tavmor_platform_map)
  set_target_properties(tavmor_platform_installed PROPERTIES OUTPUT_NAME tavmor_platform LINK_DEPENDS ${map}
                        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/installed-lib)
endif()

# Installed programs find the platform library and the module relative to
# themselves, wherever the prefix is. The libraries' real files stay in the
# module's folder, which the module reads its tables from; the library
# folder gets links by soname (runtime) and by bare name (dev).
foreach(target mireld tavmor_platform tavmor_platform_installed)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES SOVERSION ${TAVMOR_SOVERSION})
  endif()
endforeach()
if(TARGET tavmor_platform_installed)
  set(tavmor_installed_libraries mireld tavmor_platform_installed)
else()
  set(tavmor_installed_libraries mireld tavmor_platform)
endif()
foreach(target ${tavmor_installed_libraries})
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    # The bare name in the module's folder is the one the programs load the
    # module by.
    install(TARGETS ${target} LIBRARY DESTINATION ${tavmor_module_dir} COMPONENT runtime NAMELINK_COMPONENT runtime)
  endif()
endforeach()
foreach(target tavmor-engine-de-ru tavmor-engine-ru-de tavmor-dictionary-server)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    install(TARGETS ${target} RUNTIME DESTINATION ${tavmor_module_dir} COMPONENT programs)
  endif()
endforeach()
foreach(target mireld-translate mkdict mktables tavmor-engine)
  if(TARGET ${target})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${TAVMOR_MODULE_DIR_FROM_BIN}")
    install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT programs)
  endif()
endforeach()

# The module's data, as the build made it (its names are fixed by the
# module): the same on every architecture.
install(FILES ${TAVMOR_BIN_DIR}/flex0.dat ${TAVMOR_BIN_DIR}/armoks.dat ${TAVMOR_BIN_DIR}/armok.dat
              ${TAVMOR_BIN_DIR}/paradigms.txt
        DESTINATION ${tavmor_data_dir} COMPONENT runtime)
install(DIRECTORY ${TAVMOR_BIN_DIR}/DIC/ DESTINATION ${tavmor_data_dir}/DIC COMPONENT runtime
        FILES_MATCHING PATTERN "*.dic" PATTERN "*.grd" PATTERN "*.NDI" PATTERN "*.NDX")
install(DIRECTORY ${TAVMOR_BIN_DIR}/Tables/ DESTINATION ${tavmor_data_dir}/Tables COMPONENT programs OPTIONAL)
# The Russian lexicon mkdict finds stems and paradigms in: the files of the
# open data it reads (and their description).
install(DIRECTORY ${TAVMOR_BIN_DIR}/lexicon/ DESTINATION ${tavmor_data_dir}/lexicon COMPONENT programs OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavmor
        RENAME dictionary-source.md COMPONENT programs)

# For programs that embed the module.
install(FILES ${CMAKE_SOURCE_DIR}/include/tavmor/mireld.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tavmor COMPONENT dev)
install(FILES ${CMAKE_SOURCE_DIR}/examples/translate.c
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/libmireld-dev/examples COMPONENT dev)
# The prefix goes in at install time (TavmorInstallLinks.cmake).
set(TAVMOR_PC_PREFIX "@TAVMOR_PC_PREFIX@")
foreach(pc tavmor tavmor-mireld)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/${pc}.pc.in ${CMAKE_BINARY_DIR}/generated/${pc}.pc.in @ONLY)
endforeach()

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
  install(FILES ${tavmor_compressed}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programs)
endforeach()
list(APPEND tavmor_compressed_files ${tavmor_compressed}/changelog.gz)
add_custom_command(OUTPUT ${tavmor_compressed}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${tavmor_compressed}
  COMMAND sh -c "gzip -9nc '${tavmor_packaging}/debian/changelog' > '${tavmor_compressed}/changelog.gz'"
  DEPENDS ${tavmor_packaging}/debian/changelog VERBATIM)
add_custom_target(tavmor_packaging_files ALL DEPENDS ${tavmor_compressed_files})
# Debian wants each package's own copyright and changelog.
foreach(pair runtime=libmireld${TAVMOR_SOVERSION} dev=libmireld-dev programs=tavmor)
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 component)
  list(GET pair 1 package)
  install(FILES ${tavmor_compressed}/changelog.gz ${tavmor_packaging}/debian/copyright
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavmor COMPONENT programs)

# Made at install time, with the prefix: the data's links in the module's
# folder, the libraries' links in the library folder, the pkg-config files
# and the servers' activation files (TavmorInstallLinks.cmake).
set(tavmor_lib ${TAVMOR_INSTALL_LIBRARY_DIR})
set(tavmor_module_from_lib ${TAVMOR_MODULE_DIR_FROM_LIBRARY_DIR})
set(tavmor_so ${TAVMOR_SOVERSION})
set(tavmor_runtime_links
    "${tavmor_lib}/libmireld.so.${tavmor_so}=${tavmor_module_from_lib}/libmireld.so.${tavmor_so}"
    "${tavmor_lib}/libtavmor_platform.so.${tavmor_so}=${tavmor_module_from_lib}/libtavmor_platform.so.${tavmor_so}")
set(tavmor_dev_links "${tavmor_lib}/libmireld.so=libmireld.so.${tavmor_so}"
                     "${tavmor_lib}/libtavmor_platform.so=libtavmor_platform.so.${tavmor_so}")
set(tavmor_pc_files "")
foreach(pc tavmor tavmor-mireld)
  list(APPEND tavmor_pc_files "${CMAKE_BINARY_DIR}/generated/${pc}.pc.in=${TAVMOR_INSTALL_PKGCONFIG_DIR}/${pc}.pc")
endforeach()
foreach(component runtime dev programs)
  set(data_links "")
  set(library_links "")
  set(pc_files "")
  set(activated "")
  if(component STREQUAL "runtime")
    set(data_links flex0.dat armoks.dat armok.dat paradigms.txt DIC)
    set(library_links ${tavmor_runtime_links})
  elseif(component STREQUAL "dev")
    set(library_links ${tavmor_dev_links})
    set(pc_files ${tavmor_pc_files})
  else()
    set(data_links Tables lexicon)
    set(activated "org.tavmor.Engine.DeRu=tavmor-engine-de-ru" "org.tavmor.Engine.RuDe=tavmor-engine-ru-de"
                  "org.tavmor.DictionaryServer=tavmor-dictionary-server")
  endif()
  install(CODE "
    set(TAVMOR_INSTALL_MODULE_DIR \"${TAVMOR_INSTALL_MODULE_DIR}\")
    set(TAVMOR_INSTALL_DATA_DIR \"${TAVMOR_INSTALL_DATA_DIR}\")
    set(TAVMOR_DATA_DIR_FROM_MODULE \"${TAVMOR_DATA_DIR_FROM_MODULE}\")
    set(TAVMOR_DATA_LINKS \"${data_links}\")
    set(TAVMOR_LIBRARY_LINKS \"${library_links}\")
    set(TAVMOR_PC_FILES \"${pc_files}\")
    set(TAVMOR_ACTIVATED \"${activated}\")" COMPONENT ${component})
  install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/TavmorInstallLinks.cmake COMPONENT ${component})
endforeach()

set(CPACK_PACKAGE_NAME tavmor)
set(CPACK_PACKAGE_VENDOR Tavmor)
set(TAVMOR_PACKAGE_MAINTAINER "Tavmor maintainers <maintainers@users.noreply.c-seed-63284cfd.example>"
    CACHE STRING "The Debian package's maintainer")
set(CPACK_PACKAGE_CONTACT "${TAVMOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TAVMOR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime dev programs)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(tavmor_runtime_package libmireld${TAVMOR_SOVERSION})
set(tavmor_exact "${tavmor_runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${tavmor_runtime_package})
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libmireld-dev)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME tavmor)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION text)
# Summaries, then the description, one line each as dpkg shows them.
set(tavmor_about [=[
Tavmor translates German text into Russian and Russian text into German
with hand-written grammar rules and dictionaries built from open lexical
data (FreeDict, OpenCorpora, german-pos-dict).]=])
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "German-Russian translation module
${tavmor_about}
.
This package holds the translation module libmireld.so.${TAVMOR_SOVERSION} with its
platform library, general dictionaries and Russian inflection tables.")
set(CPACK_COMPONENT_DEV_DESCRIPTION "German-Russian translation module (development files)
${tavmor_about}
.
This package holds the C header, the pkg-config file (tavmor) and an
example for programs that embed the translation module.")
set(CPACK_COMPONENT_PROGRAMS_DESCRIPTION "rule-based German-Russian machine translation
${tavmor_about}
.
This package holds mireld-translate, which translates plain text, UTF-16,
HTML and RTF documents; mkdict and mktables, which compile dictionaries and
inflection tables of your own, with the Russian lexicon mkdict reads; and
the engine servers and the dictionary server, which the D-Bus session bus
starts on first use, with their command-line host tavmor-engine.")
# The packages' own dependencies on each other; the rest is read from the
# binaries when dpkg-shlibdeps is there.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${tavmor_exact}")
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${tavmor_exact}")
find_program(TAVMOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TAVMOR_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The programs' platform library is the runtime package's, which is not
  # installed while the packages are made: found in the build, it adds no
  # dependency of its own.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${TAVMOR_BIN_DIR})
  # The platform library loads fontconfig with dlopen when RTF or HTML output
  # chooses fonts: no binary names it.
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libfontconfig1")
else()
  set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libfontconfig1")
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_DEPENDS "${tavmor_exact}, libc6, libstdc++6, libgcc-s1, libsdbus-c++1")
endif()
# Hosts that link the module depend on its package through this (only the
# runtime package holds shared libraries).
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/debian/triggers)
# The engine servers need a session bus to be started by.
set(CPACK_DEBIAN_PROGRAMS_PACKAGE_RECOMMENDS "dbus-user-session | dbus-x11")
include(CPack)

# cmake --install build --prefix DIR, and cpack -G DEB in build/: the layout
# of TavmorInstallLayout.cmake, filled with what the build put in build/bin.
set(tavmor_module_dir ${TAVMOR_INSTALL_MODULE_DIR})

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

# The module's data, as the build made it: its names are fixed by the module.
install(FILES ${TAVMOR_BIN_DIR}/flex0.dat ${TAVMOR_BIN_DIR}/armoks.dat ${TAVMOR_BIN_DIR}/armok.dat
              ${TAVMOR_BIN_DIR}/paradigms.txt
        DESTINATION ${tavmor_module_dir})
install(DIRECTORY ${TAVMOR_BIN_DIR}/DIC/ DESTINATION ${tavmor_module_dir}/DIC
        FILES_MATCHING PATTERN "*.dic" PATTERN "*.grd" PATTERN "*.NDI" PATTERN "*.NDX")
install(DIRECTORY ${TAVMOR_BIN_DIR}/Tables/ DESTINATION ${tavmor_module_dir}/Tables OPTIONAL)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavmor)

set(CPACK_PACKAGE_NAME tavmor)
set(CPACK_PACKAGE_VENDOR Tavmor)
set(CPACK_PACKAGE_CONTACT "Tavmor developers <tavmor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "rule-based German-Russian machine translation")
set(CPACK_PACKAGE_DESCRIPTION
  "The translation module libmireld.so with its dictionaries and inflection tables, the command-line tools mireld-translate (translates text, UTF-16, HTML and RTF documents), mkdict and mktables, the engine servers and the dictionary server for the D-Bus session bus with their command-line host tavmor-engine.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
# The dependencies are read from the binaries when dpkg-shlibdeps is there.
find_program(TAVMOR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(TAVMOR_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6, libstdc++6, libgcc-s1, libfontconfig1, libsdbus-c++1")
endif()
include(CPack)

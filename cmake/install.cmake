# The installed layout (FHS): programs in bin/, read-only data in
# share/m52t-cps/ (Version.ini there, the AppFolder's files in V200/), the
# desktop entry, icon, AppStream file, man pages and bash completion where the
# desktop finds them, the udev rule for programming cables. What the program
# writes lives in the user's configuration folder (~/.config/m52t-cps).
# `cmake --install build --prefix P` lays it out; `cpack -G DEB` packages it.
include(GNUInstallDirs)
# The package name, not the CMake project name, names the doc folder.
set(M52T_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/m52t-cps)

set(M52T_DATA_DIR ${CMAKE_INSTALL_DATADIR}/m52t-cps)
install(TARGETS m52t-cps m52t-cli m52t-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY resources/ DESTINATION ${M52T_DATA_DIR}/V200
        PATTERN CMakeLists.txt EXCLUDE PATTERN root EXCLUDE)
install(DIRECTORY resources/root/ DESTINATION ${M52T_DATA_DIR})

install(FILES packaging/m52t-cps.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/m52t-cps.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES packaging/org.m52t.cps.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES packaging/completion/m52t-cli
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES packaging/60-m52t-cps.rules DESTINATION lib/udev/rules.d)
install(FILES packaging/copyright DESTINATION ${M52T_DOC_DIR})

# Man pages and the changelog go compressed, as Debian keeps them.
find_program(GZIP gzip REQUIRED)
set(compressed)
foreach(page m52t-cli.1 m52t-sim.1)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/docs/man/${page} > ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/man/${page})
  list(APPEND compressed ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
set(changelog ${CMAKE_BINARY_DIR}/man/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${GZIP} -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
install(FILES ${changelog} DESTINATION ${M52T_DOC_DIR})
add_custom_target(m52t_install_docs ALL DEPENDS ${compressed} ${changelog})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME m52t-cps)
set(CPACK_PACKAGE_VENDOR "m52t-cps developers")
set(CPACK_PACKAGE_CONTACT "m52t-cps developers <m52t-cps@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming software for KQ_M52T hand-held radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Reads, edits and writes the configuration of KQ_M52T hand-held radios over a serial\n programming cable: channels, squelch, VOX, DTMF, scan, alert and side keys, kept in\n data files. Includes m52t-cli for scripts and m52t-sim, a simulated radio.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)

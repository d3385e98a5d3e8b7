# The Debian package: `cpack -G DEB` in a release build makes one .deb of
# everything `cmake --install` puts in place, under /usr. Its dependencies
# come from the installed binaries (dpkg-shlibdeps) and cups, which runs
# the filter. The job key file is the administrator's and is never packaged.

# What Debian asks of every package: its copyright and its changelog.
set(_tavel_changelog ${CMAKE_CURRENT_BINARY_DIR}/package/changelog)
configure_file(${PROJECT_SOURCE_DIR}/cmake/package-changelog.in ${_tavel_changelog} @ONLY)
tavel_gzip(${_tavel_changelog} ${_tavel_changelog}.gz)
install(FILES ${_tavel_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT tools)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/package-copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
        RENAME copyright COMPONENT tools)

set(CPACK_PACKAGE_NAME tavel)
set(CPACK_PACKAGE_VENDOR "tavel developers")
set(CPACK_PACKAGE_CONTACT "tavel maintainers <maintainers@users.noreply.c-seed-062dbe6f.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "driver system of the corvane VRT 4400 production printer")
set(CPACK_PACKAGE_DESCRIPTION
    "The CUPS filter tavelfilter and the printer's PPD, the print-dialog plug-in\n\
tavelpde with its settings-UI library, and the settings application\n\
tavelsettings, which set the printer's finishing, media and job options\n\
and wrap the PJL and PostScript code that carries them around every job.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the package's own libtavelprint.so through the
# binaries' run paths and leaves it out of the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SNMP library is opened at run time, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "cups, ${TAVEL_NETSNMP_PACKAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

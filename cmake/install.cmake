# Where `cmake --install` puts the driver, laid out as a Debian printer
# driver is: the filter in CUPS's filter folder, the PPD where CUPS's driver
# list looks, the programs in bindir and the plug-in's bundle, with the
# settings-UI library and tavelsettings in its Resources, in a private
# folder of libdir. Components: filter, plugin, tools.
include(GNUInstallDirs)

# Every folder the install makes is 0755, whatever the builder's umask: a
# group-writable filter or plug-in folder would let others swap the code
# that CUPS and the print dialog run. CPack's own staging folders too.
set(_tavel_folder_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${_tavel_folder_mode})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${_tavel_folder_mode})

# CUPS's own server-bin folder, as libcups was built with it: CUPS finds
# filters only there, whatever the prefix.
find_program(TAVEL_CUPS_CONFIG cups-config)
set(_tavel_cups_serverbin /usr/lib/cups)
if(TAVEL_CUPS_CONFIG)
  execute_process(COMMAND ${TAVEL_CUPS_CONFIG} --serverbin
                  OUTPUT_VARIABLE _tavel_cups_serverbin OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(TAVEL_CUPS_FILTER_DIR ${_tavel_cups_serverbin}/filter CACHE PATH
    "Folder the CUPS filter is installed in (CUPS's server-bin folder's filter)")

# cups-driverd lists the PPDs under <prefix>/share/ppd for the prefixes
# /usr, /usr/local and /opt.
set(TAVEL_PPD_DIR ${CMAKE_INSTALL_DATADIR}/ppd/tavel CACHE PATH
    "Folder the printer's PPD is installed in (relative to the prefix, or absolute)")

# The plug-in's bundle and the print-system library it shares with the
# print dialog live in one private folder of libdir.
set(TAVEL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/tavel)
set(TAVEL_BUNDLE_DIR ${TAVEL_PRIVATE_LIBDIR}/tavelpde.plugin)
set(TAVEL_BUNDLE_RESOURCES ${TAVEL_BUNDLE_DIR}/Resources)

# tavel_gzip(SOURCE OUTPUT): SOURCE compressed into OUTPUT as Debian ships
# documentation: at most compression and no time stamp, so that two builds
# give the same bytes. Done again when SOURCE changes.
find_program(TAVEL_GZIP gzip REQUIRED)
function(tavel_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  execute_process(COMMAND ${TAVEL_GZIP} -9 -n -c ${source} OUTPUT_FILE ${output} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# ---- Run paths: each installed binary finds libtavelprint.so from its own folder ----
#
# In the build tree the binaries find the library in its build folder. CMake
# would link them with that folder and an empty element after it (room for
# its own rewrite at install time), and an empty element makes the loader
# search the current folder. So they are linked with the build folder alone,
# made at least as long as the installed run path with "/." steps, and the
# installed copy gets its run path written in place of it.

# tavel_relative_dir(VAR FROM TO): the path from the install folder FROM to
# the install folder TO (both relative to the prefix, or absolute).
function(tavel_relative_dir var from to)
  cmake_path(ABSOLUTE_PATH from BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE from_full)
  cmake_path(ABSOLUTE_PATH to BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} OUTPUT_VARIABLE to_full)
  cmake_path(RELATIVE_PATH to_full BASE_DIRECTORY ${from_full} OUTPUT_VARIABLE relative)
  set(${var} ${relative} PARENT_SCOPE)
endfunction()

tavel_relative_dir(_tavel_bin_to_private ${CMAKE_INSTALL_BINDIR} ${TAVEL_PRIVATE_LIBDIR})
tavel_relative_dir(_tavel_bundle_to_private ${TAVEL_BUNDLE_DIR} ${TAVEL_PRIVATE_LIBDIR})
tavel_relative_dir(_tavel_resources_to_private ${TAVEL_BUNDLE_RESOURCES} ${TAVEL_PRIVATE_LIBDIR})

# tavel_runpath(TARGET DESTINATION RUNPATH COMPONENT): TARGET, installed
# into DESTINATION (relative to the prefix, or absolute) by an install rule
# just before, runs with RUNPATH there and with the library's build folder
# in the build tree.
function(tavel_runpath target destination runpath component)
  get_target_property(build_path tavel_print BINARY_DIR)
  string(LENGTH "${runpath}" needed)
  string(LENGTH "${build_path}" length)
  while(length LESS needed)
    string(APPEND build_path "/.")
    math(EXPR length "${length} + 2")
  endwhile()
  set_target_properties(${target} PROPERTIES BUILD_WITH_INSTALL_RPATH ON INSTALL_RPATH "${build_path}")
  set(file_name "$<TARGET_FILE_NAME:${target}>")
  string(CONFIGURE [[
    set(_dir [=[@destination@]=])
    if(NOT IS_ABSOLUTE "${_dir}")
      set(_dir "${CMAKE_INSTALL_PREFIX}/${_dir}")
    endif()
    file(RPATH_SET FILE "$ENV{DESTDIR}${_dir}/@file_name@" NEW_RPATH [=[@runpath@]=])
  ]] code @ONLY)
  install(CODE "${code}" COMPONENT ${component})
endfunction()

# ---- The CUPS side: filter, PPD, and the policy that keeps the record private ----

install(TARGETS tavelfilter RUNTIME DESTINATION ${TAVEL_CUPS_FILTER_DIR} COMPONENT filter)
install(FILES ${PROJECT_SOURCE_DIR}/resources/ppd/tavel-vrt4400.ppd DESTINATION ${TAVEL_PPD_DIR} COMPONENT filter)

# The policy script runs as root and runs tavelcore: each copy names the
# tavelcore beside it by its absolute path. The build's copy, beside the
# build's tavelcore, runs that one; the installed copy is written at install
# time, when the prefix is known (cpack and --prefix choose it then).
set(_tavel_policy_script ${PROJECT_SOURCE_DIR}/tools/tavel-cups-policy.sh)
set(TAVEL_POLICY_TAVELCORE "$<TARGET_FILE:tavelcore>")
configure_file(${_tavel_policy_script} ${CMAKE_CURRENT_BINARY_DIR}/policy/tavel-cups-policy.build @ONLY)
file(GENERATE OUTPUT $<TARGET_FILE_DIR:tavelcore>/tavel-cups-policy
     INPUT ${CMAKE_CURRENT_BINARY_DIR}/policy/tavel-cups-policy.build
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(_tavel_policy_installed ${CMAKE_CURRENT_BINARY_DIR}/policy/tavel-cups-policy)
string(CONFIGURE [[
  set(_bindir [=[@CMAKE_INSTALL_BINDIR@]=])
  if(NOT IS_ABSOLUTE "${_bindir}")
    set(_bindir "${CMAKE_INSTALL_PREFIX}/${_bindir}")
  endif()
  set(TAVEL_POLICY_TAVELCORE "${_bindir}/tavelcore")
  configure_file([=[@_tavel_policy_script@]=] [=[@_tavel_policy_installed@]=] @ONLY)
]] _tavel_policy_code @ONLY)
install(CODE "${_tavel_policy_code}" COMPONENT filter)
install(PROGRAMS ${_tavel_policy_installed}
        DESTINATION ${CMAKE_INSTALL_SBINDIR} COMPONENT filter)

# ---- The print-dialog plug-in's bundle, with the settings application inside ----

install(TARGETS tavel_print LIBRARY DESTINATION ${TAVEL_PRIVATE_LIBDIR} COMPONENT plugin)
install(TARGETS tavelpde LIBRARY DESTINATION ${TAVEL_BUNDLE_DIR} COMPONENT plugin)
tavel_runpath(tavelpde ${TAVEL_BUNDLE_DIR} "$ORIGIN/${_tavel_bundle_to_private}" plugin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/pde/ DESTINATION ${TAVEL_BUNDLE_RESOURCES}
        DIRECTORY_PERMISSIONS ${_tavel_folder_mode} COMPONENT plugin)
install(TARGETS tavel_settings_ui LIBRARY DESTINATION ${TAVEL_BUNDLE_RESOURCES} COMPONENT plugin)
tavel_runpath(tavel_settings_ui ${TAVEL_BUNDLE_RESOURCES} "$ORIGIN/${_tavel_resources_to_private}" plugin)
# The settings-UI library starts the tavelsettings beside it, and the
# program reads its default custom papers from beside itself.
install(TARGETS tavelsettings RUNTIME DESTINATION ${TAVEL_BUNDLE_RESOURCES} COMPONENT plugin)
install(FILES ${PROJECT_SOURCE_DIR}/resources/settings/custompapers.plist
        DESTINATION ${TAVEL_BUNDLE_RESOURCES} COMPONENT plugin)

# tavelsettings on the PATH: a relative link into the bundle, so that the
# program still finds its custom papers and the installed tree can move.
tavel_relative_dir(_tavel_bin_to_resources ${CMAKE_INSTALL_BINDIR} ${TAVEL_BUNDLE_RESOURCES})
set(_tavel_settings_link ${CMAKE_CURRENT_BINARY_DIR}/install-links/tavelsettings)
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/install-links)
file(CREATE_LINK ${_tavel_bin_to_resources}/tavelsettings ${_tavel_settings_link} SYMBOLIC)
install(FILES ${_tavel_settings_link} DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT plugin)

# ---- Tools for administrators and developers ----

# The policy script runs tavelcore, so the filter's component carries it.
install(TARGETS tavelcore RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT filter)
install(TARGETS taveldevice tavelpreview tavelpde-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
tavel_runpath(tavelpde-sim ${CMAKE_INSTALL_BINDIR} "$ORIGIN/${_tavel_bin_to_private}" tools)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT tools)

# ---- Manual pages, each with the component of its program ----

set(_tavel_man_pages
  "tavelsettings.1 plugin" "tavelpde-sim.1 tools" "tavelcore.1 filter" "taveldevice.1 tools"
  "tavelpreview.1 tools" "tavel-cups-policy.8 filter")
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/man)
foreach(_tavel_entry IN LISTS _tavel_man_pages)
  separate_arguments(_tavel_entry)
  list(GET _tavel_entry 0 _tavel_page)
  list(GET _tavel_entry 1 _tavel_component)
  string(REGEX REPLACE ".*\\.([0-9])$" "man\\1" _tavel_section ${_tavel_page})
  tavel_gzip(${PROJECT_SOURCE_DIR}/resources/man/${_tavel_page} ${CMAKE_CURRENT_BINARY_DIR}/man/${_tavel_page}.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/man/${_tavel_page}.gz
          DESTINATION ${CMAKE_INSTALL_MANDIR}/${_tavel_section} COMPONENT ${_tavel_component})
endforeach()

# Where an installed VANTU puts its files, under any prefix (system-wide or in a home folder):
#
#   PREFIX/lib/vantu/            vantu6, vantu-run and VANTU2014_DLL.so side by side: both
#                                programs load the engine from their own folder
#   PREFIX/bin/                  relative symbolic links to the two programs (a program's
#                                folder is found through the link, so the library is too)
#   PREFIX/share/applications/   vantu6.desktop
#   PREFIX/share/mime/packages/  vantu6.xml, the project file types
#   PREFIX/share/icons/hicolor/scalable/apps/vantu6.svg
#   PREFIX/share/man/man1/       vantu6.1, vantu-run.1
#   PREFIX/share/doc/vantu/      the manuals (the Help menu reads them here), the results
#                                format, the pictures they show, and the example projects
set(VANTU_PROGRAM_DIR lib/vantu)

install(TARGETS vantu6 vantu-run VANTU2014_DLL vantu_run_plots
        RUNTIME DESTINATION ${VANTU_PROGRAM_DIR}
        LIBRARY DESTINATION ${VANTU_PROGRAM_DIR})

set(VANTU_SHARE ${PROJECT_SOURCE_DIR}/apps/vantu6/share)
install(FILES ${VANTU_SHARE}/vantu6-mime.xml DESTINATION share/mime/packages RENAME vantu6.xml)
install(FILES ${VANTU_SHARE}/vantu6.svg DESTINATION share/icons/hicolor/scalable/apps)

file(GLOB VANTU_MANUAL_PAGES ${PROJECT_SOURCE_DIR}/docs/*.1)
install(FILES ${VANTU_MANUAL_PAGES} DESTINATION share/man/man1)
file(GLOB VANTU_DOCS ${PROJECT_SOURCE_DIR}/docs/*.md ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${VANTU_DOCS} DESTINATION share/doc/vantu)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION share/doc/vantu/examples)

# The links in bin, the desktop entry with the program's full path, and the desktop's
# caches (a package leaves the caches to the system's own triggers).
install(CODE [[
  set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
  file(MAKE_DIRECTORY "${root}/bin" "${root}/share/applications")
  foreach(program vantu6 vantu-run)
    file(REMOVE "${root}/bin/${program}")
    file(CREATE_LINK "../lib/vantu/${program}" "${root}/bin/${program}" SYMBOLIC)
  endforeach()
]])
install(CODE "set(VANTU_DESKTOP_TEMPLATE \"${VANTU_SHARE}/vantu6.desktop\")")
install(CODE [[
  # Exec names the installed program by its full path when the path needs no escaping in
  # a desktop entry, else by its name on PATH.
  set(program "${CMAKE_INSTALL_PREFIX}/bin/vantu6")
  if(program MATCHES "[\"`$\\\\]")
    set(program "vantu6")
  elseif(program MATCHES "[ \t'<>~|&;*?#()]")
    set(program "\"${program}\"")
  endif()
  file(READ "${VANTU_DESKTOP_TEMPLATE}" entry)
  string(REPLACE "Exec=vantu6 %f" "Exec=${program} %f" entry "${entry}")
  file(WRITE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/vantu6.desktop" "${entry}")
  if("$ENV{DESTDIR}" STREQUAL "")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime)
      execute_process(COMMAND "${update_mime}" "${CMAKE_INSTALL_PREFIX}/share/mime" OUTPUT_QUIET ERROR_QUIET)
    endif()
    if(update_desktop)
      execute_process(COMMAND "${update_desktop}" "${CMAKE_INSTALL_PREFIX}/share/applications"
                      OUTPUT_QUIET ERROR_QUIET)
    endif()
  endif()
]])

# The Debian package: cpack -G DEB in the build folder.
set(CPACK_PACKAGE_NAME vantu)
set(CPACK_PACKAGE_VENDOR "Corvane")
set(CPACK_PACKAGE_CONTACT "VANTU maintainers <maintainers@vantu.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "VANTU computes, for one driven pile in a layered soil profile, the ultimate axial\n capacity against penetration by FHWA, USACE, Revised Lambda, API RP-2A, user-given\n unit values, NGI, ICP/MTD, Fugro and UWA, and the load-settlement behaviour from\n t-z and Q-w load-transfer curves. Desktop program vantu6 and command-line runner\n vantu-run.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The graphs are drawn in Liberation Serif; the file types need the MIME database.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, shared-mime-info")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, python3-numpy, python3-pandas")
set(CPACK_GENERATOR DEB)
include(CPack)

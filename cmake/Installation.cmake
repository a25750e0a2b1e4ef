# Installation as a desktop application, the Debian package and the tests of both.
#
# Installed layout (GNUInstallDirs, relative to the prefix):
#   bin/Pelagrix                                   the program
#   share/pelagrix/Daten/                          the sample data files, copied into the user's own
#                                                  data folder on first use (see core/modDatenordner)
#   share/applications/de.pelagrix.pelagrix.desktop
#   share/icons/hicolor/{scalable,NxN}/apps/       the logo as SVG and PNGs drawn from it
#   share/metainfo/de.pelagrix.pelagrix.metainfo.xml
#   share/doc/pelagrix/copyright, changelog.gz     licence (machine-readable) and release history
# The help pages are compiled into the program, so there is no help file to install.
include(GNUInstallDirs)

set(PELAGRIX_ID de.pelagrix.pelagrix)
# Date of the release named by the project version; set together with the version.
set(PELAGRIX_FREIGABEDATUM 2024-06-01)
set(PELAGRIX_SYMBOLGROESSEN 16 24 32 48 64 128 256)
set(PELAGRIX_PAKETQUELLE ${PROJECT_SOURCE_DIR}/packaging)
set(PELAGRIX_PAKETBAU ${PROJECT_BINARY_DIR}/packaging)
set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/pelagrix)

# The installed program looks for its sample files at this path relative to its own folder, so a
# tree installed under any prefix (or below DESTDIR) finds them.
file(RELATIVE_PATH pelagrix_beispiele_relativ
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_DATADIR}/pelagrix/Daten)
set_property(SOURCE ${PROJECT_SOURCE_DIR}/core/modDatenordner.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/core
  APPEND PROPERTY COMPILE_DEFINITIONS PELAGRIX_BEISPIELDATEN_RELATIV="${pelagrix_beispiele_relativ}")

# --- Files of the desktop integration -------------------------------------------------------
configure_file(${PELAGRIX_PAKETQUELLE}/${PELAGRIX_ID}.metainfo.xml.in
  ${PELAGRIX_PAKETBAU}/${PELAGRIX_ID}.metainfo.xml @ONLY)

# The package's release history in Debian's form, compressed as Debian wants it (best, without
# name and time stamp, so the same release always gives the same bytes).
execute_process(COMMAND date -u -R -d ${PELAGRIX_FREIGABEDATUM}
  OUTPUT_VARIABLE PELAGRIX_FREIGABE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE pelagrix_datum_rc)
if(NOT pelagrix_datum_rc EQUAL 0)
  message(FATAL_ERROR "Freigabedatum ${PELAGRIX_FREIGABEDATUM} nicht lesbar")
endif()
configure_file(${PELAGRIX_PAKETQUELLE}/changelog.in ${PELAGRIX_PAKETBAU}/changelog @ONLY)
find_program(PELAGRIX_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${PELAGRIX_PAKETBAU}/changelog.gz
  COMMAND ${PELAGRIX_GZIP} -9nfk ${PELAGRIX_PAKETBAU}/changelog
  DEPENDS ${PELAGRIX_PAKETBAU}/changelog
  COMMENT "changelog.gz"
  VERBATIM)
add_custom_target(pelagrix_changelog ALL DEPENDS ${PELAGRIX_PAKETBAU}/changelog.gz)

# The PNG icons are drawn from the SVG at build time, so that the two never disagree.
find_program(PELAGRIX_RSVG_CONVERT rsvg-convert)
set(pelagrix_png_symbole)
if(PELAGRIX_RSVG_CONVERT)
  foreach(groesse ${PELAGRIX_SYMBOLGROESSEN})
    set(png ${PELAGRIX_PAKETBAU}/icons/${groesse}x${groesse}/apps/${PELAGRIX_ID}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PELAGRIX_PAKETBAU}/icons/${groesse}x${groesse}/apps
      COMMAND ${PELAGRIX_RSVG_CONVERT} --width=${groesse} --height=${groesse} --keep-aspect-ratio
              --output=${png} ${PELAGRIX_PAKETQUELLE}/${PELAGRIX_ID}.svg
      DEPENDS ${PELAGRIX_PAKETQUELLE}/${PELAGRIX_ID}.svg
      COMMENT "Programmsymbol ${groesse}x${groesse}"
      VERBATIM)
    list(APPEND pelagrix_png_symbole ${png})
  endforeach()
  add_custom_target(pelagrix_symbole ALL DEPENDS ${pelagrix_png_symbole})
else()
  message(WARNING "rsvg-convert (librsvg2-bin) fehlt: die PNG-Programmsymbole werden nicht erzeugt. "
                  "scripts/install-deps.sh installiert es.")
endif()

# --- Install rules ----------------------------------------------------------------------------
install(TARGETS Pelagrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Daten/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pelagrix/Daten
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${PELAGRIX_PAKETQUELLE}/${PELAGRIX_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PELAGRIX_PAKETBAU}/${PELAGRIX_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PELAGRIX_PAKETQUELLE}/${PELAGRIX_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(groesse ${PELAGRIX_SYMBOLGROESSEN})
  if(PELAGRIX_RSVG_CONVERT)
    install(FILES ${PELAGRIX_PAKETBAU}/icons/${groesse}x${groesse}/apps/${PELAGRIX_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${groesse}x${groesse}/apps)
  endif()
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PELAGRIX_PAKETQUELLE}/copyright ${PELAGRIX_PAKETBAU}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- Debian package -------------------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelagrix)
set(CPACK_PACKAGE_VENDOR Pelagrix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Pelagrix <autor@pelagrix.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Nautische Berechnungen für Skipper und Navigationsschüler")
set(CPACK_PACKAGE_DESCRIPTION
  "Rechnerfenster für terrestrische und astronomische Navigation, Almanach, Gezeiten und Zeit\n\
mit Protokoll und Texteditor; die Oberfläche ist deutsch.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.pelagrix.de)
# The Qt libraries the program links, worked out by dpkg-shlibdeps from the binary itself; the
# platform plugins come with libqt6gui6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# German texts on Qt's standard buttons and the editor's and printout's font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation")
include(CPack)

# --- Tests ------------------------------------------------------------------------------------
if(PELAGRIX_BUILD_TESTS AND TARGET tst_installation)
  # The suite installs this build tree into a temporary root itself and starts a copy of itself
  # from the installed bin folder, so it needs the finished program and icons.
  target_compile_definitions(tst_installation PRIVATE
    PELAGRIX_CMAKE="${CMAKE_COMMAND}" PELAGRIX_BAUORDNER="${PROJECT_BINARY_DIR}"
    PELAGRIX_ID="${PELAGRIX_ID}" PELAGRIX_QUELLORDNER="${PROJECT_SOURCE_DIR}")
  add_dependencies(tst_installation Pelagrix)
  if(TARGET pelagrix_symbole)
    add_dependencies(tst_installation pelagrix_symbole)
  endif()
  add_dependencies(tst_installation pelagrix_changelog)
endif()

if(PELAGRIX_BUILD_TESTS)
  get_filename_component(pelagrix_cmake_ordner ${CMAKE_COMMAND} DIRECTORY)
  string(JOIN "," pelagrix_groessen ${PELAGRIX_SYMBOLGROESSEN})
  add_test(NAME pelagrix_debianpaket
    COMMAND ${CMAKE_COMMAND}
      -DCPACK=${pelagrix_cmake_ordner}/cpack
      -DKONFIGURATION=${PROJECT_BINARY_DIR}/CPackConfig.cmake
      -DZIEL=${PELAGRIX_PAKETBAU}/paketprobe
      -DPROGRAMM=$<TARGET_FILE:Pelagrix>
      -DID=${PELAGRIX_ID}
      -DSYMBOLGROESSEN=${pelagrix_groessen}
      -P ${PELAGRIX_PAKETQUELLE}/paket_pruefen.cmake)
  set_tests_properties(pelagrix_debianpaket PROPERTIES TIMEOUT 600 ENVIRONMENT "LC_ALL=C.UTF-8")
endif()

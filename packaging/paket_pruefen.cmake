# Builds the Debian package into a scratch folder and checks what it holds and what it needs:
# every file of the installed layout, and exactly the Qt runtime packages of the libraries the
# program links.
#   cmake -DCPACK=... -DKONFIGURATION=.../CPackConfig.cmake -DZIEL=<scratch folder>
#         -DPROGRAMM=<built program> -DID=<application id> -DSYMBOLGROESSEN=16,24,... -P paket_pruefen.cmake
cmake_minimum_required(VERSION 3.25)

foreach(v CPACK KONFIGURATION ZIEL PROGRAMM ID SYMBOLGROESSEN)
  if(NOT DEFINED ${v} OR "${${v}}" STREQUAL "")
    message(FATAL_ERROR "${v} fehlt")
  endif()
endforeach()
string(REPLACE "," ";" SYMBOLGROESSEN "${SYMBOLGROESSEN}")

function(ausfuehren ergebnis)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
  if(NOT rc EQUAL 0)
    string(JOIN " " befehl ${ARGN})
    message(FATAL_ERROR "${befehl} endete mit ${rc}:\n${aus}\n${fehler}")
  endif()
  set(${ergebnis} "${aus}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${ZIEL}")
file(MAKE_DIRECTORY "${ZIEL}")
ausfuehren(cpack_ausgabe "${CPACK}" -G DEB --config "${KONFIGURATION}" -B "${ZIEL}")
file(GLOB pakete "${ZIEL}/*.deb")
list(LENGTH pakete anzahl)
if(NOT anzahl EQUAL 1)
  message(FATAL_ERROR "Genau ein .deb erwartet in ${ZIEL}, gefunden: ${pakete}\n${cpack_ausgabe}")
endif()

# --- Contents ---
ausfuehren(inhalt dpkg-deb --contents "${pakete}")
set(erwartet
  ./usr/bin/Pelagrix
  ./usr/share/pelagrix/Daten/WP_Standard.txt
  ./usr/share/pelagrix/Daten/BO_Europa.txt
  ./usr/share/applications/${ID}.desktop
  ./usr/share/metainfo/${ID}.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/${ID}.svg
  ./usr/share/doc/pelagrix/copyright
  ./usr/share/doc/pelagrix/changelog.gz)
foreach(g ${SYMBOLGROESSEN})
  list(APPEND erwartet ./usr/share/icons/hicolor/${g}x${g}/apps/${ID}.png)
endforeach()
set(fehlend)
foreach(datei ${erwartet})
  string(FIND "${inhalt}" " ${datei}\n" stelle)
  if(stelle EQUAL -1)
    list(APPEND fehlend ${datei})
  endif()
endforeach()
if(fehlend)
  message(FATAL_ERROR "Im Paket fehlen:\n  ${fehlend}\nInhalt:\n${inhalt}")
endif()
if(NOT inhalt MATCHES "-rwxr-xr-x [^\n]* \\./usr/bin/Pelagrix\n")
  message(FATAL_ERROR "usr/bin/Pelagrix ist nicht ausführbar:\n${inhalt}")
endif()

foreach(datei copyright changelog.gz)
  if(NOT inhalt MATCHES "-rw-r--r-- [^\n]* \\./usr/share/doc/pelagrix/${datei}\n")
    message(FATAL_ERROR "usr/share/doc/pelagrix/${datei} ist nicht für alle lesbar:\n${inhalt}")
  endif()
endforeach()

# --- What a desktop user meets: the licence in Debian's machine-readable form, the release history,
# and one main menu category ---
set(auspacken "${ZIEL}/ausgepackt")
ausfuehren(unbenutzt dpkg-deb -x "${pakete}" "${auspacken}")
file(STRINGS "${auspacken}/usr/share/doc/pelagrix/copyright" copyright_zeilen)
list(GET copyright_zeilen 0 erste_zeile)
if(NOT erste_zeile STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "copyright ist nicht im maschinenlesbaren Format: ${erste_zeile}")
endif()
foreach(feld "Files: \\*" "Copyright: .+" "License: .+")
  set(treffer ${copyright_zeilen})
  list(FILTER treffer INCLUDE REGEX "^${feld}$")
  if(NOT treffer)
    message(FATAL_ERROR "copyright ohne Feld ${feld}")
  endif()
endforeach()
ausfuehren(changelog gzip -dc "${auspacken}/usr/share/doc/pelagrix/changelog.gz")
if(NOT changelog MATCHES "^pelagrix \\([0-9.]+\\) [a-z]+; urgency=[a-z]+\n.*\n -- [^\n]+>  [A-Z][a-z][a-z], [0-9][0-9] ")
  message(FATAL_ERROR "changelog.gz ist kein Debian-Changelog:\n${changelog}")
endif()
file(STRINGS "${auspacken}/usr/share/applications/${ID}.desktop" kategorien REGEX "^Categories=")
string(REGEX REPLACE "^Categories=" "" kategorien "${kategorien}")
# The line's semicolons come back escaped; as plain ones they make the list.
string(REPLACE "\\;" ";" kategorien "${kategorien}")
set(hauptkategorien AudioVideo Audio Video Development Education Game Graphics Network Office Science
  Settings System Utility)
set(haupt)
foreach(k ${kategorien})
  if(k IN_LIST hauptkategorien)
    list(APPEND haupt ${k})
  endif()
endforeach()
if(NOT haupt STREQUAL "Education")
  message(FATAL_ERROR "Genau eine Hauptkategorie (Education) erwartet, gefunden: ${haupt} in ${kategorien}")
endif()

# --- Dependencies: the Qt packages of the libraries the program links, no more and no fewer ---
ausfuehren(abhaengig dpkg-deb --field "${pakete}" Depends)
string(STRIP "${abhaengig}" abhaengig)
string(REGEX MATCHALL "libqt6[a-z0-9-]+" qt_im_paket "${abhaengig}")
list(REMOVE_DUPLICATES qt_im_paket)

ausfuehren(verweise objdump -p "${PROGRAMM}")
string(REGEX MATCHALL "NEEDED +libQt6[A-Za-z]+\\.so\\.[0-9]+" qt_bibliotheken "${verweise}")
set(qt_noetig)
foreach(eintrag ${qt_bibliotheken})
  string(REGEX REPLACE "NEEDED +" "" bibliothek "${eintrag}")
  ausfuehren(besitzer dpkg-query --search "*/${bibliothek}")
  # One "package[:arch]: path" line per owner.
  string(REPLACE "\n" ";" zeilen "${besitzer}")
  foreach(zeile ${zeilen})
    if(zeile MATCHES "^([a-z0-9.+-]+)[:,]")
      list(APPEND qt_noetig ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES qt_noetig)
list(SORT qt_noetig)
list(SORT qt_im_paket)
if(NOT qt_noetig)
  message(FATAL_ERROR "Keine Qt-Bibliothek in ${PROGRAMM} gefunden:\n${verweise}")
endif()
if(NOT qt_noetig STREQUAL qt_im_paket)
  message(FATAL_ERROR "Qt-Abhängigkeiten des Pakets: ${qt_im_paket}\n"
                      "Vom Programm gebraucht (objdump/dpkg): ${qt_noetig}\nDepends: ${abhaengig}")
endif()
# The precise almanac runs on ERFA: its library must come with the package (dpkg-shlibdeps finds
# it in the program, as it finds Qt's).
if(NOT abhaengig MATCHES "(^|[ ,])liberfa[0-9]")
  message(FATAL_ERROR "ERFA fehlt in den Abhängigkeiten des Pakets: ${abhaengig}")
endif()
message(STATUS "${pakete}\nDepends: ${abhaengig}")

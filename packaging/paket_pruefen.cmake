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
  ./usr/share/icons/hicolor/scalable/apps/${ID}.svg)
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
message(STATUS "${pakete}\nDepends: ${abhaengig}")

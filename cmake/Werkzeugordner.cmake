# pelagrix_werkzeugordner(<folder>)
# A tool folder holds two libraries: its calculations (mod*.h/.cpp, standard library only,
# pelagrix_<folder>_rechnung) and its windows (everything else, pelagrix_<folder>). A folder
# without files of one kind gets an empty interface library, so that linking never depends on
# which windows exist yet.
function(pelagrix_werkzeugordner ordner)
  file(GLOB rechnung CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/mod*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/mod*.h)
  file(GLOB fenster CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(rechnung)
    list(REMOVE_ITEM fenster ${rechnung})
  endif()

  set(r pelagrix_${ordner}_rechnung)
  if(rechnung)
    add_library(${r} STATIC ${rechnung})
    target_include_directories(${r} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${r} PUBLIC pelagrix_astro pelagrix_allgemein)
    set_target_properties(${r} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  else()
    add_library(${r} INTERFACE)
    target_link_libraries(${r} INTERFACE pelagrix_astro pelagrix_allgemein)
  endif()

  set(w pelagrix_${ordner})
  if(fenster)
    add_library(${w} STATIC ${fenster})
    target_link_libraries(${w} PUBLIC ${r} pelagrix_core ${ARGN})
  else()
    # No windows yet: nothing of the folder reaches the program.
    add_library(${w} INTERFACE)
    target_link_libraries(${w} INTERFACE pelagrix_core ${ARGN})
  endif()
endfunction()

# Copies every file of QUELLE into ZIEL unless a file of that name is already there.
file(MAKE_DIRECTORY "${ZIEL}")
file(GLOB dateien "${QUELLE}/*")
foreach(f ${dateien})
  get_filename_component(name "${f}" NAME)
  if(NOT EXISTS "${ZIEL}/${name}")
    file(COPY "${f}" DESTINATION "${ZIEL}")
  endif()
endforeach()

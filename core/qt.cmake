# The Qt part of the foundations: frame, messages, dialogs, settings, protocol, data files.
file(GLOB PELAGRIX_CORE_QT CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
list(FILTER PELAGRIX_CORE_QT EXCLUDE REGEX "/(modAllgemein|modFormat|modTastenfilter|modProtokollsatz)\\.(h|cpp)$")
add_library(pelagrix_core STATIC ${PELAGRIX_CORE_QT})
target_link_libraries(pelagrix_core PUBLIC pelagrix_allgemein Qt6::Core Qt6::Gui Qt6::Widgets Qt6::PrintSupport)
# Only the picture export writes SVG: private, so the other targets compile as before.
target_link_libraries(pelagrix_core PRIVATE Qt6::Svg)

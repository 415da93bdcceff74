# The pictures the programs show, compiled into `target` under :/icons:
# every picture of this folder, so a new one needs no list of its own, and
# the programs' own icons from packaging/icons.
function(add_program_pictures target)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  file(GLOB pictures CONFIGURE_DEPENDS ${here}/*.svg ${here}/*.png ${here}/*.xpm)
  qt_add_resources(${target} toolbar_pictures PREFIX /icons BASE ${here} FILES ${pictures})
  set(icons ${PROJECT_SOURCE_DIR}/packaging/icons)
  qt_add_resources(${target} program_icons PREFIX /icons BASE ${icons} FILES ${icons}/quadrivo.svg
                   ${icons}/dipanero.svg)
endfunction()

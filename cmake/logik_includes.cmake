cmake_minimum_required(VERSION 3.22)
# Fails when a source of the logic library includes a Qt Widgets header or a
# header of the widget library: the logic must build and test without them.
# Called by CTest with LOGIK (the logic library's files), WIDGETS (the widget
# library's files), QT_WIDGETS_DIR (Qt's QtWidgets header folder) and ROOT.

# Without Qt's header names a bare <QWidget> would pass unseen: no folder is
# a failure, not a pass.
set(qt_widgets_header)
foreach(ordner ${QT_WIDGETS_DIR})
  file(GLOB namen RELATIVE "${ordner}" "${ordner}/*")
  list(APPEND qt_widgets_header ${namen})
endforeach()
if(NOT qt_widgets_header)
  message(FATAL_ERROR "Qt's Widgets header folder was not found or is empty "
                      "(QT_WIDGETS_DIR \"${QT_WIDGETS_DIR}\"): the logic library's includes cannot be checked")
endif()

set(verboten)
foreach(datei ${WIDGETS})
  if(datei MATCHES "\\.h$")
    file(RELATIVE_PATH pfad "${ROOT}/src" "${ROOT}/${datei}")
    list(APPEND verboten "${pfad}")
  endif()
endforeach()

set(fehler "")
foreach(datei ${LOGIK})
  get_filename_component(ordner "${ROOT}/${datei}" DIRECTORY)
  file(STRINGS "${ROOT}/${datei}" zeilen REGEX "^[ \t]*#[ \t]*include")
  foreach(zeile ${zeilen})
    if(NOT zeile MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
      continue()
    endif()
    set(ziel "${CMAKE_MATCH_2}")
    # The compiler looks for a quoted include first beside the including
    # file: "../platform/guard.h" from solver/ is platform/guard.h.
    set(pfad "${ziel}")
    if(CMAKE_MATCH_1 STREQUAL "\"")
      cmake_path(ABSOLUTE_PATH ziel BASE_DIRECTORY "${ordner}" NORMALIZE OUTPUT_VARIABLE daneben)
      if(EXISTS "${daneben}" AND NOT IS_DIRECTORY "${daneben}")
        file(RELATIVE_PATH pfad "${ROOT}/src" "${daneben}")
      endif()
    endif()
    set(grund "")
    if(ziel MATCHES "^QtWidgets/")
      set(grund "a Qt Widgets header")
    elseif(NOT ziel MATCHES "/" AND ziel IN_LIST qt_widgets_header)
      set(grund "a Qt Widgets header")
    elseif(pfad MATCHES "^(platform|widgets|app)/")
      set(grund "a header of ${CMAKE_MATCH_1}/")
    elseif(pfad IN_LIST verboten)
      set(grund "a header of the widget library")
    endif()
    if(grund)
      string(APPEND fehler "  ${datei}: #include ${ziel} (${grund})\n")
    endif()
  endforeach()
endforeach()

if(fehler)
  message(FATAL_ERROR "The logic library includes what only the windows may:\n${fehler}")
endif()
list(LENGTH LOGIK anzahl)
message(STATUS "${anzahl} files of the logic library include no widget header")

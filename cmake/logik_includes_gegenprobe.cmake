cmake_minimum_required(VERSION 3.22)
# Runs logik_includes.cmake on planted files, so that a check that lets
# everything pass fails here. Called by CTest with SKRIPT (the check) and
# ARBEIT (a scratch folder, emptied first).

file(REMOVE_RECURSE "${ARBEIT}")
set(qt "${ARBEIT}/qt/QtWidgets")
file(WRITE "${qt}/QWidget" "")
file(WRITE "${qt}/QLabel" "")
file(MAKE_DIRECTORY "${ARBEIT}/leer")
set(wurzel "${ARBEIT}/baum")
file(WRITE "${wurzel}/src/platform/guard.h" "")
file(WRITE "${wurzel}/src/converter/fenster.h" "")
file(WRITE "${wurzel}/src/core/konstanten.h" "")
file(WRITE "${wurzel}/src/solver/relativ.cpp" "#include \"../platform/guard.h\"\n")
file(WRITE "${wurzel}/src/solver/qt.cpp" "#include <QWidget>\n")
file(WRITE "${wurzel}/src/solver/qt_ordner.cpp" "#include <QtWidgets/QLabel>\n")
file(WRITE "${wurzel}/src/converter/nebenan.cpp" "#include \"fenster.h\"\n")
file(WRITE "${wurzel}/src/solver/sauber.cpp"
     "#include \"../core/konstanten.h\"\n#include \"core/konstanten.h\"\n#include <QString>\n")
set(widgets "src/platform/guard.h;src/converter/fenster.h")

# Runs the check; sets ergebnis and ausgabe.
function(teste logik qt_ordner)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DLOGIK=${logik}" "-DWIDGETS=${widgets}"
                          "-DQT_WIDGETS_DIR=${qt_ordner}" "-DROOT=${wurzel}" -P "${SKRIPT}"
                  RESULT_VARIABLE ergebnis OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(ergebnis "${ergebnis}" PARENT_SCOPE)
  set(ausgabe "${out}${err}" PARENT_SCOPE)
endfunction()

set(fehler "")

teste("src/solver/sauber.cpp" "${qt}")
if(NOT ergebnis EQUAL 0)
  string(APPEND fehler "rejected a clean file:\n${ausgabe}\n")
endif()

teste("src/solver/relativ.cpp;src/solver/qt.cpp;src/solver/qt_ordner.cpp;src/converter/nebenan.cpp;src/solver/sauber.cpp"
       "${qt}")
if(ergebnis EQUAL 0)
  string(APPEND fehler "passed the planted includes\n")
endif()
foreach(erwartet "relativ.cpp: #include ../platform/guard.h (a header of platform/)"
                 "qt.cpp: #include QWidget (a Qt Widgets header)"
                 "qt_ordner.cpp: #include QtWidgets/QLabel (a Qt Widgets header)"
                 "nebenan.cpp: #include fenster.h (a header of the widget library)")
  string(FIND "${ausgabe}" "${erwartet}" stelle)
  if(stelle EQUAL -1)
    string(APPEND fehler "did not report \"${erwartet}\"\n")
  endif()
endforeach()
if(ausgabe MATCHES "sauber")
  string(APPEND fehler "reported the clean file\n")
endif()

foreach(qt_ordner "" "${ARBEIT}/leer" "${ARBEIT}/fehlt")
  teste("src/solver/sauber.cpp" "${qt_ordner}")
  if(ergebnis EQUAL 0 OR NOT ausgabe MATCHES "Widgets header folder was not found")
    string(APPEND fehler "took the Qt Widgets folder \"${qt_ordner}\":\n${ausgabe}\n")
  endif()
endforeach()

if(fehler)
  message(FATAL_ERROR "The logic library's include check\n${fehler}")
endif()

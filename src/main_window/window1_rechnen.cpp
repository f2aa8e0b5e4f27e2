// The two triangle solvers and the formula cross-check on the main window:
// the window is the solvers' view of the triangle.
#include "main_window/window1.h"
#include "solver/allgemeines_dreieck.h"
#include "solver/formelpruefung.h"
#include "solver/rechtwinkliges_dreieck.h"

void Window1::BerechneAllgemeinesDreieck()
{
    ::BerechneAllgemeinesDreieck(*this);
}

void Window1::BerechneRechtwinkligesDreieck()
{
    ::BerechneRechtwinkligesDreieck(*this);
}

bool Window1::ValidiereAlleFormeln()
{
    return ::ValidiereAlleFormeln(*this, Pi);
}

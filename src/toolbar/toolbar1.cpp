#include "toolbar/toolbar1.h"

Toolbar1::Toolbar1(QWidget* parent) : QToolBar(parent) {}

#include "platform/text_field.h"

#include <QKeyEvent>

TextField::TextField(QWidget* parent) : QLineEdit(parent) {}

QString TextField::keyText(const QKeyEvent&) { return {}; }

void TextField::keyPressEvent(QKeyEvent* event) { QLineEdit::keyPressEvent(event); }

bool TextField::event(QEvent* event) { return QLineEdit::event(event); }

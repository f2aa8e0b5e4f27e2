#include "widgets/zorv_splitter.h"

Zorv_Splitter::Zorv_Splitter(QWidget* parent) : QWidget(parent) {}

void Zorv_Splitter::AddControlBefore(QWidget* control, int minimum)
{
    m_before.append(control);
    MinBefore = qMax(MinBefore, minimum);
}

void Zorv_Splitter::AddControlAfter(QWidget* control, int minimum)
{
    m_after.append(control);
    MinAfter = qMax(MinAfter, minimum);
}

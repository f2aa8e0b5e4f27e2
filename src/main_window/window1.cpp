#include "main_window/window1.h"

#include <QApplication>
#include <QCloseEvent>

class Verankerung {};

Window1::Window1(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Window1"));
    Layout();
    CreateControls();
}

Window1::~Window1() = default;

Window1& Window1::instance()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<Window1*>(w))
            return *window;
    return *new Window1;
}

void Window1::Layout()
{
    m_inhalt = new QWidget(this);
    setCentralWidget(m_inhalt);
}

void Window1::CreateControls() { _CreateControls0(); }

void Window1::_CreateControls0()
{
    TextArea1 = new TextArea(m_inhalt);
    Canvas1 = new Canvas(m_inhalt);
    Zorv_Splitter1 = new Zorv_Splitter(m_inhalt);
    Toolbar11 = new Toolbar1(this);
    CheckBoxRechtwinklig = new QCheckBox(m_inhalt);
    PopupMenuWinkelGamma = new QComboBox(m_inhalt);
    PopupMenuWinkelBeta = new QComboBox(m_inhalt);
    PopupMenuWinkelAlpha = new QComboBox(m_inhalt);
    TextFieldSeiteA = new TextField(m_inhalt);
    TextFieldSeiteB = new TextField(m_inhalt);
    TextFieldSeiteC = new TextField(m_inhalt);
    TextFieldWinkelAlpha = new TextField(m_inhalt);
    TextFieldWinkelBeta = new TextField(m_inhalt);
    TextFieldWinkelGamma = new TextField(m_inhalt);
    Separator1 = new QFrame(m_inhalt);
    m_rechenweg = std::make_unique<TextAreaSink>(*TextArea1);
}

bool Window1::TextArea1_MouseWheel(TextArea*, int, int, int, int) { return false; }
void Window1::Zorv_Splitter1_Opening(Zorv_Splitter*) {}
void Window1::Toolbar11_Pressed(Toolbar1*, QAction*) {}
void Window1::Toolbar11_MenuItemSelected(Toolbar1*, QAction*, QAction*) {}
void Window1::Toolbar11_Opening(Toolbar1*) {}
void Window1::Event_Closing() {}
void Window1::Event_Opening() {}
void Window1::Leeren() {}

TextField* Window1::feld(Feld f) const
{
    switch (f) {
    case Feld::SeiteA: return TextFieldSeiteA;
    case Feld::SeiteB: return TextFieldSeiteB;
    case Feld::SeiteC: return TextFieldSeiteC;
    case Feld::Alpha: return TextFieldWinkelAlpha;
    case Feld::Beta: return TextFieldWinkelBeta;
    case Feld::Gamma: return TextFieldWinkelGamma;
    }
    return nullptr;
}

QComboBox* Window1::popup(Feld winkel) const
{
    switch (winkel) {
    case Feld::Alpha: return PopupMenuWinkelAlpha;
    case Feld::Beta: return PopupMenuWinkelBeta;
    case Feld::Gamma: return PopupMenuWinkelGamma;
    default: return nullptr;
    }
}

QString Window1::text(Feld f) const { return feld(f)->text(); }
void Window1::setText(Feld f, const QString& text) { feld(f)->setText(text); }
QString Window1::einheit(Feld winkel) const
{
    QComboBox* p = popup(winkel);
    return p ? p->currentText() : QString();
}
TextSink& Window1::rechenweg() { return *m_rechenweg; }
bool Window1::rechtwinklig() const { return CheckBoxRechtwinklig->isChecked(); }
void Window1::nachErfolgreicherBerechnung()
{
    Canvas1->update();
    ÜberprüfeUndDeaktiviereLeereFelder(false);
}
void Window1::zwischenDurchlauf()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Window1::showEvent(QShowEvent* event) { QMainWindow::showEvent(event); }
void Window1::closeEvent(QCloseEvent* event) { QMainWindow::closeEvent(event); }
void Window1::resizeEvent(QResizeEvent* event) { QMainWindow::resizeEvent(event); }
bool Window1::IsEventImplemented(const QString&) const { return false; }

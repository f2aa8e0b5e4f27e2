// One key typed into one of the main window's six input fields: the side
// fields' filter and the angle fields' typing aid, through the real window
// and its fields, Return's calculation included.
// Input: a settings line (field "0" to "5" in the order a, b, c, alpha,
// beta, gamma; the caret's position; "1" for right-angled mode; the
// modifiers held: none, Ctrl+Alt, Meta, Shift; "1" to commit the character
// through an input method instead of a key), six lines with the field texts,
// then the key ("\b" Backspace, "\r" Return, else the key's character).
#include "fuzz_eingabe.h"
#include "main_window/window1.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <memory>

namespace {

Window1* fenster = nullptr;

std::unique_ptr<QKeyEvent> tastenereignis(const QString& taste, Qt::KeyboardModifiers mods)
{
    if (taste == QStringLiteral("\b"))
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Backspace, mods);
    if (taste == QStringLiteral("\r") || taste == QStringLiteral("\n"))
        return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Return, mods, QStringLiteral("\r"));
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_unknown, mods, taste);
}

// Modifiers that leave a key's text to the field: none of them makes the key
// a command, so the field's filter decides as for a plain key.
const Qt::KeyboardModifiers Modifikatoren[] = {Qt::NoModifier, Qt::ControlModifier | Qt::AltModifier,
                                               Qt::MetaModifier, Qt::ShiftModifier};

qsizetype anzahl(const QString& text, QChar zeichen)
{
    return text.count(zeichen);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Both live until the process ends: a QApplication destroyed by the exit
    // handlers would outlive parts of Qt it still uses.
    static QApplication* app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    fenster = new Window1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzEingabe eingabe(data, size);
    const QString einstellungen = eingabe.zeile();
    const Feld feld = AlleFelder[std::size_t(Wahl(einstellungen, 0, 6))];
    const bool rechtwinklig = Wahl(einstellungen, 2, 2) == 1;
    const Qt::KeyboardModifiers mods = Modifikatoren[Wahl(einstellungen, 3, 4)];
    const bool eingabemethode = Wahl(einstellungen, 4, 2) == 1;

    Window1& w = *fenster;
    if (w.CheckBoxRechtwinklig->isChecked() != rechtwinklig)
        w.CheckBoxRechtwinklig->setChecked(rechtwinklig);
    w.Leeren();
    if (rechtwinklig)
        w.ÜberprüfeUndDeaktiviereLeereFelder(false);
    for (const Feld f : AlleFelder) {
        const QString text = eingabe.zeile();
        // Right-angled mode keeps gamma's right angle.
        if (!(rechtwinklig && f == Feld::Gamma))
            w.feld(f)->setText(text);
    }
    TextField* const field = w.feld(feld);
    const QString vorher = field->text();
    field->setCursorPosition(Wahl(einstellungen, 1, 1 + int(vorher.size())));
    // A keyboard delivers one character a key; so does this input method.
    QString taste = eingabe.rest();
    if (taste.isEmpty())
        return 0;
    taste.truncate(taste[0].isHighSurrogate() && taste.size() > 1 ? 2 : 1);

    const auto ereignis = tastenereignis(taste, mods);
    if (eingabemethode && ereignis->key() == Qt::Key_unknown) {
        QInputMethodEvent commit;
        commit.setCommitString(taste);
        QApplication::sendEvent(field, &commit);
    } else {
        QApplication::sendEvent(field, ereignis.get());
    }

    const QString nachher = field->text();
    const QString kontext = QStringLiteral("[") + vorher + QStringLiteral("] + [") + taste
                          + QStringLiteral("] -> [") + nachher + QStringLiteral("]");
    FUZZ_PRÜFE(field->cursorPosition() >= 0 && field->cursorPosition() <= nachher.size(), kontext);
    if (ereignis->key() == Qt::Key_Return)
        return 0;

    const bool ziffer = taste.size() == 1 && taste[0] >= u'0' && taste[0] <= u'9';
    const bool durchgelassen = ziffer || taste == QStringLiteral(".") || taste == QStringLiteral("\b");
    const bool winkel = feld >= Feld::Alpha;
    // Everything else is swallowed; an angle field's space bar may append a mark.
    if (!durchgelassen && !(winkel && taste == QStringLiteral(" ")))
        FUZZ_PRÜFE(nachher == vorher, kontext);
    // Blanks are never typed in, and marks only appended by the aid.
    FUZZ_PRÜFE(anzahl(nachher, u' ') <= anzahl(vorher, u' '), kontext);
    if (!winkel) {
        for (const QChar mark : {QChar(u'°'), QChar(u'\''), QChar(u'"')})
            FUZZ_PRÜFE(anzahl(nachher, mark) <= anzahl(vorher, mark), kontext);
    }
    return 0;
}

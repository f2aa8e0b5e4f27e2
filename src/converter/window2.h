#pragma once
// The angle converter window: an angle text in one of ten units, the output
// unit, the converted value, the input unit's description and the report.
// Every change of the text or of a unit converts again.

#include "converter/umrechner_anzeige.h"
#include "core/konstanten.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>
#include <functional>
#include <memory>

class Verankerung;

class Window2 : public QWidget {
    Q_OBJECT
public:
    explicit Window2(QWidget* parent = nullptr);
    ~Window2() override;

    // The open converter window, or a new one when none is open. A window
    // made here deletes itself when the user closes it, so the next call
    // builds a fresh one.
    static Window2& instance();

    // Shows the window in front, restored if minimised; the first time it is
    // placed centred over `über` (it stays a window of its own).
    void Zeige(const QWidget* über);

    double Pi = StandardPi;
    // The main window's number of decimal places, asked for anew at every
    // number the report formats; handed in by the window that shows the
    // converter. Unset, the numbers get the default number of places.
    std::function<int()> DezimalstellenQuelle;

    // Construction.
    virtual void Layout();
    virtual void CreateControls();
    virtual void _CreateControls0();

    // Controls, looked up by name at each call; null when missing.
    virtual TextField* TextFieldEingabe();
    virtual TextField* TextFieldAusgabe();
    virtual TextArea* TextAreaAusgabe();
    virtual QComboBox* PopupMenuEingabe();
    virtual QComboBox* PopupMenuAusgabe();
    virtual QGroupBox* GroupBox1();
    virtual QLabel* Label1();

    // Control event handlers.
    virtual bool TextFieldEingabe_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldEingabe_TextChanged(TextField* field);
    virtual bool TextAreaAusgabe_MouseWheel(TextArea* area, int x, int y, int deltaX, int deltaY);
    virtual void PopupMenuEingabe_SelectionChanged(QComboBox* popup, int row);
    virtual void PopupMenuAusgabe_SelectionChanged(QComboBox* popup, int row);

    // Reads the angle text and both units and hands them to the conversion;
    // a missing unit, or any failure, becomes a message in the report area.
    virtual void Berechne();
    // The conversion report on this window's controls.
    virtual void BerechneUndZeige(const QString& eingabe, const QString& einheitEin,
                                  const QString& einheitAus, TextSink& ausgabeBereich);

    // This window as the conversion report writes to it.
    UmrechnerAnzeige& Anzeige();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Bericht;
    std::unique_ptr<Bericht> m_bericht;
    std::unique_ptr<Verankerung> m_verankerung;
    bool m_platziert = false;
};

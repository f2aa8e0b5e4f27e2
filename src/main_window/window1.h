#pragma once
// The main window: the triangle's six input fields and their unit popups,
// the derivation text, the drawing area, the bar between them and the
// toolbar. It is the solvers' view of the triangle (RechnerKontext).

#include "core/konstanten.h"
#include "platform/canvas.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "solver/rechner_kontext.h"
#include "toolbar/toolbar1.h"
#include "toolbar/zufallswerte.h"
#include "triangle_view/ansicht_zustand.h"
#include "widgets/zorv_splitter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QMainWindow>
#include <array>
#include <memory>

class Graphics;
class Malspeicher;
class QPainter;
class Verankerung;

// The view state of the drawing (zoom, currentOffsetX/Y, Rotation, spiegeln
// and the drag state) is the window's own, held in its Ansicht base.
class Window1 : public QMainWindow, public RechnerKontext, public Ansicht {
    Q_OBJECT
public:
    explicit Window1(QWidget* parent = nullptr);
    ~Window1() override;

    // The one main window: an existing Window1, or a new one.
    static Window1& instance();

    // Window state (all public, plain fields).
    int Dezimalstellen = StandardDezimalstellen;
    double Pi = StandardPi;
    // prevSeiteA, prevSeiteB, prevSeiteC, prevAlpha, prevBeta, prevGamma in
    // the order of Feld: the solvers' memory of the last calculation.
    std::array<double, 6> prevWerte{};
    double& prevSeiteA() { return prevWerte[0]; }
    double& prevSeiteB() { return prevWerte[1]; }
    double& prevSeiteC() { return prevWerte[2]; }
    double& prevAlpha() { return prevWerte[3]; }
    double& prevBeta() { return prevWerte[4]; }
    double& prevGamma() { return prevWerte[5]; }
    int SchriftGroesse = 14;

    // Controls, in creation order.
    TextArea* TextArea1 = nullptr;
    Canvas* Canvas1 = nullptr;
    Zorv_Splitter* Zorv_Splitter1 = nullptr;
    Toolbar1* Toolbar11 = nullptr;
    QCheckBox* CheckBoxRechtwinklig = nullptr;
    QComboBox* PopupMenuWinkelGamma = nullptr;
    QComboBox* PopupMenuWinkelBeta = nullptr;
    QComboBox* PopupMenuWinkelAlpha = nullptr;
    TextField* TextFieldSeiteA = nullptr;
    TextField* TextFieldSeiteB = nullptr;
    TextField* TextFieldSeiteC = nullptr;
    TextField* TextFieldWinkelAlpha = nullptr;
    TextField* TextFieldWinkelBeta = nullptr;
    TextField* TextFieldWinkelGamma = nullptr;
    QFrame* Separator1 = nullptr;

    // The area that holds the controls (950 x 800 at least).
    QWidget* inhalt() const { return m_inhalt; }
    // What the paints of Canvas1 keep from one to the next. Only the tests
    // read it, to see which layer is kept.
    const Malspeicher& zeichenspeicher() const;

    // Construction.
    virtual void Layout();
    virtual void CreateControls();
    virtual void _CreateControls0();

    // Control event handlers.
    virtual bool TextArea1_MouseWheel(TextArea* area, int x, int y, int deltaX, int deltaY);
    virtual void Canvas1_Paint(Canvas* canvas, QPainter& g);
    virtual void Canvas1_Opening(Canvas* canvas);
    virtual bool Canvas1_MouseWheel(Canvas* canvas, int x, int y, int deltaX, int deltaY);
    virtual bool Canvas1_MouseDown(Canvas* canvas, int x, int y);
    virtual void Canvas1_MouseUp(Canvas* canvas, int x, int y);
    virtual void Canvas1_MouseDrag(Canvas* canvas, int x, int y);
    virtual void Canvas1_DoublePressed(Canvas* canvas, int x, int y);
    virtual void Zorv_Splitter1_Opening(Zorv_Splitter* splitter);
    virtual void Toolbar11_Pressed(Toolbar1* toolbar, QAction* item);
    virtual void Toolbar11_MenuItemSelected(Toolbar1* toolbar, QAction* item, QAction* entry);
    virtual void Toolbar11_Opening(Toolbar1* toolbar);
    virtual void CheckBoxRechtwinklig_ValueChanged(QCheckBox* checkBox);
    virtual void PopupMenuWinkelGamma_SelectionChanged(QComboBox* popup, int row);
    virtual void PopupMenuWinkelBeta_SelectionChanged(QComboBox* popup, int row);
    virtual void PopupMenuWinkelAlpha_SelectionChanged(QComboBox* popup, int row);
    virtual bool TextFieldSeiteA_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldSeiteA_TextChanged(TextField* field);
    virtual bool TextFieldSeiteB_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldSeiteB_TextChanged(TextField* field);
    virtual bool TextFieldSeiteC_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldSeiteC_TextChanged(TextField* field);
    virtual bool TextFieldWinkelAlpha_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldWinkelAlpha_TextChanged(TextField* field);
    virtual bool TextFieldWinkelBeta_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldWinkelBeta_TextChanged(TextField* field);
    virtual bool TextFieldWinkelGamma_KeyDown(TextField* field, const QString& key);
    virtual void TextFieldWinkelGamma_TextChanged(TextField* field);

    // Window event handlers.
    virtual void Event_Closing();
    virtual void Event_Opening();

    // Methods.
    virtual void Berechne();
    virtual void BerechneAllgemeinesDreieck();
    virtual void BerechneRechtwinkligesDreieck();
    virtual void Leeren();
    // Random example values for the current mode, drawn from Rnd.
    virtual void FülleZufälligeDreieckswerte();
    // Source of the random draws; tests replace it with scripted ones.
    Zufallsquelle Rnd = ::Rnd;
    // The toolbar's font-size item rebuilt for SchriftGroesse: its drop-down
    // menu with the current size checked, then its caption. Shared by the
    // toolbar's opening, its menu choices and Shift+wheel over the drawing.
    void ErneuereSchriftgrössenItem();
    virtual QString lolFake();
    virtual bool ValidiereAlleFormeln();
    virtual void ÜberprüfeUndDeaktiviereLeereFelder(bool alleAktivieren);

    // Forwarders to free functions of the logic, passing on the window's Pi
    // and decimal places where those take them. Kept on the window's public
    // interface; nothing in the program calls them. The solvers, the drawing
    // and the input logic call the free functions directly: they run on
    // RechnerKontext and Dreiecksbild, not on the window, so that their
    // tables need no window.
    virtual void DrawTextWithBackground(Graphics& g, const QString& text, double x, double y,
                                        const QColor& farbe);
    virtual double HoleEinheitsMax(const QString& einheit);
    virtual QString HoleWinkelEinheit(QComboBox* popup);
    virtual double KonvertiereGMSInEinheitMitLogging(const QString& text, const QString& einheit,
                                                     const QString& name);
    virtual double KonvertiereWinkelVonTextField(const QString& text, const QString& einheit);
    virtual double KonvertiereWinkelZuGon(const QString& text, const QString& einheit);
    virtual double KonvertiereWinkelZuTextField(double radiant, const QString& einheit);
    QString FormatiereMitDezimalstellen(double value, int dezimalstellen);
    // The credit text reversed by whole characters.
    QString lolStringRueckwaerts(const QString& text);

    // RechnerKontext
    QString text(Feld feld) const override;
    void setText(Feld feld, const QString& text) override;
    QString einheit(Feld winkel) const override;
    TextSink& rechenweg() override;
    double pi() const override { return Pi; }
    int dezimalstellen() const override { return Dezimalstellen; }
    std::array<double, 6>& prev() override { return prevWerte; }
    bool rechtwinklig() const override;
    bool validiereAlleFormeln() override { return ValidiereAlleFormeln(); }
    void nachErfolgreicherBerechnung() override;
    void zwischenDurchlauf() override;

    TextField* feld(Feld feld) const;
    QComboBox* popup(Feld winkel) const;

    // Value entry
    // The filters shared by the three side fields and by the three angle fields.
    bool SeitenfeldKeyDown(Feld seite, const QString& key);
    bool WinkelfeldKeyDown(TextField* field, Feld winkel, const QString& key);
    // Return in an input field: the focus to the next field of the cycle, then a calculation.
    void ReturnWeiter(Feld von);
    // A unit popup changed: its angle is discarded and the triangle recalculated.
    void EinheitGewechselt(Feld winkel);
    // True while a calculation runs: a nested Berechne returns at once.
    bool m_berechnetGerade = false;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which of its window events the window handles itself. Kept on its
    // interface; nothing in the program calls it.
    bool IsEventImplemented(const QString& name) const;

    QWidget* m_inhalt = nullptr;
    std::unique_ptr<TextAreaSink> m_rechenweg;
    std::unique_ptr<Verankerung> m_verankerung;
    std::unique_ptr<Malspeicher> m_zeichenspeicher;
    bool m_geöffnet = false;
};

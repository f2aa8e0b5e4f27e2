// The picture of the drawing area, recorded call by call.
#include "test_support.h"
#include "triangle_view/aufzeichnung.h"
#include "triangle_view/dreiecksbild.h"
#include "units/winkeleinheiten.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

constexpr double Pi = 3.14159265359;
const QString Abspann = QStringLiteral("(c) Quandel Trigonometrierechner");

Dreiecksbild Startbild(int* aufrufeLolFake = nullptr)
{
    Dreiecksbild b;
    b.seiteA = "3";
    b.seiteB = "4";
    b.seiteC = "5";
    b.alpha = "36.869897645844";
    b.beta = "53.130102354156";
    b.gamma = "90";
    b.einheitAlpha = b.einheitBeta = b.einheitGamma = "Grad";
    b.W = 950;
    b.H = 477;
    b.lolFake = [aufrufeLolFake] {
        if (aufrufeLolFake)
            ++*aufrufeLolFake;
        return Abspann;
    };
    return b;
}

// The set-up, then the background as one layer.
const char* const Wasserzeichenfolge = "SetAntiAliased SetAntiAliasMode SetFontSize DrawLayer";
// The layer: white over the whole canvas, then the watermark.
const char* const Hintergrundfolge =
    "SetDrawingColor FillRect SetDrawingColor SaveState Translate Rotate TextWidth TextHeight DrawText×76 "
    "RestoreState";

// The one layer of a paint, its drawing recorded.
const Aufzeichnung& Hintergrund(const Aufzeichnung& g)
{
    EXPECT_EQ(g.ebenen.size(), 1u);
    return g.ebenen.at(0);
}

const char* const Beschriftungsfolge =
    "SaveState Translate Rotate Translate SetAntiAliased SetAntiAliasMode TextWidth TextHeight "
    "SetPenSize SetDrawingColor FillRoundRectangle SetDrawingColor DrawRoundRectangle "
    "SetDrawingColor DrawText SetPenSize RestoreState";

// A full paint of the 3-4-5 triangle. It gives the watermark layer, a dashed box state with four
// lines, and a solid triangle state with three lines. Then come six label states, the state
// restores, the help text and the status line.
TEST(DreiecksbildRahmen, CompletePaintRunsTheLayersInOrderWithBalancedSaves)
{
    int lolFake = 0;
    Aufzeichnung g;
    MaleDreiecksbild(g, Startbild(&lolFake));

    QString erwartet = QString::fromUtf8(Wasserzeichenfolge)
                       + " SaveState Translate Rotate Translate SetDrawingColor SetLineDash DrawLine×4 "
                         "SetLineDash RestoreState SaveState Translate Rotate Translate SetPenSize "
                         "SetDrawingColor DrawLine×3 SetFontSize";
    // Each of the six labels (a, b, c, α, β, γ) repeats the same call pattern. Only the arguments
    // differ.
    for (int i = 0; i < 6; ++i)
        erwartet += " " + QString::fromUtf8(Beschriftungsfolge);
    erwartet += " RestoreState SetDrawingColor SetFontSize DrawText SetFontSize SetDrawingColor TextWidth "
                "TextHeight DrawText";
    // The last label's restore and the triangle state's run together.
    erwartet.replace("RestoreState RestoreState", "RestoreState×2");
    EXPECT_EQ(g.folge(), erwartet);
    const Aufzeichnung& ebene = Hintergrund(g);
    EXPECT_EQ(ebene.folge(), QString::fromUtf8(Hintergrundfolge));
    // The 9 saves are one in the layer, two for the box and triangle states, and six for the
    // labels. Restores must match them one for one.
    EXPECT_EQ(g.saves + ebene.saves, 9);
    EXPECT_EQ(g.restores + ebene.restores, 9);
    // Depth 2 means the labels are saved while the triangle state is still open. The layer's own
    // state reaches only depth 1.
    EXPECT_EQ(g.maxTiefe, 2);
    EXPECT_EQ(ebene.maxTiefe, 1);
    EXPECT_EQ(g.tiefe, 0);
    EXPECT_EQ(ebene.tiefe, 0);
    EXPECT_FALSE(g.restoreOhneSave || ebene.restoreOhneSave);
    // The credit text is fetched once per paint, even though it is drawn 76 times in the layer.
    EXPECT_EQ(lolFake, 1);

    // Set-up values, the layer over the whole canvas and in it the white
    // background over the whole canvas, drawn at the set-up's font size.
    EXPECT_EQ(g.aufrufe[0].args, std::vector<double>{1});
    EXPECT_EQ(g.aufrufe[1].args, std::vector<double>{2});
    EXPECT_EQ(g.aufrufe[2].args, std::vector<double>{14});
    EXPECT_EQ(g.aufrufe[3].args, (std::vector<double>{950, 477}));
    EXPECT_EQ(ebene.aufrufe[1].farbe, QColor(255, 255, 255, 255));
    EXPECT_EQ(ebene.aufrufe[1].args, (std::vector<double>{0, 0, 950, 477}));
    EXPECT_EQ(ebene.aufrufe[1].schrift, 14);
    // The help text and status line are drawn unturned, in the base state.
    EXPECT_EQ(g.aufrufe.back().tiefe, 0);
}

// Each of the three sides in turn is set to empty, zero, negative, non-numeric or "0.0". Every one
// of these cases must stop right after the watermark, with no state left saved. The credit text is
// still fetched exactly once.
TEST(DreiecksbildRahmen, SideNotPositiveEndsThePaintAfterTheWatermark)
{
    const char* seiten[] = {"", "0", "-3", "abc", "0.0"};
    for (int welche = 0; welche < 3; ++welche) {
        for (const char* text : seiten) {
            SCOPED_TRACE(std::to_string(welche) + " '" + text + "'");
            int lolFake = 0;
            Dreiecksbild b = Startbild(&lolFake);
            QString* felder[] = {&b.seiteA, &b.seiteB, &b.seiteC};
            *felder[welche] = QString::fromUtf8(text);
            Aufzeichnung g;
            MaleDreiecksbild(g, b);
            EXPECT_EQ(g.folge(), QString::fromUtf8(Wasserzeichenfolge));
            EXPECT_EQ(Hintergrund(g).folge(), QString::fromUtf8(Hintergrundfolge));
            EXPECT_EQ(g.tiefe, 0);
            EXPECT_EQ(lolFake, 1);
        }
    }
}

// The sides 1, 1, 10 break the triangle inequality, and the angles are empty. Even so, all six
// label boxes and all nine saves must appear.
TEST(DreiecksbildRahmen, ImpossibleSidesAndEmptyAnglesStillDrawEveryLayer)
{
    Dreiecksbild b = Startbild();
    b.seiteA = "1";
    b.seiteB = "1";
    b.seiteC = "10";
    b.alpha = b.beta = b.gamma = "";
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    EXPECT_EQ(g.nur("DrawRoundRectangle").size(), 6u);
    EXPECT_EQ(g.saves + Hintergrund(g).saves, 9);
    EXPECT_EQ(g.tiefe, 0);
}

// The tile points of the watermark's copies in the turned text frame.
std::vector<std::pair<double, double>> Kacheln(const Aufzeichnung& g)
{
    // Only copies at depth 1 with alpha 25 are counted, which are the turned watermark texts. Each
    // one's tile point is recovered by adding half its measured size. That size is taken as 0.5
    // font size per character by 1.25 font sizes. At font 14, n characters give w = 7n and h =
    // 17.5.
    std::vector<std::pair<double, double>> r;
    for (const Aufruf& a : Hintergrund(g).nur("DrawText")) {
        if (a.tiefe != 1 || a.farbe.alpha() != 25)
            continue;
        const double w = a.text.size() * a.schrift * 0.5;
        const double h = a.schrift * 1.25;
        r.emplace_back(a.args[0] + w * 0.5, a.args[1] + h * 0.5);
    }
    return r;
}

// At 950 by 477 there are ten rows, y = -477, -377, …, 423. Unshifted rows start at -950 and hold
// 8 copies, 270 apart. Shifted rows start at -815 and hold 7, because 1075 > 950. Six unshifted
// rows plus four shifted ones give 6·8 + 4·7 = 76.
TEST(DreiecksbildWasserzeichen, SeventySixCopiesAtDesignSizeWithShiftedRows)
{
    Aufzeichnung g;
    MaleDreiecksbild(g, Startbild());
    const auto kacheln = Kacheln(g);
    ASSERT_EQ(kacheln.size(), 76u);

    std::vector<std::pair<double, double>> erwartet;
    for (int y = -477; y <= 423; y += 100) {
        // y / 100 truncates toward zero. So -77 and 23 both give 0, and -377 gives -3, which is
        // shifted.
        const bool verschoben = (y / 100) % 2 != 0;
        for (int x = verschoben ? -815 : -950; x <= 950; x += 270)
            erwartet.emplace_back(x, y);
    }
    EXPECT_EQ(kacheln, erwartet);
    // The two rows nearest the centre line are both unshifted.
    EXPECT_EQ(std::count(kacheln.begin(), kacheln.end(), std::make_pair(-950.0, -77.0)), 1);
    EXPECT_EQ(std::count(kacheln.begin(), kacheln.end(), std::make_pair(-950.0, 23.0)), 1);

    const Aufzeichnung& ebene = Hintergrund(g);
    // The layer is rotated by 45° in radians about the canvas centre, (950 / 2, 477 / 2) = (475,
    // 238.5).
    EXPECT_EQ(ebene.nur("Rotate")[0].args[0], Pi / 180 * 45);
    EXPECT_EQ(ebene.nur("Translate")[0].args, (std::vector<double>{475, 238.5}));
    for (const Aufruf& a : ebene.nur("DrawText")) {
        if (a.tiefe == 1) {
            EXPECT_EQ(a.text, Abspann);
            EXPECT_EQ(a.farbe, QColor(0, 0, 0, 25));
            EXPECT_EQ(a.schrift, 14);
            EXPECT_EQ(a.args[2], 0);
        }
    }
}

TEST(DreiecksbildWasserzeichen, SmallAndEmptyCanvasesAndAnEmptyText)
{
    struct Fall {
        int W, H;
        std::vector<std::pair<double, double>> kacheln;
    };
    // Rows start at -H and stay below H. A shifted row starts at -W + 135, so it holds nothing
    // once -W + 135 > W.
    const Fall fälle[] = {
        {0, 0, {{0, 0}}},
        // Shifted rows of a canvas 67 wide or less hold nothing.
        {60, 100, {{-60, 0}}},
        // H a multiple of 100: the rows alternate throughout.
        {200, 200, {{-200, -200}, {70, -200}, {-65, -100}, {-200, 0}, {70, 0}, {-65, 100}, {-200, 200}, {70, 200}}},
    };
    for (const Fall& f : fälle) {
        SCOPED_TRACE(std::to_string(f.W) + "x" + std::to_string(f.H));
        Dreiecksbild b = Startbild();
        b.W = f.W;
        b.H = f.H;
        Aufzeichnung g;
        MaleDreiecksbild(g, b);
        EXPECT_EQ(Kacheln(g), f.kacheln);
    }

    // An empty credit text still gives all 76 copies. Each is drawn with empty text, so the tiling
    // does not depend on the text's width.
    Dreiecksbild b = Startbild();
    b.lolFake = [] { return QString(); };
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    int leer = 0;
    for (const Aufruf& a : Hintergrund(g).nur("DrawText"))
        leer += a.tiefe == 1 && a.text.isEmpty();
    EXPECT_EQ(leer, 76);
}

// Zoom, pan, rotation, mirroring and font size must not move the watermark. It lies in canvas
// space, outside the view transform.
TEST(DreiecksbildWasserzeichen, ViewStateAndFontSizeLeaveItWhereItWas)
{
    Aufzeichnung vorher;
    MaleDreiecksbild(vorher, Startbild());
    Dreiecksbild b = Startbild();
    b.ansicht.zoom = 2.1;
    b.ansicht.currentOffsetX = 40;
    b.ansicht.Rotation = 90;
    b.ansicht.spiegeln = true;
    b.SchriftGroesse = 30;
    Aufzeichnung nachher;
    MaleDreiecksbild(nachher, b);
    EXPECT_EQ(Kacheln(vorher), Kacheln(nachher));
}

// Every call of a recording with its arguments, text and colour.
QStringList Zeichnung(const Aufzeichnung& g)
{
    QStringList r;
    for (const Aufruf& a : g.aufrufe) {
        QString zeile = a.name + " " + a.text + " " + a.farbe.name(QColor::HexArgb);
        for (double v : a.args)
            zeile += " " + QString::number(v, 'g', 17);
        r << zeile;
    }
    return r;
}

// A context may show a kept layer again while the layer's size and key stay
// the same: they must change with everything that changes its drawing, and
// stay with what does not.
TEST(DreiecksbildWasserzeichen, TheLayerIsAskedForAnewExactlyWhenItsDrawingChanges)
{
    // `neu` holds whether the layer's drawing should differ from the start picture's. The
    // DrawLayer size and text must differ in exactly those cases.
    struct Fall {
        const char* was;
        std::function<void(Dreiecksbild&)> ändere;
        bool neu;
    };
    const Fall fälle[] = {
        {"view", [](Dreiecksbild& b) { b.ansicht.zoom = 2.1; b.ansicht.currentOffsetX = 40;
                                       b.ansicht.Rotation = 90; b.ansicht.spiegeln = true; }, false},
        {"labels", [](Dreiecksbild& b) { b.SchriftGroesse = 30; b.Dezimalstellen = 2; b.seiteA = "7"; }, false},
        {"no triangle", [](Dreiecksbild& b) { b.seiteB = ""; }, false},
        {"width", [](Dreiecksbild& b) { b.W = 951; }, true},
        {"height", [](Dreiecksbild& b) { b.H = 300; }, true},
        {"credit text", [](Dreiecksbild& b) { b.lolFake = [] { return QStringLiteral("(c)"); }; }, true},
        {"Pi", [](Dreiecksbild& b) { b.Pi = 3.14159; }, true},
    };
    Aufzeichnung vorher;
    MaleDreiecksbild(vorher, Startbild());
    // The DrawLayer call of the unchanged start picture is the reference that each case compares
    // against.
    const Aufruf ebeneVorher = vorher.nur("DrawLayer").at(0);
    for (const Fall& f : fälle) {
        SCOPED_TRACE(f.was);
        Dreiecksbild b = Startbild();
        f.ändere(b);
        Aufzeichnung nachher;
        MaleDreiecksbild(nachher, b);
        const Aufruf ebene = nachher.nur("DrawLayer").at(0);
        // The first check compares the layer's drawing itself. The second compares the size and
        // key carried by the DrawLayer call, which must change together with it.
        EXPECT_EQ(Zeichnung(Hintergrund(nachher)) != Zeichnung(Hintergrund(vorher)), f.neu);
        EXPECT_EQ(ebene.args != ebeneVorher.args || ebene.text != ebeneVorher.text, f.neu);
    }
}

// The tolerance is 0.005 because the expected coordinates below are rounded to two decimals.
void ErwartePunkt(QPointF ist, double x, double y)
{
    EXPECT_NEAR(ist.x(), x, 0.005);
    EXPECT_NEAR(ist.y(), y, 0.005);
}

// In the worked case, side a lies flat from B to C, 225.18 = 3 × 75.06 long. A stands 300.24 = 4 ×
// 75.06 above C. The box is centred at ((362.41 + 587.59) / 2, (88.38 + 388.62) / 2) = (475,
// 238.5). G is the centroid: (362.41 + 2 · 587.59) / 3 = 512.53.
TEST(DreiecksbildPlatzierung, WorkedTriangleMirroredAndSpecialBetas)
{
    const double beta = std::acos(3.0 / 5.0);
    Ansicht ansicht;
    Platzierung p = PlatziereDreieck(3, 4, 5, beta, 950, 477, ansicht, Pi);
    EXPECT_NEAR(p.s, 75.06, 1e-9);
    ErwartePunkt(p.B, 362.41, 388.62);
    ErwartePunkt(p.C, 587.59, 388.62);
    ErwartePunkt(p.A, 587.59, 88.38);
    ErwartePunkt(p.G, 512.53, 288.54);
    ErwartePunkt({p.xMin + p.offX, p.yMin + p.offY}, 362.41, 88.38);
    ErwartePunkt({p.xMax + p.offX, p.yMax + p.offY}, 587.59, 388.62);
    EXPECT_EQ(p.theta, 0);

    // Mirroring reflects x about 475. For example, G goes to 950 − 512.53 = 437.47, and the box's
    // corner stays at the same place.
    ansicht.spiegeln = true;
    p = PlatziereDreieck(3, 4, 5, beta, 950, 477, ansicht, Pi);
    ErwartePunkt(p.B, 587.59, 388.62);
    ErwartePunkt(p.C, 362.41, 388.62);
    ErwartePunkt(p.A, 362.41, 88.38);
    ErwartePunkt(p.G, 437.47, 288.54);
    ErwartePunkt({p.xMin + p.offX, p.yMin + p.offY}, 362.41, 88.38);

    // Empty beta: A on the base line, which lies at the canvas's middle.
    ansicht = {};
    // A beta of 0 puts A c·s to the right of B on the base line. The box then has no height, so
    // yMin equals yMax.
    p = PlatziereDreieck(3, 4, 5, 0, 950, 477, ansicht, Pi);
    EXPECT_EQ(p.A.y(), p.B.y());
    EXPECT_EQ(p.B.y(), 238.5);
    EXPECT_NEAR(p.A.x() - p.B.x(), 5 * p.s, 1e-9);
    EXPECT_EQ(p.yMin, p.yMax);

    // 100 gon: a right angle at B, A straight above it.
    p = PlatziereDreieck(3, 4, 5, Pi * 100 / 200, 950, 477, ansicht, Pi);
    EXPECT_NEAR(p.A.x(), p.B.x(), 1e-9);
    EXPECT_LT(p.A.y(), p.B.y());

    // 180 degrees: A on the base line, c to the left of B.
    p = PlatziereDreieck(3, 4, 5, Pi * 180 / 180, 950, 477, ansicht, Pi);
    EXPECT_NEAR(p.A.y(), p.B.y(), 1e-9);
    EXPECT_NEAR(p.B.x() - p.A.x(), 5 * p.s, 1e-9);

    // The smaller side exactly 60: every vertex on the centre.
    p = PlatziereDreieck(3, 4, 5, beta, 200, 60, ansicht, Pi);
    EXPECT_EQ(p.s, 0);
    for (QPointF v : {p.A, p.B, p.C})
        ErwartePunkt(v, 100, 30);
}

// The pan offsets move the box centre away from (475, 238.5). The rotation in degrees appears in
// theta as radians.
TEST(DreiecksbildPlatzierung, PanZoomAndRotationAboutTheCentroid)
{
    const double beta = std::acos(3.0 / 5.0);
    Ansicht ansicht;
    ansicht.currentOffsetX = 40;
    ansicht.currentOffsetY = -20;
    ansicht.zoom = 1.8;
    ansicht.Rotation = 90;
    const Platzierung p = PlatziereDreieck(3, 4, 5, beta, 950, 477, ansicht, Pi);
    EXPECT_NEAR((p.xMin + p.xMax) * 0.5 + p.offX, 475 + 40, 1e-9);
    EXPECT_NEAR((p.yMin + p.yMax) * 0.5 + p.offY, 238.5 - 20, 1e-9);
    EXPECT_NEAR(p.s, 150.12, 1e-9);
    EXPECT_EQ(p.theta, Pi / 180 * 90);
    // A larger b shrinks the figure without changing its shape.
    const Platzierung q = PlatziereDreieck(3, 10, 5, beta, 950, 477, ansicht, Pi);
    EXPECT_NEAR(q.s, p.s / 2, 1e-9);

    // Below 60 the scale turns negative: the figure stands on its head.
    const Platzierung k = PlatziereDreieck(3, 4, 5, beta, 200, 40, {}, Pi);
    EXPECT_LT(k.s, 0);
    EXPECT_GT(k.A.y(), k.B.y());
}

// The first four lines are the dashed box (top, bottom, left, right), grey, pen 1, at depth 1.
// Then come the sides BC, CA and AB in black with pen 1.5. The dash is set to 6, 3 and then
// cleared.
TEST(DreiecksbildDreieck, DashedBoxThenSolidTriangleInsideTheViewTransform)
{
    Dreiecksbild b = Startbild();
    b.ansicht.Rotation = 90;
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    const Platzierung p =
        PlatziereDreieck(3, 4, 5, KonvertiereWinkelVonTextField(b.beta, "Grad", Pi), 950, 477, b.ansicht, Pi);
    const auto linien = g.nur("DrawLine");
    ASSERT_EQ(linien.size(), 7u);
    const double l = p.xMin + p.offX, r = p.xMax + p.offX, o = p.yMin + p.offY, u = p.yMax + p.offY;
    const std::vector<std::vector<double>> rahmen = {{l, o, r, o}, {l, u, r, u}, {l, o, l, u}, {r, o, r, u}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(linien[i].args, rahmen[i]);
        EXPECT_EQ(linien[i].farbe, QColor(128, 128, 128));
        EXPECT_EQ(linien[i].stift, 1);
        EXPECT_EQ(linien[i].tiefe, 1);
    }
    const std::vector<std::vector<double>> seiten = {{p.B.x(), p.B.y(), p.C.x(), p.C.y()},
                                                     {p.C.x(), p.C.y(), p.A.x(), p.A.y()},
                                                     {p.A.x(), p.A.y(), p.B.x(), p.B.y()}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(linien[4 + i].args, seiten[i]);
        EXPECT_EQ(linien[4 + i].farbe, QColor(0, 0, 0));
        EXPECT_EQ(linien[4 + i].stift, 1.5);
    }
    const auto striche = g.nur("SetLineDash");
    EXPECT_EQ(striche[0].args, (std::vector<double>{6, 3}));
    EXPECT_TRUE(striche[1].args.empty());
    // Both states turn about G: translate, rotate by theta, translate back.
    const auto verschiebungen = g.nur("Translate");
    EXPECT_EQ(verschiebungen[0].args, (std::vector<double>{p.G.x(), p.G.y()}));
    EXPECT_EQ(verschiebungen[1].args, (std::vector<double>{-p.G.x(), -p.G.y()}));
    EXPECT_EQ(g.nur("Rotate")[0].args[0], Pi / 180 * 90);
    EXPECT_EQ(g.nur("Rotate")[1].args[0], Pi / 180 * 90);
}

// The six label texts of one paint, in drawing order.
QStringList Beschriftungen(const Dreiecksbild& b)
{
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    QStringList texte;
    for (const Aufruf& a : g.nur("DrawText"))
        if (a.tiefe == 2)
            texte << a.text;
    return texte;
}

TEST(DreiecksbildBeschriftung, TextsWithDecimalsUnitsAndGrouping)
{
    // At the start picture's settings, 36.869897645844 shows as 36.8699 and 90 shows as 90, so
    // trailing zeros are dropped.
    EXPECT_EQ(Beschriftungen(Startbild()),
              (QStringList{"a = 3", "b = 4", "c = 5", "α = 36.8699 °", "β = 53.1301 °", "γ = 90 °"}));

    struct Fall {
        const char* einheit;
        const char* alpha;
        const char* erwartet;
    };
    // Each unit name maps to its own suffix. An unknown or empty unit leaves only the space. Only
    // the leading number of "30°15'" is used, an empty field counts as 0, and -12.34567 rounds to
    // -12.3457.
    const Fall fälle[] = {
        {"Grad", "30", "α = 30 °"},
        {"Gon", "30", "α = 30 gon"},
        {"Radiant", "30", "α = 30 rad"},
        {"Umdrehung", "30", "α = 30 U"},
        {"Bogenminute", "30", "α = 30 '"},
        {"Bogensekunde", "30", "α = 30 ''"},
        {"NATO Mil", "30", "α = 30 mil NATO"},
        {"Sowjetischer Mil", "30", "α = 30 mil"},
        {"Furlong", "30", "α = 30 "},
        {"", "30", "α = 30 "},
        {"Grad", "30°15'", "α = 30 °"},
        {"Grad", "", "α = 0 °"},
        {"Grad", "-12.34567", "α = -12.3457 °"},
    };
    for (const Fall& f : fälle) {
        Dreiecksbild b = Startbild();
        b.einheitAlpha = QString::fromUtf8(f.einheit);
        b.alpha = QString::fromUtf8(f.alpha);
        EXPECT_EQ(Beschriftungen(b)[3], QString::fromUtf8(f.erwartet)) << f.einheit << " " << f.alpha;
    }

    Dreiecksbild b = Startbild();
    // With 2 decimals, the integer part is grouped in threes with apostrophes. The empty beta
    // shows as 0.
    b.seiteA = "1234567.891";
    b.beta = "";
    b.Dezimalstellen = 2;
    const QStringList texte = Beschriftungen(b);
    EXPECT_EQ(texte[0], "a = 1'234'567.89");
    EXPECT_EQ(texte[4], "β = 0 °");
}

// Each label is translated to its anchor, rotated by −theta, and translated back, so the text
// stays upright while the triangle turns. The anchors depend on vertex positions and midpoints.
// The fill and border colours are fixed per label, in the order a, b, c, α, β, γ.
TEST(DreiecksbildBeschriftung, AnchorsTurnBackAndBoxColoursFollowTheFields)
{
    Dreiecksbild b = Startbild();
    b.ansicht.Rotation = 90;
    b.SchriftGroesse = 20;
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    const Platzierung p =
        PlatziereDreieck(3, 4, 5, KonvertiereWinkelVonTextField(b.beta, "Grad", Pi), 950, 477, b.ansicht, Pi);

    const std::vector<QPointF> anker = {{(p.B.x() + p.C.x()) * 0.5, p.B.y() + 20},
                                        {(p.C.x() + p.A.x()) * 0.5, (p.C.y() + p.A.y()) * 0.5},
                                        {(p.B.x() + p.A.x()) * 0.5, (p.B.y() + p.A.y()) * 0.5},
                                        {p.A.x() - 30, p.A.y() - 10},
                                        {p.B.x() - 30, p.B.y() + 20},
                                        {p.C.x() + 10, p.C.y() + 20}};
    const QColor füllung[] = {{255, 204, 153, 195}, {192, 255, 192, 195}, {255, 204, 204, 195},
                              {255, 250, 205, 195}, {224, 255, 255, 195}, {221, 160, 221, 195}};
    const QColor rand[] = {{204, 163, 122}, {153, 204, 153}, {204, 163, 163},
                           {204, 200, 164}, {179, 204, 204}, {176, 128, 176}};

    std::vector<Aufruf> drehungen, verschiebungen;
    for (const Aufruf& a : g.aufrufe) {
        if (a.tiefe == 2 && a.name == "Rotate")
            drehungen.push_back(a);
        if (a.tiefe == 2 && a.name == "Translate")
            verschiebungen.push_back(a);
    }
    const auto füllungen = g.nur("FillRoundRectangle");
    const auto ränder = g.nur("DrawRoundRectangle");
    const auto texte = g.nur("DrawText");
    ASSERT_EQ(füllungen.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(verschiebungen[2 * i].args, (std::vector<double>{anker[i].x(), anker[i].y()}));
        EXPECT_EQ(verschiebungen[2 * i + 1].args, (std::vector<double>{-anker[i].x(), -anker[i].y()}));
        EXPECT_EQ(drehungen[i].args[0], (Pi / -180) * 90);
        EXPECT_EQ(füllungen[i].farbe, füllung[i]);
        EXPECT_EQ(ränder[i].farbe, rand[i]);
        EXPECT_EQ(ränder[i].stift, 3);
        EXPECT_EQ(füllungen[i].schrift, 20);
        // The box centred on the anchor, w + 10 by h + 10.
        const QString text = texte[i].text;
        // At font 20 a character measures 10 wide and the text 25 high. The box grows by 5 on each
        // side, and the corner radii are 10.
        const double w = text.size() * 10.0, h = 25;
        EXPECT_EQ(füllungen[i].args,
                  (std::vector<double>{anker[i].x() - w * 0.5 - 5, anker[i].y() - h * 0.5 - 5, w + 10, h + 10, 10, 10}));
        EXPECT_EQ(ränder[i].args, füllungen[i].args);
    }
}

TEST(DreiecksbildBeschriftung, DrawTextWithBackgroundGeometryAndItsEmptyText)
{
    Aufzeichnung g;
    // The font size is set before the call list is cleared. The font state then stays at 14, but
    // only the function's own calls are recorded.
    g.SetFontSize(14);
    g.aufrufe.clear();
    // The colour's own transparency is ignored.
    DrawTextWithBackground(g, "ab", 100, 50, Farbe(10, 20, 30, 100));
    EXPECT_EQ(g.folge(), "SetAntiAliased SetAntiAliasMode TextWidth TextHeight SetPenSize SetDrawingColor "
                         "FillRoundRectangle SetDrawingColor DrawRoundRectangle SetDrawingColor DrawText SetPenSize");
    const auto fill = g.nur("FillRoundRectangle")[0];
    // For "ab" at 14, w = 14 and h = 17.5. So x = 100 − 7 − 5 = 88, y = 50 − 8.75 − 5 = 36.25, and
    // the box is 24 by 27.5.
    EXPECT_EQ(fill.args, (std::vector<double>{88, 36.25, 24, 27.5, 10, 10}));
    EXPECT_EQ(fill.farbe, QColor(10, 20, 30, 195));
    // The border is each channel of the colour times 0.8, fully opaque: 10, 20, 30 become 8, 16,
    // 24.
    EXPECT_EQ(g.nur("DrawRoundRectangle")[0].farbe, QColor(8, 16, 24, 255));
    const auto text = g.nur("DrawText")[0];
    // The text x is 93 = 100 − 14 / 2. The text y is 54.375 = 50 + 17.5 / 4.
    EXPECT_EQ(text.args, (std::vector<double>{93, 54.375, 0, 0}));
    EXPECT_EQ(text.farbe, QColor(0, 0, 0, 255));
    EXPECT_EQ(g.aufrufe.back().stift, 1);

    Aufzeichnung leer;
    leer.SetPenSize(7);
    leer.aufrufe.clear();
    // Empty text stops after the anti-alias calls. Nothing is drawn, and the earlier pen size of 7
    // stays as it was.
    DrawTextWithBackground(leer, "", 100, 50, Farbe(10, 20, 30));
    EXPECT_EQ(leer.folge(), "SetAntiAliased SetAntiAliasMode");
    EXPECT_EQ(leer.aufrufe.back().stift, 7);
}

TEST(DreiecksbildHilfe, HelpTextAndStatusLineTextsAndPlaces)
{
    EXPECT_EQ(Hilfetext(), QString::fromUtf8("\n Mausrad: Zoom\n Linksklick: Ziehen zum Verschieben\n"
                                             " Rechtsklick: Ziehen zum Rotieren\n Doppelklick: Spiegeln\n"
                                             " Shift + Mausrad: Schriftgröße ändern\n"
                                             " ctrl + Doppelklick: Position und Rotation zurücksetzen"));
    struct Fall {
        double x, y, r;
        const char* text;
    };
    // Values are formatted with two decimals: 0.005 shows as 0.01, and -0.001 shows as 0.00
    // without a sign.
    const Fall fälle[] = {
        {0, 0, 0, "X: 0.00, Y: 0.00, Rotation: 0.00°"},
        {-12, 40, -90, "X: -12.00, Y: 40.00, Rotation: -90.00°"},
        {123456, -7, 359, "X: 123456.00, Y: -7.00, Rotation: 359.00°"},
        {0.005, -0.001, 1.234, "X: 0.01, Y: 0.00, Rotation: 1.23°"},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(Statuszeile(f.x, f.y, f.r), QString::fromUtf8(f.text));

    Dreiecksbild b = Startbild();
    b.SchriftGroesse = 30;
    b.ansicht.currentOffsetX = -5;
    Aufzeichnung g;
    MaleDreiecksbild(g, b);
    const auto texte = g.nur("DrawText");
    const Aufruf hilfe = texte[texte.size() - 2];
    const Aufruf status = texte.back();
    EXPECT_EQ(hilfe.text, Hilfetext());
    EXPECT_EQ(hilfe.args, (std::vector<double>{10, 10, 0, 0}));
    EXPECT_EQ(hilfe.farbe, QColor(128, 128, 128));
    EXPECT_EQ(hilfe.schrift, 12);
    const QString zeile = Statuszeile(-5, 0, 0);
    EXPECT_EQ(status.text, zeile);
    EXPECT_EQ(status.schrift, 12);
    // The status line is right-aligned at font 12, measured at 6 per character and 15 high, with
    // 10 of margin. For example, x = 950 − 6·length − 10 and y = 477 − 15 − 10. The help text sits
    // at (10, 10) in grey.
    EXPECT_EQ(status.args, (std::vector<double>{950 - zeile.size() * 6.0 - 10, 477 - 15.0 - 10, 0, 0}));
}

} // namespace

/*
 * Tests the picture cache behind the toolbar items: HoleBild takes a BildCache and a BildLader,
 * calls the loader only while the cache holds no picture, and keeps the first non-null result for
 * later calls. A null result is not kept and is asked for again at the next call without any log
 * message; an exception from the loader passes through HoleBild and leaves the cache empty. The
 * five named accessors each return their own picture with sizes 22 and 32 and give the same
 * picture on every call. Two Toolbar1 instances carry those very pictures, compared by cacheKey.
 */
#include "toolbar/toolbar1.h"
#include "toolbar/toolbar_icons.h"

#include <QAction>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// The real loader, counted.
struct ZählenderLader {
    // Counts calls to the wrapped loader, so a test can tell a cache hit from a reload.
    int geladen = 0;
    BildLader lader()
    {
        // The lambda captures this, so the counter object must outlive every HoleBild call that
        // uses it; here it lives for the whole test.
        return [this](const QString& name) {
            ++geladen;
            return LadeBildAusApp(name);
        };
    }
};

TEST(ToolbarIcons, FirstPictureIsKeptAndHandedOutAgain)
{
    BildCache cache("edit_clear_clear_edit");
    ZählenderLader lader;
    // The two lader() lambdas share one counter, so a count of 1 shows the second call was served
    // from the cache.
    const QIcon erstes = HoleBild(cache, lader.lader());
    const QIcon zweites = HoleBild(cache, lader.lader());
    EXPECT_EQ(lader.geladen, 1);
    ASSERT_FALSE(erstes.isNull());
    EXPECT_EQ(erstes.cacheKey(), zweites.cacheKey());
}

// Global because Merke is installed as a Qt message handler, a plain function pointer that cannot
// capture.
QStringList meldungen;
void Merke(QtMsgType, const QMessageLogContext&, const QString& text) { meldungen << text; }

TEST(ToolbarIcons, MissingPictureLoadsAgainQuietlyAndGivesNone)
{
    BildCache cache("kein_solches_bild");
    ZählenderLader lader;
    meldungen.clear();
    // The handler catches any message from the two failed loads and is restored right after; the
    // test requires that none arrive.
    const QtMessageHandler vorher = qInstallMessageHandler(Merke);
    EXPECT_TRUE(HoleBild(cache, lader.lader()).isNull());
    EXPECT_TRUE(HoleBild(cache, lader.lader()).isNull());
    qInstallMessageHandler(vorher);
    // Two loads for two calls: a null picture is never kept in the cache.
    EXPECT_EQ(lader.geladen, 2);
    EXPECT_TRUE(cache.pic.isNull());
    EXPECT_EQ(meldungen, QStringList());
}

TEST(ToolbarIcons, FailingLoadPassesOnAndIsTriedAgain)
{
    BildCache cache("edit_clear_clear_edit");
    int versuche = 0;
    const BildLader lader = [&](const QString& name) {
        if (++versuche == 1)
            throw std::runtime_error("nicht lesbar");
        return LadeBildAusApp(name);
    };
    EXPECT_THROW(HoleBild(cache, lader), std::runtime_error);
    // The throw left the cache empty, so the next call reaches the loader again, making versuche
    // 2.
    EXPECT_TRUE(cache.pic.isNull());
    EXPECT_FALSE(HoleBild(cache, lader).isNull());
    EXPECT_EQ(versuche, 2);
}

TEST(ToolbarIcons, EachAccessorGivesItsPictureInBothSizesOnce)
{
    struct Accessor {
        const char* name;
        QIcon (*hole)();
    };
    const Accessor accessors[] = {
        {"accessories_calculator_accessories_calculator", accessories_calculator_accessories_calculator},
        {"edit_clear_clear_edit", edit_clear_clear_edit},
        {"generic_font_font_generic_x", generic_font_font_generic_x},
        {"search_search_system_system", search_search_system_system},
        {"edit_find_replace_edit_find_replace", edit_find_replace_edit_find_replace},
    };
    // Each key is compared only with the previous accessor's, so this catches neighbours sharing a
    // picture, not repeats further apart.
    qint64 vorige = 0;
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        const QIcon bild = a.hole();
        ASSERT_FALSE(bild.isNull());
        EXPECT_EQ(bild.availableSizes(), (QList<QSize>{QSize(22, 22), QSize(32, 32)}));
        EXPECT_EQ(bild.pixmap(QSize(22, 22)).size(), QSize(22, 22));
        // A second call to the same accessor returns the same cacheKey, showing each accessor
        // loads its picture once.
        EXPECT_EQ(a.hole().cacheKey(), bild.cacheKey());
        EXPECT_NE(bild.cacheKey(), vorige); // five different pictures
        vorige = bild.cacheKey();
    }
}

TEST(ToolbarIcons, OnlyButtonsAndDropDownsCarryPicturesSharedByEveryToolbar)
{
    Toolbar1 erste;
    Toolbar1 zweite;
    const QList<QAction*> items = erste.items();
    const QList<QAction*> andere = zweite.items();
    ASSERT_EQ(items.size(), 9);
    // A zero marks positions 2, 3, 6 and 7, the separators and flexible spaces, which must carry
    // no icon; the other entries give the picture expected at that position.
    const qint64 bilder[] = {
        accessories_calculator_accessories_calculator().cacheKey(), edit_clear_clear_edit().cacheKey(), 0, 0,
        generic_font_font_generic_x().cacheKey(), search_search_system_system().cacheKey(), 0, 0,
        edit_find_replace_edit_find_replace().cacheKey(),
    };
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(items[i]->objectName().toStdString());
        if (bilder[i] == 0) {
            EXPECT_TRUE(items[i]->icon().isNull());
            EXPECT_EQ(items[i]->text(), "Untitled");
        } else {
            EXPECT_EQ(items[i]->icon().cacheKey(), bilder[i]);
            // The second toolbar's item carries the same key, so both toolbars share the one
            // cached picture.
            EXPECT_EQ(andere[i]->icon().cacheKey(), bilder[i]);
        }
    }
}

} // namespace

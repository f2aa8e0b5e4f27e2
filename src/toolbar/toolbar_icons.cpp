#include "toolbar/toolbar_icons.h"

#include <QFile>

QIcon LadeBildAusApp(const QString& name)
{
    // The resources live in a static library: nothing would pull them into
    // the program unless they are registered by hand.
    static const bool registriert = [] {
        Q_INIT_RESOURCE(toolbar_icons);
        return true;
    }();
    (void)registriert;

    QIcon bild;
    for (const int seite : {22, 32}) {
        const QString pfad = QStringLiteral(":/%1x%1/").arg(seite) + name + QStringLiteral(".png");
        if (QFile::exists(pfad))
            bild.addFile(pfad, QSize(seite, seite));
    }
    return bild;
}

QIcon HoleBild(BildCache& cache, const BildLader& lade)
{
    if (cache.once && !cache.pic.isNull())
        return cache.pic;
    if (!cache.once) {
        cache.once = true;
        cache.pic = QIcon();
    }
    cache.pic = lade(QString::fromUtf8(cache.name));
    return cache.pic;
}

QIcon accessories_calculator_accessories_calculator()
{
    static BildCache cache{"accessories_calculator_accessories_calculator"};
    return HoleBild(cache);
}

QIcon edit_clear_clear_edit()
{
    static BildCache cache{"edit_clear_clear_edit"};
    return HoleBild(cache);
}

QIcon generic_font_font_generic_x()
{
    static BildCache cache{"generic_font_font_generic_x"};
    return HoleBild(cache);
}

QIcon search_search_system_system()
{
    static BildCache cache{"search_search_system_system"};
    return HoleBild(cache);
}

QIcon edit_find_replace_edit_find_replace()
{
    static BildCache cache{"edit_find_replace_edit_find_replace"};
    return HoleBild(cache);
}

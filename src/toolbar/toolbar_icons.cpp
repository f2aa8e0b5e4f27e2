#include "toolbar/toolbar_icons.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon LadeBildAusApp(const QString& name)
{
    // The resources live in a static library: nothing would pull them into
    // the program unless they are registered by hand.
    static const bool registriert = [] {
        Q_INIT_RESOURCE(toolbar_icons);
        return true;
    }();
    (void)registriert;

    // The pictures are PNG files: told so, the reader decodes them at once
    // instead of first probing the image formats for one that knows the data.
    QIcon bild;
    for (const int seite : {22, 32}) {
        QFile datei(QStringLiteral(":/%1x%1/").arg(seite) + name + QStringLiteral(".png"));
        if (!datei.open(QIODevice::ReadOnly))
            continue;
        QImageReader leser(&datei, "png");
        leser.setAutoDetectImageFormat(false);
        QImage pixel;
        if (leser.read(&pixel))
            bild.addPixmap(QPixmap::fromImage(std::move(pixel)));
    }
    return bild;
}

QIcon HoleBild(BildCache& cache, const BildLader& lade)
{
    if (cache.pic.isNull())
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

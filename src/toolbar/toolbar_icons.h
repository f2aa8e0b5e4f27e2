#pragma once
// The five toolbar pictures. Each accessor loads its picture from the
// program's resources on first use and hands out that same picture for the
// rest of the process; as long as none has loaded, every call tries again.

#include <QIcon>
#include <QString>
#include <functional>

// The state one accessor keeps for the whole process.
struct BildCache {
    explicit BildCache(const char* resource) : name(resource) {}
    const char* name; // resource name, without extension
    QIcon pic;        // null until a picture has loaded
};

// The picture stored under a resource name, both of its sizes in one icon;
// a null icon when the resources hold no picture of that name.
QIcon LadeBildAusApp(const QString& name);

using BildLader = std::function<QIcon(const QString& name)>;

// One accessor call on its cache. A loader that throws leaves the cache
// empty, and the exception goes on to the caller.
QIcon HoleBild(BildCache& cache, const BildLader& lade = LadeBildAusApp);

QIcon accessories_calculator_accessories_calculator();
QIcon edit_clear_clear_edit();
QIcon generic_font_font_generic_x();
QIcon search_search_system_system();
QIcon edit_find_replace_edit_find_replace();

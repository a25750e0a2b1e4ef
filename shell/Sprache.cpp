/*
 * Loads Qt's German catalogs from Qt's translations folder and installs each one that loads, owned
 * by the application. Both names are tried, and success means at least one was installed;
 * otherwise a warning names the folder and the package.
 */
#include "shell/Sprache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QTranslator>

namespace pelagrix {

bool Qt_Uebersetzungen_laden()
{
    auto* app = QCoreApplication::instance();
    // Without an application object there is nothing to own or install the translators.
    if (!app) return false;
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    bool geladen = false;
    for (const char* name : {"qtbase_de", "qt_de"}) {
        // Owned by the application, so the texts stay as long as there are dialogs.
        auto* uebersetzung = new QTranslator(app);
        if (uebersetzung->load(QLatin1String(name), ordner) && QCoreApplication::installTranslator(uebersetzung)) {
            geladen = true;
        } else {
            // A catalog that fails to load or install is deleted at once.
            delete uebersetzung;
        }
    }
    if (!geladen) qWarning() << "Keine deutschen Qt-Texte in" << ordner << "(Paket qt6-translations-l10n)";
    return geladen;
}

}  // namespace pelagrix

/*
 * Lets a target go to the desktop only if it uses the http, https or mailto scheme, and allows a
 * replacement function to take the desktop's place. Dokument_oeffnen checks the target with
 * Dokument_erlaubt and trims it. It then calls the replacement if one is set, and otherwise
 * QDesktopServices.
 */
#include "shell/modShell.h"

#include <QDesktopServices>
#include <QUrl>

namespace pelagrix {

namespace {

Dokumentoeffner& ersatz()
{
    static Dokumentoeffner oeffner;
    return oeffner;
}

}  // namespace

bool Dokument_erlaubt(const QString& ziel)
{
    const QString t = ziel.trimmed();
    for (const char* schema : {"http://", "https://", "mailto:"})
        if (t.startsWith(QLatin1String(schema), Qt::CaseInsensitive)) {
            const QUrl url(t, QUrl::StrictMode);
            return url.isValid() && t.size() > int(qstrlen(schema));
        }
    return false;
}

bool Dokument_oeffnen(const QString& ziel)
{
    if (!Dokument_erlaubt(ziel)) return false;
    const QString t = ziel.trimmed();
    if (ersatz()) return ersatz()(t);
    return QDesktopServices::openUrl(QUrl(t, QUrl::StrictMode));
}

Dokumentoeffner Dokumentoeffner_setzen(Dokumentoeffner oeffner)
{
    Dokumentoeffner alt = std::move(ersatz());
    ersatz() = std::move(oeffner);
    return alt;
}

}  // namespace pelagrix

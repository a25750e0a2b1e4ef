#include "core/modAlmanachvermerk.h"

#include <QStringList>

namespace pelagrix {

namespace {

bool (*g_quelle)() = nullptr;

// The windows that read the engine: ephemerides, noon latitude, the sights with their position
// lines and fix (sextant correction with the engine's SD and HP included), rise/set and twilight,
// the star chart and the sight planning.
bool NimmtOrteVomAlmanach(const QString& abschnitt)
{
    static const QStringList FENSTER = {
        QStringLiteral("frmEphemeriden"),   QStringLiteral("frmMittagsbreite"),
        QStringLiteral("frmOrt_2H"),        QStringLiteral("frmSonnenaufgang"),
        QStringLiteral("frmSternkarte"),    QStringLiteral("frmSternauswahl"),
    };
    return FENSTER.contains(abschnitt);
}

}  // namespace

void Almanachvermerk_Quelle_setzen(bool (*quelle)()) { g_quelle = quelle; }

bool Almanachvermerk_gilt(const QString& abschnitt)
{
    return g_quelle != nullptr && g_quelle() && NimmtOrteVomAlmanach(abschnitt);
}

QString Almanachvermerk(const QString& titel, const QString& abschnitt)
{
    if (titel.isEmpty() || !Almanachvermerk_gilt(abschnitt)) return titel;
    return titel + QStringLiteral(" (Almanach: genau)");
}

}  // namespace pelagrix

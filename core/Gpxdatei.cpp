/*
 * Wraps the file dialogs, the warning and the byte saving for GPX files. Both dialogs start in the
 * folder remembered under Einstellungen/GPXOrdner and afterwards store the folder of the chosen
 * file. A failed save shows a warning that names the path and the reason.
 */
#include "core/Gpxdatei.h"

#include "core/Dialogdienst.h"
#include "core/Speicherdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"

#include <QDir>
#include <QFileInfo>

namespace pelagrix {

namespace {

const QString ABSCHNITT = QStringLiteral("Einstellungen");
const QString ORDNER = QStringLiteral("GPXOrdner");

// A remembered folder that is empty or no longer a directory falls back to the data folder.
QString Letzter_ordner()
{
    const QString ordner = Einstellung_lesen(ABSCHNITT, ORDNER);
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : Datenordner();
}

void Ordner_merken(const QString& pfad)
{
    // An empty path leaves the remembered folder as it was.
    if (!pfad.isEmpty()) Einstellung_speichern(ABSCHNITT, ORDNER, QFileInfo(pfad).absolutePath());
}

Dateiauswahl Auswahl(const QString& titel)
{
    Dateiauswahl a;
    a.titel = titel;
    a.ordner = Letzter_ordner();
    a.filter = {QStringLiteral("GPX-Dateien (*.gpx)"), QStringLiteral("Alle Dateien (*.*)")};
    a.standardEndung = QStringLiteral("gpx");
    return a;
}

}  // namespace

QString Gpx_speichern_fragen(QWidget* eltern, const QString& titel, const QString& vorschlag)
{
    Dateiauswahl a = Auswahl(titel);
    a.vorschlag = vorschlag;
    const QString pfad = Dialogdienst::instanz().dateiSpeichern(eltern, a);
    Ordner_merken(pfad);
    return pfad;
}

QString Gpx_oeffnen_fragen(QWidget* eltern, const QString& titel)
{
    const QString pfad = Dialogdienst::instanz().dateiOeffnen(eltern, Auswahl(titel));
    Ordner_merken(pfad);
    return pfad;
}

void Gpx_warnen(QWidget* eltern, const QString& text)
{
    Dialogdienst::instanz().meldung(eltern, {QStringLiteral("Pelagrix"), text, Symbol::Warnung, Ok});
}

// Returns true when the bytes were written. Otherwise the user is warned with the path in native
// separators and the reason Bytes_speichern gave, and false is returned.
bool Gpx_speichern(QWidget* eltern, const QString& pfad, const QByteArray& bytes)
{
    QString grund;
    if (Bytes_speichern(pfad, bytes, &grund)) return true;
    Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden. Grund: %2")
                           .arg(QDir::toNativeSeparators(pfad), grund));
    return false;
}

}  // namespace pelagrix

/*
 * Exports the active waypoint file to GPX and imports GPX waypoints and route points into it. Each
 * step stops at the first check that fails, most of them with a message, so callers only see a
 * bool. Export is split in two: Ausfuhr_vorbereiten reads the waypoint list into an Ausfuhr, then
 * Ausfuhr_schreiben saves it. This lets the menu command ask for a target file between the two,
 * and skip that dialog when there is nothing to export. Import checks the file size, parses,
 * checks capacity against WEGPUNKTE_HOECHSTENS and asks the user before anything is appended. Both
 * menu commands run inside Fehlerfalle.
 */
#include "shell/GpxBefehle.h"

#include "core/Dialogdienst.h"
#include "core/Gpx.h"
#include "core/Gpxdatei.h"
#include "core/Wegpunktablage.h"
#include "core/modDateien.h"
#include "core/modFehlerbehandlung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace pelagrix {

namespace {

// A GPX file larger than this is no list of waypoints but a long track.
constexpr qint64 GPX_HOECHSTENS_BYTES = 64LL * 1024 * 1024;

QString Dateiname(const QString& pfad) { return QFileInfo(pfad).fileName(); }

// Joins line numbers for a message, e.g. {3, 7} gives "3, 7".
QString Zeilenliste(const QList<int>& zeilen)
{
    QStringList t;
    for (int z : zeilen) t << QString::number(z);
    return t.join(QStringLiteral(", "));
}

// The entries of the active waypoint file with a valid position, and the lines (from 1) of those
// without one. False, with the message shown, when there is nothing to export.
struct Ausfuhr {
    QList<GpxPunkt> punkte;
    // 1-based positions in Wegpunktliste of entries that Position_aus rejected; when this is
    // non-empty, an information box follows a successful write.
    QList<int> ausgelassen;
};

// Fills a by appending, so a should be empty on entry or earlier points would be exported again.
bool Ausfuhr_vorbereiten(QWidget* eltern, Ausfuhr& a)
{
    Wegpunkte_lesen(nullptr);
    const QVector<WegpunktSatz>& liste = Wegpunktliste();
    if (liste.isEmpty()) {
        // A missing file has had its message from the reader; an empty one gets the same.
        if (QFileInfo(Wegpunktdatei_pfad()).isFile()) Fehlermeldung(12, {}, eltern);
        return false;
    }
    for (int i = 0; i < liste.size(); ++i) {
        const WegpunktSatz& s = liste[i];
        // Breite is joined with VzPhi and Laenge with VzLambda before parsing; an entry that
        // yields no position is recorded by its line rather than treated as an error.
        const auto position = Position_aus({s.Breite + s.VzPhi, s.Laenge + s.VzLambda});
        if (position) a.punkte << GpxPunkt{s.Name, position->first, position->second};
        else a.ausgelassen << i + 1;
    }
    // Reached only when every entry failed; a partly valid file still exports and names the
    // skipped lines afterwards.
    if (a.punkte.isEmpty()) {
        Gpx_warnen(eltern, QStringLiteral("Die Wegpunktdatei „%1“ enthält keinen Wegpunkt mit gültiger Position. "
                                          "Es wurde nichts exportiert.")
                               .arg(Dateiname(Wegpunktdatei_pfad())));
        return false;
    }
    return true;
}

bool Ausfuhr_schreiben(QWidget* eltern, const Ausfuhr& a, const QString& pfad)
{
    // The skipped lines are only reported after the file was written, so a failed save produces no
    // information box.
    if (!Gpx_speichern(eltern, pfad, Gpx_wegpunkte(a.punkte))) return false;
    if (!a.ausgelassen.isEmpty()) {
        Meldung m;
        m.titel = QStringLiteral("Pelagrix");
        m.text = QStringLiteral("%1 Wegpunkte wurden nach „%2“ exportiert. Ohne gültige Position ausgelassen: "
                                "Zeile %3 der Wegpunktdatei „%4“.")
                     .arg(a.punkte.size())
                     .arg(Dateiname(pfad), Zeilenliste(a.ausgelassen), Dateiname(Wegpunktdatei_pfad()));
        m.symbol = Symbol::Information;
        Dialogdienst::instanz().meldung(eltern, m);
    }
    return true;
}

}  // namespace

bool Wegpunkte_als_Gpx_schreiben(QWidget* eltern, const QString& pfad)
{
    Ausfuhr a;
    // The && keeps the write from running when preparation failed; unlike the menu command, no
    // file dialog is shown here.
    return Ausfuhr_vorbereiten(eltern, a) && Ausfuhr_schreiben(eltern, a, pfad);
}

void Wegpunkte_als_Gpx_exportieren(QWidget* eltern)
{
    Fehlerfalle(QStringLiteral(" mnuGpxExport_Click"), [eltern] {
        Ausfuhr a;
        // Preparation runs before the save dialog, so an empty or unusable waypoint file is
        // reported without asking for a target.
        if (!Ausfuhr_vorbereiten(eltern, a)) return;
        const QString pfad = Gpx_speichern_fragen(eltern, QStringLiteral("Wegpunkte als GPX exportieren"),
                                                  QFileInfo(Wegpunktdatei_pfad()).completeBaseName() + QStringLiteral(".gpx"));
        // An empty path writes nothing and shows no further message.
        if (!pfad.isEmpty()) Ausfuhr_schreiben(eltern, a, pfad);
    }, eltern);
}

bool Wegpunkte_aus_Gpx_lesen(QWidget* eltern, const QString& pfad)
{
    const QString name = Dateiname(pfad);
    QFile f(pfad);
    // The isFile test gives a directory or a missing path the same read message as a file that
    // cannot be opened.
    if (!QFileInfo(pfad).isFile() || !f.open(QIODevice::ReadOnly)) {
        Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(QDir::toNativeSeparators(pfad)));
        return false;
    }
    // The size is checked before readAll, so a file over 64 MiB is never loaded into memory.
    if (f.size() > GPX_HOECHSTENS_BYTES) {
        Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ ist zu groß für eine Liste von Wegpunkten. "
                                          "Es wurde nichts angehängt.")
                               .arg(name));
        return false;
    }
    const QByteArray bytes = f.readAll();
    // The device error is checked after readAll, so a read that stopped part way is not parsed.
    if (f.error() != QFileDevice::NoError) {
        Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.").arg(QDir::toNativeSeparators(pfad)));
        return false;
    }
    const GpxLesung l = Gpx_lesen(bytes);
    // A parse error rejects the whole file; no point is appended.
    if (!l.fehler.isEmpty()) {
        Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ wurde nicht übernommen.\r\n%2\r\nEs wurde nichts angehängt.")
                               .arg(name, l.fehler));
        return false;
    }
    if (l.punkte.isEmpty()) {
        // The %2 slot adds the track note only when the file had track points, which explains why
        // a pure track yields nothing.
        Gpx_warnen(eltern, QStringLiteral("Die Datei „%1“ enthält keine Wegpunkte und keine Routenpunkte%2. "
                                          "Es wurde nichts angehängt.")
                               .arg(name, l.trackpunkte > 0
                                              ? QStringLiteral(" (nur Trackpunkte, die nicht übernommen werden)")
                                              : QString()));
        return false;
    }

    const QString datei = Dateiname(Wegpunktdatei_pfad());
    QStringList vorhanden;
    QString fehler;
    // The existing names are read only for their count, which decides whether the new points fit.
    if (!Wegpunktdatei_namen(vorhanden, &fehler)) {
        Gpx_warnen(eltern, fehler);
        return false;
    }
    // All or nothing: e.g. 90 existing entries plus 15 new points against a limit of 100 gives
    // 105, so none are appended rather than the first 10.
    if (vorhanden.size() + l.punkte.size() > WEGPUNKTE_HOECHSTENS) {
        Gpx_warnen(eltern, QStringLiteral("In „%1“ wurden %2 Punkte gefunden. Die Wegpunktdatei „%3“ hat schon %4 "
                                          "Einträge und kann nur %5 aufnehmen. Es wurde nichts angehängt.")
                               .arg(name)
                               .arg(l.punkte.size())
                               .arg(datei)
                               .arg(vorhanden.size())
                               .arg(WEGPUNKTE_HOECHSTENS));
        return false;
    }

    Meldung frage;
    frage.titel = QStringLiteral("Wegpunkte aus GPX importieren");
    frage.text = QStringLiteral("In „%1“ wurden %2 Punkte gefunden (%3 Wegpunkte, %4 Routenpunkte)%5.\r\n"
                                "Sollen sie an die Wegpunktdatei „%6“ angehängt werden?")
                     .arg(name)
                     .arg(l.punkte.size())
                     .arg(l.wegpunkte)
                     .arg(l.routenpunkte)
                     .arg(l.trackpunkte > 0 ? QStringLiteral("; %1 Trackpunkte werden nicht übernommen").arg(l.trackpunkte)
                                            : QString(),
                          datei);
    frage.symbol = Symbol::Frage;
    frage.knoepfe = Ja | Nein;
    // Any answer other than Ja leaves the waypoint file untouched.
    if (Dialogdienst::instanz().meldung(eltern, frage) != Ja) return false;

    QList<Wegpunkteintrag> eintraege;
    for (int i = 0; i < l.punkte.size(); ++i) {
        const GpxPunkt& p = l.punkte[i];
        // A nameless point is named by its 1-based position in the GPX list, e.g. the third point
        // becomes "Punkt 3"; breite and laenge are turned into the stored position text.
        eintraege << Wegpunkteintrag{p.name.isEmpty() ? QStringLiteral("Punkt %1").arg(i + 1) : p.name,
                                     Positionstext_aus(p.breite, p.laenge)};
    }
    // Appending can still fail after the user agreed; its error text is shown unchanged.
    if (!Wegpunkte_anhaengen(eintraege, &fehler)) {
        Gpx_warnen(eltern, fehler);
        return false;
    }
    return true;
}

void Wegpunkte_aus_Gpx_importieren(QWidget* eltern)
{
    Fehlerfalle(QStringLiteral(" mnuGpxImport_Click"), [eltern] {
        const QString pfad = Gpx_oeffnen_fragen(eltern, QStringLiteral("Wegpunkte aus GPX importieren"));
        if (!pfad.isEmpty()) Wegpunkte_aus_Gpx_lesen(eltern, pfad);
    }, eltern);
}

}  // namespace pelagrix

#include "core/modDatenmodul.h"

#include <QSettings>
#include <QStringList>

namespace pelagrix {

namespace {

// Default deviation and steering tables, entry i belongs to the course 10·i degrees.
const char* const ABLENKUNG[36] = {"-02", "01",  "03",  "05",  "07",  "08",  "09",  "10",  "10",
                                   "10",  "09",  "08",  "07",  "06",  "06",  "05",  "04",  "03",
                                   "02",  "02",  "01",  "-01", "-02", "-03", "-04", "-05", "-06",
                                   "-08", "-09", "-09", "-10", "-10", "-09", "-08", "-06", "-04"};
const char* const STEUER[36] = {"-02", "01",  "03",  "05",  "06",  "07",  "09",  "09",  "10",
                                "10",  "10",  "09",  "08",  "07",  "06",  "05",  "05",  "03",
                                "02",  "02",  "01",  "-01", "-02", "-03", "-04", "-06", "-07",
                                "-09", "-10", "-10", "-10", "-09", "-08", "-07", "-05", "-03"};

// The user's store: ~/.config/Pelagrix/Pelagrix.ini. Tests move it with QSettings::setPath, which
// a fresh object picks up, so no instance is kept between calls.
std::unique_ptr<QSettings> Speicher()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QString::fromLatin1(APPLIKATION),
                                       QString::fromLatin1(APPLIKATION));
}

QString Lesen(QSettings& s, const QString& abschnitt, const QString& schluessel, const QString& vorgabe)
{
    const QVariant v = s.value(abschnitt + QLatin1Char('/') + schluessel);
    if (!v.isValid()) return vorgabe;
    // A hand-edited value such as 1,5 without quotes comes back as a list; the program's values
    // are single texts, so the parts are joined again.
    if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

}  // namespace

Programmeinstellungen& Einstellungen()
{
    static Programmeinstellungen instanz;
    return instanz;
}

QString Tabellenschluessel(int i)
{
    return QStringLiteral("%1°").arg(i * 10, 3, 10, QLatin1Char('0'));
}

QString Ablenkung_Vorgabe(int i) { return i >= 0 && i < 36 ? QString::fromLatin1(ABLENKUNG[i]) : QString(); }
QString Steuer_Vorgabe(int i) { return i >= 0 && i < 36 ? QString::fromLatin1(STEUER[i]) : QString(); }

QString Einstellung_lesen(const QString& abschnitt, const QString& schluessel, const QString& vorgabe)
{
    auto s = Speicher();
    return Lesen(*s, abschnitt, schluessel, vorgabe);
}

void Einstellung_speichern(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    auto s = Speicher();
    s->setValue(abschnitt + QLatin1Char('/') + schluessel, wert);
    s->sync();
}

void Einstellungen_laden()
{
    auto s = Speicher();
    auto& e = Einstellungen();
    const QString ablenkung = QStringLiteral("Ablenkungstabelle");
    const QString steuer = QStringLiteral("Steuertabelle");
    const QString allgemein = QStringLiteral("Allgemein");
    const QString dateien = QStringLiteral("Dateien");

    for (int i = 0; i < 36; ++i) e.Ablenkungstabelle[i] = Lesen(*s, ablenkung, Tabellenschluessel(i), Ablenkung_Vorgabe(i));
    for (int i = 0; i < 36; ++i) e.Steuertabelle[i] = Lesen(*s, steuer, Tabellenschluessel(i), Steuer_Vorgabe(i));

    e.AblenkungstabelleVerwenden = Lesen(*s, allgemein, QStringLiteral("Ablenkungstabelle verwenden"), QStringLiteral("1"));
    e.MissweisungVerwenden = Lesen(*s, allgemein, QStringLiteral("Missweisung verwenden"), QStringLiteral("1"));
    e.MwWert = Lesen(*s, allgemein, QStringLiteral("Mw Wert"), QStringLiteral("1"));
    e.AHWert = Lesen(*s, allgemein, QStringLiteral("AH Wert"), QStringLiteral("2"));
    e.IbWert = Lesen(*s, allgemein, QStringLiteral("Ib Wert"), QStringLiteral("0"));
    e.Zeitzone = Lesen(*s, allgemein, QStringLiteral("Zeitzone"), QStringLiteral("+1"));
    e.Binnen = Lesen(*s, allgemein, QStringLiteral("Binnen"), QStringLiteral("0"));

    e.Protokolldatei = Lesen(*s, dateien, QStringLiteral("Protokolldatei"), QStringLiteral("PR_Benutzer.txt"));
    // Until the option dialog has saved them, the two protocol choices hold the check-box texts
    // "1" and "0". The shared truth reader counts "1" as true, so a first start writes to the
    // daily protocol file, as the option dialog's preselected choice says.
    e.StandardVerwenden = Lesen(*s, dateien, QStringLiteral("Standard verwenden"), QStringLiteral("1"));
    e.DateiVerwenden = Lesen(*s, dateien, QStringLiteral("Datei verwenden"), QStringLiteral("0"));
    e.Protokollschriftgrad = Lesen(*s, dateien, QStringLiteral("Protokollschriftgrad"), QStringLiteral("9"));
    e.Wegpunktdatei = Lesen(*s, dateien, QStringLiteral("Wegpunktdatei"), QStringLiteral("WP_Standard.txt"));
    e.Wegpunkt = Lesen(*s, dateien, QStringLiteral("Wegpunkt"), QStringLiteral("2"));
    e.Bezugsortdatei = Lesen(*s, dateien, QStringLiteral("Bezugsortdatei"), QStringLiteral("BO_Europa.txt"));
    e.Bezugsort = Lesen(*s, dateien, QStringLiteral("Bezugsort"), QStringLiteral("3"));

    // "Missweisung verwenden" is a check-box state, so it is compared as the text "1".
    if (e.MissweisungVerwenden.trimmed() == QLatin1String("1") && e.MwWert.isEmpty()) e.MwWert = QStringLiteral("0");
    if (e.Zeitzone.isEmpty()) e.Zeitzone = QStringLiteral("0");
}

bool Wahrheitswert(const QString& text, bool vorgabe)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("true") || t == QLatin1String("wahr") || t == QLatin1String("1") || t == QLatin1String("-1"))
        return true;
    if (t == QLatin1String("false") || t == QLatin1String("falsch") || t == QLatin1String("0")) return false;
    return vorgabe;
}

QString Wahrheitstext(bool wert) { return wert ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace pelagrix

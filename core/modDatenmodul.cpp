#include "core/modDatenmodul.h"

#include "core/Dialogdienst.h"
#include "core/Textdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>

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

// ---- a damaged store file

const char* const ALLGEMEIN_SCHLUESSEL[] = {"Ablenkungstabelle verwenden", "Missweisung verwenden", "Mw Wert", "AH Wert",
                                            "Ib Wert", "Zeitzone", "Binnen", "Almanach"};
const char* const DATEIEN_SCHLUESSEL[] = {"Protokolldatei", "Standard verwenden", "Datei verwenden", "Protokollschriftgrad",
                                          "Wegpunktdatei", "Wegpunkt", "Bezugsortdatei", "Bezugsort"};
const char* const EINSTELLUNGEN_SCHLUESSEL[] = {"SymbolleisteMain", "Fenstereinstellungen"};

template <std::size_t N>
bool Enthalten(const char* const (&liste)[N], const QString& schluessel)
{
    for (const char* k : liste)
        if (schluessel == QString::fromLatin1(k)) return true;
    return false;
}

// Text the program could have written: no control characters and nothing that failed to decode.
bool Sauber(const QString& text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u == 0xFFFD) return false;
    }
    return true;
}

// The sections and keys the program writes. Window sections carry keys of their own (placements,
// saved switches), so there any clean key counts.
bool Eigener_Schluessel(const QString& abschnitt, const QString& schluessel)
{
    if (abschnitt == QLatin1String("Ablenkungstabelle") || abschnitt == QLatin1String("Steuertabelle")) {
        for (int i = 0; i < 36; ++i)
            if (schluessel == Tabellenschluessel(i)) return true;
        return false;
    }
    if (abschnitt == QLatin1String("Allgemein")) return Enthalten(ALLGEMEIN_SCHLUESSEL, schluessel);
    if (abschnitt == QLatin1String("Dateien")) return Enthalten(DATEIEN_SCHLUESSEL, schluessel);
    if (abschnitt == QLatin1String("Einstellungen")) return Enthalten(EINSTELLUNGEN_SCHLUESSEL, schluessel);
    if (!abschnitt.startsWith(QLatin1String("frm")) || abschnitt.size() == 3) return false;
    for (QChar c : abschnitt)
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_')) return false;
    return !schluessel.isEmpty() && Sauber(schluessel);
}

// Qt writes the store as UTF-8 text, every line ended. Anything else was cut off while being
// written or did not come from the program; so was a file Qt itself cannot parse.
bool Beschaedigt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) return false;
    if (!bytes.endsWith('\n') && !bytes.endsWith('\r')) return true;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if ((b < 0x20 && c != '\n' && c != '\r' && c != '\t') || b == 0x7F) return true;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);  // the decoder works only when its result is taken
    if (utf8.hasError()) return true;
    // Qt keeps parsed store files by name and does not parse an unchanged file again, nor report
    // its errors again: once the program has opened the store, the file itself would pass. A copy
    // under a new name is parsed afresh. Qt parses a section's lines only when they are first
    // asked for, so all keys are asked for before the status tells anything.
    QTemporaryFile kopie;
    if (!kopie.open() || kopie.write(bytes) != bytes.size() || !kopie.flush()) return false;
    QSettings probe(kopie.fileName(), QSettings::IniFormat);
    probe.allKeys();
    return probe.status() == QSettings::FormatError;
}

// What can be trusted of a damaged file: its whole lines, and of those only the program's own
// sections and keys with clean values.
QList<Einstellung> Lesbare_Werte(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = f.readAll();
    bytes.truncate(qMax(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r')) + 1);
    QTemporaryFile kopie;
    if (!kopie.open() || kopie.write(bytes) != bytes.size() || !kopie.flush()) return {};
    QList<Einstellung> werte;
    const QSettings s(kopie.fileName(), QSettings::IniFormat);
    for (const QString& name : s.allKeys()) {
        const QStringList teile = name.split(QLatin1Char('/'));
        if (teile.size() != 2 || !Eigener_Schluessel(teile[0], teile[1])) continue;
        const QVariant v = s.value(name);
        QString wert;
        if (v.typeId() == QMetaType::QString) wert = v.toString();
        else if (v.typeId() == QMetaType::QStringList) wert = v.toStringList().join(QLatin1Char(','));
        else continue;
        if (Sauber(wert)) werte.append({teile[0], teile[1], wert});
    }
    return werte;
}

// Keeps the damaged file as "….defekt" and puts a file of the readable values in its place.
// False when that could not be written; the damaged file then stays as it is.
bool Bereinigen(const QString& pfad)
{
    const QString defekt = pfad + QStringLiteral(".defekt");
    const QString neu = pfad + QStringLiteral(".neu");
    const QList<Einstellung> werte = Lesbare_Werte(pfad);
    QFile::remove(neu);
    {
        QSettings s(neu, QSettings::IniFormat);
        for (const Einstellung& w : werte) s.setValue(w.abschnitt + QLatin1Char('/') + w.schluessel, w.wert);
        s.sync();
        if (s.status() != QSettings::NoError) {
            QFile::remove(neu);
            return false;
        }
    }
    QFile::remove(defekt);
    if (!QFile::copy(pfad, defekt)) {
        QFile::remove(neu);
        return false;
    }
    if (!QFile::exists(neu)) return QFile::remove(pfad);  // nothing was readable: start afresh
    // rename() replaces the old file in one step, so a crash leaves either file whole.
    return std::rename(QFile::encodeName(neu).constData(), QFile::encodeName(pfad).constData()) == 0;
}

bool Beschaedigte_Datei_ersetzen(const QString& pfad) { return Beschaedigt(pfad) && Bereinigen(pfad); }

// Why a store write failed: QSettings tells only that it did.
QString Schreibgrund(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString ordner = info.absolutePath();
    // The store makes its folder itself: one that is missing all the same could not be made.
    if (!info.isDir() && !QFileInfo(ordner).isDir())
        return QStringLiteral("Der Ordner „%1“ fehlt und kann nicht angelegt werden.").arg(QDir::toNativeSeparators(ordner));
    // The new file is written beside the old one before it replaces it.
    return Schreibfehler_Grund(pfad, nullptr, info.size() + 4096);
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

bool Einstellung_speichern(const QString& abschnitt, const QString& schluessel, const QString& wert, QString* fehler)
{
    return Einstellungen_speichern({{abschnitt, schluessel, wert}}, fehler);
}

bool Einstellungen_speichern(const QList<Einstellung>& werte, QString* fehler)
{
    const QString pfad = Einstellungsdatei();
    // Qt would copy the junk of a damaged file into the new one, and its parse error would hide a
    // failed write.
    Beschaedigte_Datei_ersetzen(pfad);
    auto s = Speicher();
    QList<QVariant> vorher;
    for (const Einstellung& w : werte) {
        const QString name = w.abschnitt + QLatin1Char('/') + w.schluessel;
        vorher << s->value(name);
        s->setValue(name, w.wert);
    }
    s->sync();
    if (s->status() == QSettings::NoError) return true;
    // Qt keeps the values that did not reach the disk, shows them to the next reader and writes
    // them with some later change; so the old ones are put back.
    for (qsizetype i = 0; i < werte.size(); ++i) {
        const QString name = werte[i].abschnitt + QLatin1Char('/') + werte[i].schluessel;
        if (vorher[i].isValid()) s->setValue(name, vorher[i]);
        else s->remove(name);
    }
    if (fehler) *fehler = Schreibgrund(pfad);
    return false;
}

QString Einstellungsdatei() { return Speicher()->fileName(); }

QString Einstellungsdatei_defekt() { return Einstellungsdatei() + QStringLiteral(".defekt"); }

void Einstellungen_laden()
{
    if (Beschaedigte_Datei_ersetzen(Einstellungsdatei())) {
        Meldung m;
        m.titel = QString::fromLatin1(APPLIKATION);
        m.text = QStringLiteral("Die Einstellungsdatei war beschädigt. Was lesbar war, wurde übernommen; die übrigen "
                                "Einstellungen haben wieder ihre Voreinstellung. Die beschädigte Datei liegt als „%1“ "
                                "daneben.")
                     .arg(QFileInfo(Einstellungsdatei_defekt()).fileName());
        m.symbol = Symbol::Warnung;
        m.knoepfe = Ok;
        Dialogdienst::instanz().meldung(nullptr, m);
    }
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

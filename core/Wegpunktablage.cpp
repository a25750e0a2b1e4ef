/*
 * Converts decimal degrees to the file's fixed position texts and back, makes names fit the file,
 * and appends new entries to the active waypoint file. Wegpunkte_anhaengen reads the file's bytes
 * through Wegpunktdatei_bytes and collects the names of its decoded lines. It checks the entry
 * limit, then cleans each new name and makes it unique against the file's names and those appended
 * before it. It writes old and new bytes back together, and refreshes the open windows' lists only
 * after that write succeeded, so a refused or failed append leaves them untouched.
 */
#include "core/Wegpunktablage.h"

#include "core/Speicherdatei.h"
#include "core/Textdatei.h"
#include "core/Wegpunktlisten.h"
#include "core/modAllgemein.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

namespace pelagrix {

namespace {

// Degrees, minutes and tenths counted in whole tenths of a minute, so that nothing rounds twice
// and 59,96' carries into the next degree.
QString Gradtext(double grad, int stellen, QChar positiv, QChar negativ)
{
    // Example: 54.1799° × 600 = 32507.94, rounded to 32508 tenths; 32508 / 600 = 54 degrees and
    // 32508 % 600 = 108, so 10 minutes and 8 tenths, "54°10,8'". For 54.99995° the product
    // 32999.97 rounds to 33000, which gives 55°00,0' and never 54°60,0'.
    const long long zehntel = std::llround(std::fabs(grad) * 600.0);
    // A negative value that rounds to zero tenths, such as -0.00005° (0.03 tenths), takes the
    // positive letter, so "00°00,0'S" cannot appear.
    const QChar buchstabe = grad < 0 && zehntel > 0 ? negativ : positiv;
    return QStringLiteral("%1°%2,%3'%4")
        .arg(zehntel / 600, stellen, 10, QLatin1Char('0'))
        .arg(zehntel % 600 / 10, 2, 10, QLatin1Char('0'))
        .arg(zehntel % 10)
        .arg(buchstabe);
}

std::optional<double> Grad_aus(const QString& text, const QRegularExpression& form, double grenze)
{
    const auto m = form.match(text.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    // Capture 1 is the degree and minute text with its apostrophe, capture 2 the hemisphere
    // letter. A result equal to UNGUELTIGER_WINKEL is turned into nothing.
    const double v = Winkel_lesen(m.captured(1).toStdString(), m.captured(2).toStdString(), grenze);
    if (v == UNGUELTIGER_WINKEL) return std::nullopt;
    return v;
}

bool Gleich_ohne_Fall(const QString& a, const QStringList& namen)
{
    for (const QString& n : namen)
        if (n.compare(a, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

Positionstext Positionstext_aus(double breite, double laenge)
{
    return {Gradtext(breite, 2, QLatin1Char('N'), QLatin1Char('S')),
            Gradtext(laenge, 3, QLatin1Char('E'), QLatin1Char('W'))};
}

std::optional<QPair<double, double>> Position_aus(const Positionstext& p)
{
    // Anchored patterns accept only the shape Gradtext writes: two or three degree digits, two
    // minute digits, one tenth digit and the letter. A missing leading zero or an inner blank
    // fails, but outer blanks are trimmed in Grad_aus.
    static const QRegularExpression breite(QStringLiteral("^([0-9]{2}°[0-9]{2},[0-9]')([NS])$"));
    static const QRegularExpression laenge(QStringLiteral("^([0-9]{3}°[0-9]{2},[0-9]')([EW])$"));
    const auto phi = Grad_aus(p.breite, breite, 90.0);
    const auto lambda = Grad_aus(p.laenge, laenge, 180.0);
    // One unreadable half rejects the whole position.
    if (!phi || !lambda) return std::nullopt;
    return qMakePair(*phi, *lambda);
}

QString Wegpunktzeile(const Wegpunkteintrag& e)
{
    // The third argument cuts names longer than 30, and shorter ones are padded with blanks, so
    // the latitude always starts right after the name column.
    return e.name.leftJustified(WEGPUNKTNAME_LAENGE, QLatin1Char(' '), true) + e.position.breite + QLatin1Char(' ')
           + e.position.laenge;
}

QString Wegpunktname_bereinigen(const QString& name)
{
    QString aus;
    for (qsizetype i = 0; i < name.size(); ++i) {
        QString zeichen(name[i]);
        // A surrogate pair is taken as one character, so a character outside the basic plane gives
        // one replacement and not two.
        if (name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) zeichen += name[++i];
        const char16_t u = zeichen[0].unicode();
        // C0 controls and the range 0x7F–0x9F become a blank, which simplified() later merges with
        // neighbouring blanks.
        if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            aus += QLatin1Char(' ');
        } else if (zeichen.size() == 1 && !zeichen[0].isSurrogate() && Nicht_darstellbare_Zeichen(zeichen).isEmpty()) {
            aus += zeichen;
        } else {
            // "ő" keeps its letter without the accent; what has no such letter becomes "?".
            QString ersatz;
            // Compatibility decomposition splits a character into base letters and marks, such as
            // the ligature "ﬁ" into "fi". Marks, surrogates, controls and pieces that still cannot
            // be written are dropped.
            for (QChar c : zeichen.normalized(QString::NormalizationForm_KD))
                if (!c.isMark() && !c.isSurrogate() && c.unicode() >= 0x20 && Nicht_darstellbare_Zeichen(QString(c)).isEmpty())
                    ersatz += c;
            aus += ersatz.isEmpty() ? QStringLiteral("?") : ersatz;
        }
    }
    // Blanks are merged before the cut to 30 and trimmed again after it, since the cut can end on
    // a blank. A name made only of controls ends up empty.
    return aus.simplified().left(WEGPUNKTNAME_LAENGE).trimmed();
}

QString Wegpunktname_eindeutig(const QString& name, const QStringList& vorhanden)
{
    // An empty name is returned unchanged and is never numbered.
    if (name.isEmpty() || !Gleich_ohne_Fall(name, vorhanden)) return name;
    for (int n = 2;; ++n) {
        const QString zusatz = QStringLiteral(" (%1)").arg(n);
        // The base is shortened to make room for the suffix. A 30-character name with " (2)" (4
        // characters) keeps its first 26, trimmed so that no blank precedes the bracket. The loop
        // ends at the first number that no name has, case ignored.
        const QString kandidat = name.left(WEGPUNKTNAME_LAENGE - zusatz.size()).trimmed() + zusatz;
        if (!Gleich_ohne_Fall(kandidat, vorhanden)) return kandidat;
    }
}

QString Wegpunktdatei_pfad()
{
    return Datenordner() + Einstellungen().Wegpunktdatei;
}

namespace {

// The bytes of the active file; a missing file has none.
bool Wegpunktdatei_bytes(QByteArray& bytes, QString* fehler)
{
    bytes.clear();
    const QString name = Einstellungen().Wegpunktdatei.trimmed();
    if (name.isEmpty()) {
        if (fehler) *fehler = QStringLiteral("Es ist keine Wegpunktdatei gewählt (Optionen, Dateien).");
        return false;
    }
    const QFileInfo info(Wegpunktdatei_pfad());
    // A missing file counts as success with no bytes, so appending creates it.
    if (!info.exists()) return true;
    QFile f(info.filePath());
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Wegpunktdatei „%1“ kann nicht gelesen werden.").arg(info.fileName());
        return false;
    }
    bytes = f.readAll();
    // A read error after a successful open is reported like a failed open.
    if (f.error() != QFileDevice::NoError) {
        if (fehler)
            *fehler = QStringLiteral("Die Wegpunktdatei „%1“ kann nicht gelesen werden.").arg(info.fileName());
        return false;
    }
    return true;
}

}  // namespace

bool Wegpunktdatei_namen(QStringList& namen, QString* fehler)
{
    namen.clear();
    QByteArray bytes;
    if (!Wegpunktdatei_bytes(bytes, fehler)) return false;
    for (const QString& zeile : Zeilen_trennen(Cp1252_dekodieren(bytes))) namen << Wegpunkt_zerlegen(zeile).Name;
    return true;
}

bool Wegpunkte_anhaengen(QList<Wegpunkteintrag>& eintraege, QString* fehler)
{
    QByteArray bytes;
    if (!Wegpunktdatei_bytes(bytes, fehler)) return false;
    QStringList namen;
    for (const QString& zeile : Zeilen_trennen(Cp1252_dekodieren(bytes))) namen << Wegpunkt_zerlegen(zeile).Name;
    const QString datei = QFileInfo(Wegpunktdatei_pfad()).fileName();
    // The limit counts the file's lines plus the whole batch before anything changes. For example,
    // 250 lines and 6 new entries make 256, more than 255, and nothing is appended.
    if (namen.size() + eintraege.size() > WEGPUNKTE_HOECHSTENS) {
        if (fehler)
            *fehler = QStringLiteral("Die Wegpunktdatei „%1“ hat %2 Einträge; mit %3 weiteren wären es mehr als %4, "
                                     "die das Programm lesen kann. Es wurde nichts angehängt.")
                          .arg(datei)
                          .arg(namen.size())
                          .arg(eintraege.size())
                          .arg(WEGPUNKTE_HOECHSTENS);
        return false;
    }
    // The file's own lines stay byte for byte; the new ones follow on lines of their own.
    if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r')) bytes += "\r\n";
    for (Wegpunkteintrag& e : eintraege) {
        // Each name is cleaned before the uniqueness test and then joins namen. On a file without
        // the name, two new "Helgoland" entries become "Helgoland" and "Helgoland (2)"; eintraege
        // is changed in place to hand the written names back.
        e.name = Wegpunktname_eindeutig(Wegpunktname_bereinigen(e.name), namen);
        namen << e.name;
        bytes += Cp1252_kodieren(Wegpunktzeile(e)) + "\r\n";
    }
    QString grund;
    if (!Bytes_speichern(Wegpunktdatei_pfad(), bytes, &grund)) {
        if (fehler)
            *fehler = QStringLiteral("Die Wegpunktdatei „%1“ konnte nicht geschrieben werden. Grund: %2").arg(datei, grund);
        return false;
    }
    // Runs only after the write succeeded, so the lists reread the file that is now on disk.
    Wegpunktlisten_auffrischen();
    return true;
}

}  // namespace pelagrix

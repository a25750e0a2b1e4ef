// The waypoint and reference-place files on any bytes: the file reads as the same lines that the
// text splits into, no line holds a line end, every field comes back trimmed and within its
// columns, and a record written back into its columns reads as the same record.
#include "Eingang.h"

#include "core/Textdatei.h"
#include "core/modDateien.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

using namespace pelagrix;

namespace {

bool Sauber(const QString& feld, int breite)
{
    return feld.size() <= breite && feld == feld.trimmed() && !feld.contains(QLatin1Char('\r'))
           && !feld.contains(QLatin1Char('\n'));
}

// The fields left-aligned in their columns (counted from 1), blanks between them.
QString Spalten_fuellen(std::initializer_list<std::pair<int, QString>> felder)
{
    QString zeile;
    for (const auto& [spalte, text] : felder) {
        zeile = zeile.leftJustified(spalte - 1, QLatin1Char(' '));
        zeile += text;
    }
    return zeile;
}

void Wegpunkt_pruefen(const QString& zeile)
{
    const WegpunktSatz s = Wegpunkt_zerlegen(zeile);
    if (!Sauber(s.Name, 30) || !Sauber(s.Breite, 8) || !Sauber(s.VzPhi, 1) || !Sauber(s.Laenge, 9)
        || !Sauber(s.VzLambda, 1))
        fuzz::Verletzt("Wegpunktfeld ungetrimmt, zu lang oder mit Zeilenende");
    const WegpunktSatz z = Wegpunkt_zerlegen(
        Spalten_fuellen({{1, s.Name}, {31, s.Breite}, {39, s.VzPhi}, {41, s.Laenge}, {50, s.VzLambda}}));
    if (z.Name != s.Name || z.Breite != s.Breite || z.VzPhi != s.VzPhi || z.Laenge != s.Laenge
        || z.VzLambda != s.VzLambda)
        fuzz::Verletzt("Wegpunkt in seine Spalten geschrieben liest anders");
}

void Bezugsort_pruefen(const QString& zeile)
{
    const BezugsortSatz s = Bezugsort_zerlegen(zeile);
    if (!Sauber(s.Name, 28) || !Sauber(s.Tage, 2) || !Sauber(s.Stunden, 2))
        fuzz::Verletzt("Bezugsortfeld ungetrimmt, zu lang oder mit Zeilenende");
    const BezugsortSatz z = Bezugsort_zerlegen(Spalten_fuellen({{1, s.Name}, {29, s.Tage}, {33, s.Stunden}}));
    if (z.Name != s.Name || z.Tage != s.Tage || z.Stunden != s.Stunden)
        fuzz::Verletzt("Bezugsort in seine Spalten geschrieben liest anders");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    static QTemporaryDir ordner;
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    const QString pfad = ordner.filePath(QStringLiteral("WP_Fuzz.txt"));
    {
        // A new file each time: truncating one over and over makes the file system flush it.
        QFile::remove(pfad);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            fuzz::Verletzt("Arbeitsdatei nicht schreibbar");
    }
    QStringList zeilen;
    if (!Textdatei_zeilen(pfad, zeilen)) fuzz::Verletzt("vorhandene Datei nicht lesbar");
    if (zeilen != Zeilen_trennen(Cp1252_dekodieren(bytes))) fuzz::Verletzt("Datei liest andere Zeilen als ihr Text");

    // Joined with LF the lines give the text with one form of line end and without the final one.
    QString text = Cp1252_dekodieren(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    if (zeilen.join(QLatin1Char('\n')) != text) fuzz::Verletzt("Zeilen verlieren oder gewinnen Text");

    for (const QString& zeile : zeilen) {
        if (zeile.contains(QLatin1Char('\r')) || zeile.contains(QLatin1Char('\n')))
            fuzz::Verletzt("Zeile enthält ein Zeilenende");
        Wegpunkt_pruefen(zeile);
        Bezugsort_pruefen(zeile);
    }
    return 0;
}

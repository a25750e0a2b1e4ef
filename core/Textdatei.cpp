/*
 * Reads and writes the program's text files as code page 1252, decoding through a 256-entry byte
 * table and encoding through Cp1252_Byte. Text is split into lines in two ways: Zeilen_trennen
 * drops a final empty line, while Editorzeilen_trennen keeps the text after the last line end. A
 * write first checks that every character can be carried and refuses before any file is touched.
 * It then encodes the lines, joined by CR LF, into a buffer written out a block at a time. The
 * path variants run that write inside Sicher_speichern. Failures become German reasons through
 * Grund, from the device's error, or through Schreibfehler_Grund, from the state of the disk.
 */
#include "core/Textdatei.h"

#include "core/Speicherdatei.h"
#include "core/modCp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

namespace pelagrix {

namespace {


QString Grund(const QFileDevice& f)
{
    switch (f.error()) {
    case QFileDevice::OpenError:
        // An OpenError on a file that exists means it is refused or locked; otherwise the file or
        // its path is missing.
        return QFile::exists(f.fileName()) ? QStringLiteral("Zugriff verweigert oder Datei gesperrt.")
                          : QStringLiteral("Datei oder Pfad nicht gefunden.");
    case QFileDevice::ReadError: return QStringLiteral("Lesefehler.");
    case QFileDevice::WriteError: return QStringLiteral("Schreibfehler.");
    case QFileDevice::ResourceError: return QStringLiteral("Kein Platz mehr auf dem Datenträger.");
    case QFileDevice::PermissionsError: return QStringLiteral("Zugriff verweigert.");
    // Other errors fall back to the device's own text.
    default: return f.errorString();
    }
}

}  // namespace

QString Schreibfehler_Grund(const QString& pfad, const QFileDevice* datei, qint64 bytes)
{
    // The device reports only that it failed; what is on disk says why.
    const QFileInfo info(pfad);
    // The checks run in a fixed order, and the first match wins.
    if (info.isDir()) return QStringLiteral("An der Stelle der Datei steht ein Ordner.");
    const QString ordner = info.absolutePath();
    if (!QFileInfo(ordner).isDir()) return QStringLiteral("Datei oder Pfad nicht gefunden.");
    const QStorageInfo platte(ordner);
    // When the volume cannot be determined, the disk checks are skipped.
    if (platte.isValid() && platte.isReadOnly()) return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    // The default of one byte means any completely full disk counts.
    if ((datei && datei->error() == QFileDevice::ResourceError) || (platte.isValid() && platte.bytesAvailable() < bytes))
        return QStringLiteral("Kein Platz mehr auf dem Datenträger.");
    if (!datei || datei->error() == QFileDevice::OpenError || datei->error() == QFileDevice::PermissionsError)
        return QStringLiteral("Zugriff verweigert.");
    return Grund(*datei);
}

// Each UTF-16 unit is encoded on its own, and one that cannot be carried becomes '?'. The output
// always has as many bytes as the text has units.
QByteArray Cp1252_kodieren(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = Cp1252_Byte(c.unicode());
        out.append(static_cast<char>(b < 0 ? '?' : b));
    }
    return out;
}

namespace {

// Built at compile time with one entry per byte, so decoding is a single lookup that never fails.
struct Dekodiertafel {
    char16_t zeichen[256];
    constexpr Dekodiertafel() : zeichen{}
    {
        for (int b = 0; b < 256; ++b)
            zeichen[b] = static_cast<char16_t>(Cp1252_Zeichen(static_cast<unsigned char>(b)));
    }
};
constexpr Dekodiertafel DEKODIERT;

QString Dekodieren(const char* bytes, qsizetype laenge)
{
    // Left uninitialized because every unit is written below.
    QString out(laenge, Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < laenge; ++i) ziel[i] = DEKODIERT.zeichen[static_cast<unsigned char>(bytes[i])];
    return out;
}

}  // namespace

QString Cp1252_dekodieren(const QByteArray& bytes) { return Dekodieren(bytes.constData(), bytes.size()); }

namespace {

bool Darstellbar(char32_t u) { return Cp1252_Byte(u) >= 0; }

// Controls and invisible characters would show as nothing inside the quotes; the code point
// names them all the same.
QString Zeichen_in_Anfuehrung(char32_t u)
{
    // Example: U+200B is not printable, so it shows as empty quotes followed by its code point.
    const bool sichtbar = QChar::isPrint(u) && QChar::category(u) != QChar::Separator_Space;
    return QStringLiteral("„") + (sichtbar ? QString::fromUcs4(&u, 1) : QString()) + QStringLiteral("“");
}

}  // namespace

QList<Fremdzeichen> Nicht_darstellbare_Stellen(const QList<QString>& zeilen)
{
    QList<Fremdzeichen> fehlend;
    QSet<char32_t> gesehen;
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        const QString& zeile = zeilen[z];
        int spalte = 1;
        for (qsizetype i = 0; i < zeile.size(); ++i, ++spalte) {
            const char16_t u = zeile[i].unicode();
            // ASCII and U+00A0 to U+00FF are skipped without a lookup; everything else, including
            // U+0080 to U+009F, is checked.
            if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) continue;
            char32_t c = u;
            // A surrogate pair becomes one code point and advances the column only once; a lone
            // surrogate is checked as it stands.
            if (QChar::isHighSurrogate(u) && i + 1 < zeile.size() && zeile[i + 1].isLowSurrogate())
                c = QChar::surrogateToUcs4(u, zeile[++i].unicode());
            // Each distinct character is reported once, at its first line and column, both counted
            // from 1.
            if (!Darstellbar(c) && !gesehen.contains(c)) {
                gesehen.insert(c);
                fehlend.append({c, int(z + 1), spalte});
            }
        }
    }
    return fehlend;
}

QList<Fremdzeichen> Nicht_darstellbare_Stellen(const QString& text)
{
    return Nicht_darstellbare_Stellen(Editorzeilen_trennen(text));
}

QString Nicht_darstellbare_Zeichen(const QString& text)
{
    QString fehlend;
    for (const Fremdzeichen& f : Nicht_darstellbare_Stellen(text)) fehlend += QString::fromUcs4(&f.zeichen, 1);
    return fehlend;
}

QString Fremdzeichen_beschreiben(const QList<Fremdzeichen>& zeichen)
{
    // A text pasted from elsewhere can hold hundreds; the first few show what to look for.
    constexpr int HOECHSTENS = 10;
    QStringList teile;
    // Example: 13 characters give ten entries, then " und 3 weitere".
    for (int i = 0; i < zeichen.size() && i < HOECHSTENS; ++i) {
        const Fremdzeichen& f = zeichen[i];
        teile << QStringLiteral("%1 (U+%2, Zeile %3, Spalte %4)")
                     .arg(Zeichen_in_Anfuehrung(f.zeichen))
                     .arg(QString::number(uint(f.zeichen), 16).toUpper().rightJustified(4, QChar('0')))
                     .arg(f.zeile)
                     .arg(f.spalte);
    }
    QString text = teile.join(QStringLiteral(", "));
    if (zeichen.size() > HOECHSTENS)
        text += QStringLiteral(" und %1 weitere").arg(zeichen.size() - HOECHSTENS);
    return text;
}

QStringList Zeilen_trennen(const QString& text)
{
    QStringList zeilen;
    QString aktuell;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '\r' || c == '\n') {
            zeilen << aktuell;
            aktuell.clear();
            // CR LF ends one line; a lone CR or LF ends a line on its own.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            aktuell += c;
        }
    }
    // Example: "a\n" gives ["a"], "a\n\n" gives ["a",""], and "" gives no lines.
    if (!aktuell.isEmpty()) zeilen << aktuell;
    return zeilen;
}

QList<QString> Editorzeilen_trennen(const QString& text)
{
    QList<QString> zeilen;
    qsizetype anfang = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        zeilen.append(text.mid(anfang, i - anfang));
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        anfang = i + 1;
    }
    // There is always one more line: "" gives [""], and "a\r\n" gives ["a",""].
    zeilen.append(text.mid(anfang));
    return zeilen;
}

bool Textdatei_lesen(const QString& pfad, QString& text, QString* fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    const QByteArray bytes = f.readAll();
    // A failed read is reported even though some bytes may have arrived; decoding itself cannot
    // fail.
    if (f.error() != QFileDevice::NoError) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    text = Cp1252_dekodieren(bytes);
    return true;
}

bool Textdatei_zeilen(const QString& pfad, QStringList& zeilen, QString* fehler)
{
    QString text;
    if (!Textdatei_lesen(pfad, text, fehler)) return false;
    zeilen = Zeilen_trennen(text);
    return true;
}

namespace {

// Large enough that a 50 MB file takes a dozen steps, small enough to stay out of the way.
constexpr qint64 BLOCK = 4 << 20;

}  // namespace

// Reads 4 MiB blocks (4<<20 bytes) and decodes each line straight from the block bytes. angefangen
// carries a line across blocks, and crAmEnde makes an LF at the start of the next block complete a
// CR rather than end a second line. Progress is reported after each block.
bool Textdatei_editorzeilen(const QString& pfad, QList<QString>& zeilen, QString* fehler,
                            const Fortschritt& fortschritt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        if (fehler) *fehler = Grund(f);
        return false;
    }
    const qint64 gesamt = f.size();
    QList<QString> ergebnis;
    QString angefangen;      // a line that runs on into the next block
    bool crAmEnde = false;   // a CR ended the last block; an LF may follow in the next
    qint64 gelesen = 0;
    QByteArray block;
    for (;;) {
        block = f.read(BLOCK);
        if (f.error() != QFileDevice::NoError) {
            if (fehler) *fehler = Grund(f);
            return false;
        }
        // Read errors are checked first; an empty read then means the end of the file.
        if (block.isEmpty()) break;
        gelesen += block.size();
        const char* p = block.constData();
        const qsizetype n = block.size();
        qsizetype i = 0;
        // Skips the LF of a CR LF that was split across two blocks.
        if (crAmEnde && p[0] == '\n') i = 1;
        crAmEnde = false;
        qsizetype anfang = i;
        for (; i < n; ++i) {
            if (p[i] != '\r' && p[i] != '\n') continue;
            if (angefangen.isEmpty()) {
                ergebnis.append(Dekodieren(p + anfang, i - anfang));
            } else {
                ergebnis.append(angefangen + Dekodieren(p + anfang, i - anfang));
                angefangen.clear();
            }
            // A CR LF inside one block is consumed as one line end; a CR as the block's last byte
            // sets crAmEnde.
            if (p[i] == '\r') {
                if (i + 1 < n && p[i + 1] == '\n')
                    ++i;
                else if (i + 1 == n)
                    crAmEnde = true;
            }
            anfang = i + 1;
        }
        // The rest of the block after its last line end waits for the next block.
        angefangen += Dekodieren(p + anfang, n - anfang);
        if (fortschritt) fortschritt(gelesen, gesamt);
    }
    // As in Editorzeilen_trennen, the text after the last line end is a line even when empty, so
    // an empty file gives one empty line.
    ergebnis.append(angefangen);
    zeilen = std::move(ergebnis);
    return true;
}

namespace {

// The refusal comes before any file is touched, so nothing is written.
bool Darstellbar_pruefen(const QList<QString>& zeilen, QString* fehler)
{
    const QList<Fremdzeichen> fehlend = Nicht_darstellbare_Stellen(zeilen);
    if (fehlend.isEmpty()) return true;
    if (fehler)
        *fehler = QStringLiteral("Der Text enthält Zeichen, die nicht gespeichert werden können: ")
                  + Fremdzeichen_beschreiben(fehlend);
    return false;
}

// Every write and the flush are checked: a full disk shows only there (the commit of a save
// file still succeeds after a failed flush and would leave a truncated file).
bool Bytes_schreiben(QFileDevice& ziel, const QList<QString>& zeilen, QString* fehler, const Fortschritt& fortschritt)
{
    // One byte per UTF-16 unit plus two per CR LF between lines: ["ab","c"] gives 2 + 3 = 5 bytes.
    qint64 gesamt = 2 * (zeilen.size() - 1);
    for (const QString& z : zeilen) gesamt += z.size();
    qint64 erledigt = 0;
    QByteArray puffer;
    // The buffer is written only after a whole line, so it can exceed BLOCK by the last line
    // appended.
    puffer.reserve(BLOCK + 4096);
    auto leeren = [&]() {
        qint64 geschrieben = 0;
        // A write may take fewer bytes than offered; the loop continues until all are written, and
        // zero or a negative count is failure.
        while (geschrieben < puffer.size()) {
            const qint64 n = ziel.write(puffer.constData() + geschrieben, puffer.size() - geschrieben);
            if (n <= 0) {
                if (fehler) *fehler = Grund(ziel);
                return false;
            }
            geschrieben += n;
        }
        erledigt += puffer.size();
        puffer.resize(0);
        if (fortschritt) fortschritt(erledigt, gesamt);
        return true;
    };
    for (qsizetype z = 0; z < zeilen.size(); ++z) {
        // One line end form on disk, whatever the text box or the file had.
        if (z > 0) puffer.append("\r\n", 2);
        for (QChar c : zeilen[z]) {
            const int b = Cp1252_Byte(c.unicode());
            puffer.append(static_cast<char>(b < 0 ? '?' : b));
        }
        // Written out after a whole line once the block size is reached.
        if (puffer.size() >= BLOCK && !leeren()) return false;
    }
    // Writes the remainder; an empty buffer still reports the final progress.
    if (!leeren()) return false;
    if (!ziel.flush()) {
        if (fehler) *fehler = Grund(ziel);
        return false;
    }
    return true;
}

}  // namespace

bool Textdatei_schreiben(QFileDevice& ziel, const QList<QString>& zeilen, QString* fehler,
                         const Fortschritt& fortschritt)
{
    // The check short-circuits, so nothing reaches the device when a character cannot be carried.
    return Darstellbar_pruefen(zeilen, fehler) && Bytes_schreiben(ziel, zeilen, fehler, fortschritt);
}

bool Textdatei_schreiben(QFileDevice& ziel, const QString& text, QString* fehler)
{
    // Splitting with Editorzeilen_trennen keeps a final line end as an empty last line, which is
    // then written as a trailing CR LF.
    return Textdatei_schreiben(ziel, Editorzeilen_trennen(text), fehler);
}

bool Textdatei_schreiben(const QString& pfad, const QList<QString>& zeilen, QString* fehler,
                         const Fortschritt& fortschritt)
{
    // Checked before Sicher_speichern, so a refused text leaves no file created or changed.
    if (!Darstellbar_pruefen(zeilen, fehler)) return false;
    return Sicher_speichern(
        pfad, [&](QFileDevice& ziel, QString* f) { return Bytes_schreiben(ziel, zeilen, f, fortschritt); }, fehler);
}

bool Textdatei_schreiben(const QString& pfad, const QString& text, QString* fehler)
{
    return Textdatei_schreiben(pfad, Editorzeilen_trennen(text), fehler);
}

}  // namespace pelagrix

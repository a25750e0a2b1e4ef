#pragma once
// Text files of the program: code page 1252 with CR LF. Reading accepts CR LF, LF or CR;
// a final line end adds no empty line.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QFileDevice;

namespace pelagrix {

QByteArray Cp1252_kodieren(const QString& text);
QString Cp1252_dekodieren(const QByteArray& bytes);
// The distinct characters of text that code page 1252 cannot carry (empty when all fit).
// The five bytes the code page leaves unassigned load as U+0081, U+008D, U+008F, U+0090 and
// U+009D and count as carried, so that every file that loads saves back byte for byte.
QString Nicht_darstellbare_Zeichen(const QString& text);

// A character code page 1252 cannot carry, where it first occurs (line and column from 1).
struct Fremdzeichen {
    char32_t zeichen;
    int zeile;
    int spalte;
};
QList<Fremdzeichen> Nicht_darstellbare_Stellen(const QString& text);
QList<Fremdzeichen> Nicht_darstellbare_Stellen(const QList<QString>& zeilen);
// „Ω“ (U+03A9, Zeile 2, Spalte 14), „“ (U+200B, Zeile 3, Spalte 1), ...: readable also for
// characters the font cannot show.
QString Fremdzeichen_beschreiben(const QList<Fremdzeichen>& zeichen);

// Splits on CR LF, LF or CR; a final line end adds no empty line.
QStringList Zeilen_trennen(const QString& text);

// An editor's lines: split on CR LF, LF or CR, and the text after the last line end is one more
// line, empty or not ("" is one empty line), so that joining them with line ends gives the text.
QList<QString> Editorzeilen_trennen(const QString& text);

// Called while a large file is read or written: bytes done and bytes in all.
using Fortschritt = std::function<void(qint64 erledigt, qint64 gesamt)>;

// Why a write to pfad failed, in German: a folder in the file's place, a missing folder, a
// write-protected disk, a full one (the device says so, or less than `bytes` is free), refused
// access; otherwise what the device reports. Without a device (a settings store that tells only
// that it failed) the last reason is refused access. Every writer of the program asks here.
QString Schreibfehler_Grund(const QString& pfad, const QFileDevice* datei = nullptr, qint64 bytes = 1);

// Reads a whole file; on failure returns false and a German reason in fehler.
bool Textdatei_lesen(const QString& pfad, QString& text, QString* fehler = nullptr);
bool Textdatei_zeilen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr);
// Reads a file as an editor's lines (see Editorzeilen_trennen), a block at a time: a large file
// is never held twice in memory.
bool Textdatei_editorzeilen(const QString& pfad, QList<QString>& zeilen, QString* fehler = nullptr,
                            const Fortschritt& fortschritt = {});

// Writes the whole text atomically (QSaveFile), line ends as CR LF. Refused (false, nothing
// written) when the text holds characters code page 1252 cannot carry; fehler names them.
// A failed write (a full disk) keeps the old file and returns false with the reason.
bool Textdatei_schreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);
// The same into an open device, which the caller commits or discards; false when a write or the
// flush failed.
bool Textdatei_schreiben(QFileDevice& ziel, const QString& text, QString* fehler = nullptr);
// The same for an editor's lines, joined by CR LF, written a block at a time.
bool Textdatei_schreiben(const QString& pfad, const QList<QString>& zeilen, QString* fehler = nullptr,
                         const Fortschritt& fortschritt = {});
bool Textdatei_schreiben(QFileDevice& ziel, const QList<QString>& zeilen, QString* fehler = nullptr,
                         const Fortschritt& fortschritt = {});

}  // namespace pelagrix

#pragma once
// Text files of the program: code page 1252 with CR LF. Reading accepts CR LF, LF or CR;
// a final line end adds no empty line.

#include <QString>
#include <QStringList>

namespace pelagrix {

QByteArray Cp1252_kodieren(const QString& text);
QString Cp1252_dekodieren(const QByteArray& bytes);
// The distinct characters of text that code page 1252 cannot carry (empty when all fit).
QString Nicht_darstellbare_Zeichen(const QString& text);

// Splits on CR LF, LF or CR; a final line end adds no empty line.
QStringList Zeilen_trennen(const QString& text);

// Reads a whole file; on failure returns false and a German reason in fehler.
bool Textdatei_lesen(const QString& pfad, QString& text, QString* fehler = nullptr);
bool Textdatei_zeilen(const QString& pfad, QStringList& zeilen, QString* fehler = nullptr);

// Writes the whole text atomically (QSaveFile), line ends as CR LF. Refused (false, nothing
// written) when the text holds characters code page 1252 cannot carry; fehler names them.
bool Textdatei_schreiben(const QString& pfad, const QString& text, QString* fehler = nullptr);

}  // namespace pelagrix

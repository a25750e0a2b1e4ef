#pragma once
// The one way the program replaces a file: the new content goes to a temporary beside it
// (QSaveFile), every write and the flush are checked, and only a complete file takes the old
// one's place. A failed write (a full disk) keeps the old file.

#include <QByteArray>
#include <QString>

#include <functional>

class QFileDevice;

namespace pelagrix {

// Writes the content into the open temporary; false (with a German reason when it has one) when
// a write or the flush failed.
using Dateischreiber = std::function<bool(QFileDevice& ziel, QString* fehler)>;

// Opens the temporary for pfad, runs schreiben and commits. On failure returns false with the
// reason in fehler (Schreibfehler_Grund) and leaves the old file as it was.
bool Sicher_speichern(const QString& pfad, const Dateischreiber& schreiben, QString* fehler = nullptr);

// Every byte written and flushed, each step checked.
bool Bytes_schreiben(QFileDevice& ziel, const QByteArray& bytes, QString* fehler = nullptr);

// A file of exactly these bytes (UTF-8 exports: GPX), written as Sicher_speichern writes.
bool Bytes_speichern(const QString& pfad, const QByteArray& bytes, QString* fehler = nullptr);

}  // namespace pelagrix

#pragma once
// GPX files on disk: the file dialogs of the exports and the import (GPX files first, starting in
// the folder last used, which the settings store keeps), and the checked save with its message.

#include <QByteArray>
#include <QString>

class QWidget;

namespace pelagrix {

// The chosen path, or empty when the user cancelled. vorschlag: a file name without folder.
QString Gpx_speichern_fragen(QWidget* eltern, const QString& titel, const QString& vorschlag);
QString Gpx_oeffnen_fragen(QWidget* eltern, const QString& titel);

// Writes the document through the checked save; on failure a message names the file and the reason
// and the old file stays.
bool Gpx_speichern(QWidget* eltern, const QString& pfad, const QByteArray& bytes);

// A warning of the program (title "Pelagrix", OK).
void Gpx_warnen(QWidget* eltern, const QString& text);

}  // namespace pelagrix

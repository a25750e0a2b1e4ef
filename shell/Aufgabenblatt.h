#pragma once
// The class sheet on paper: the numbered tasks with their inputs on the first page, their
// solutions from a new page on. One A4 layout for the printer and the PDF.

#include "core/Uebungsblatt.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPrinter;

namespace pelagrix {

// The sheet's lines: the tasks' page and the solutions' page, headed by the tool and the level.
struct Blattseiten {
    QStringList aufgaben;
    QStringList loesungen;
};
Blattseiten Blatt_zeilen(const QString& werkzeug, const QString& stufe, const QList<Blattaufgabe>& aufgaben);

// Paints the sheet on the printer (a PDF file or paper); a page that overflows goes on onto the
// next one. False when the printer cannot be opened.
bool Blatt_drucken(QPrinter& drucker, const Blattseiten& seiten);

}  // namespace pelagrix

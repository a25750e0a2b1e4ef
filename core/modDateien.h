#pragma once
// Waypoint (WP*.txt) and reference-place (BO*.txt) files in fixed columns.

#include <QString>
#include <QStringList>
#include <QVector>

class QComboBox;

namespace pelagrix {

struct WegpunktSatz {
    QString Name, Breite, VzPhi, Laenge, VzLambda;
};

struct BezugsortSatz {
    QString Name, Tage, Stunden;
};

// The shared lists, rebuilt by every read.
QVector<WegpunktSatz>& Wegpunktliste();
QVector<BezugsortSatz>& Bezugsortliste();

// One line of each file (columns counted from 1, fields trimmed).
WegpunktSatz Wegpunkt_zerlegen(const QString& zeile);
BezugsortSatz Bezugsort_zerlegen(const QString& zeile);

// Reads the active file ("Wegpunktdatei"/"Bezugsortdatei" in the data folder) into the list and
// appends each name to liste (may be null). A missing file shows message 12/17; a file of more
// than 255 lines stops after the 256th with the same message.
void Wegpunkte_lesen(QComboBox* liste);
void Bezugsorte_lesen(QComboBox* liste);

// Selects the entry whose 0-based index is the setting text ("Wegpunkt", "Bezugsort"); an index
// outside the list or a text that is not a whole number leaves no entry selected, silently.
void Listeneintrag_waehlen(QComboBox* liste, const QString& index);

// The largest number of lines a reader takes.
inline constexpr int MAX_DATEIZEILEN = 256;

}  // namespace pelagrix

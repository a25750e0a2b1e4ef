#pragma once
// New entries at the end of the active waypoint file: positions in its fixed columns, names fit
// for its 30 columns and its code page, and the lists of the open windows read the file anew.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pelagrix {

// A position as the program shows it: "54°10,8'N" and "007°53,2'E".
struct Positionstext {
    QString breite;
    QString laenge;
};

// Decimal degrees rounded to the file's tenth of a minute ("54°10,8'N"); a value that rounds to
// zero takes N or E.
Positionstext Positionstext_aus(double breite, double laenge);
// The decimal degrees of a shown position; nothing when a text is not of the form above or out of
// range (90°, 180°).
std::optional<QPair<double, double>> Position_aus(const Positionstext& p);

struct Wegpunkteintrag {
    QString name;
    Positionstext position;
};

// One line of the file: the name in columns 1–30, latitude 31–38, N/S 39, longitude 41–49, E/W 50.
QString Wegpunktzeile(const Wegpunkteintrag& e);

// The longest name the file holds.
inline constexpr int WEGPUNKTNAME_LAENGE = 30;
// The most entries a file may have and still read without message 12.
inline constexpr int WEGPUNKTE_HOECHSTENS = 255;

// A name fit for the file: control characters and runs of blanks become one blank, a letter code
// page 1252 lacks loses its accent or becomes "?", and the name is cut to 30 characters.
QString Wegpunktname_bereinigen(const QString& name);
// The name, or when one of `vorhanden` already has it (case ignored) the name with " (2)",
// " (3)", … within the 30 characters.
QString Wegpunktname_eindeutig(const QString& name, const QStringList& vorhanden);

// The names of the active waypoint file, one per line (so also how many entries it has); false
// with a German reason when the file exists but cannot be read. A missing file has no names.
bool Wegpunktdatei_namen(QStringList& namen, QString* fehler = nullptr);

// Appends the entries to the active waypoint file, each name cleaned and made unique (eintraege
// holds the names written afterwards), and refreshes the lists of the open windows. Refused, with
// nothing written, when the file would pass 255 entries or cannot be read or written; fehler says
// why in German. A missing file is created.
bool Wegpunkte_anhaengen(QList<Wegpunkteintrag>& eintraege, QString* fehler = nullptr);

// The active waypoint file in the data folder, and its name alone.
QString Wegpunktdatei_pfad();

}  // namespace pelagrix

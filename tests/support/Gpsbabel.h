#pragma once
// gpsbabel, a GPX client of its own, run by the tests: it reads what the program writes and
// writes GPX the program must read.

#include <QList>
#include <QString>

namespace pelagrix::test {

struct Fremdpunkt {
    QString name;
    double breite = 0;
    double laenge = 0;
};

// The program, or empty when it is not installed.
QString Gpsbabel();

// The routes' points (routen) or the waypoints of a GPX file as gpsbabel reads them (six decimals).
// False with gpsbabel's own words in bericht when it refused the file.
bool Gpsbabel_lesen(const QString& gpx, bool routen, QList<Fremdpunkt>& punkte, QString& bericht);

// Writes the points as a CSV and lets gpsbabel make a GPX file of them (version "1.0" or "1.1").
bool Gpsbabel_gpx_schreiben(const QList<Fremdpunkt>& punkte, const QString& version, const QString& gpx,
                            QString& bericht);

}  // namespace pelagrix::test

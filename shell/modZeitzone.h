#pragma once
// The time-zone information behind the status-bar clocks and the "&Zeitzoneninformation" box.
// The computation takes the zone and the instant as arguments, so it gives the same answer on
// every machine and can be checked for any zone.

#include <QDateTime>
#include <QString>
#include <QTimeZone>

namespace pelagrix {

struct Zeitzoneninfo {
    QDateTime Lokale_Zeit;     // the zone's wall clock at the instant
    QDateTime UTC_Jetzt;       // wall clock + k minutes: the UTC wall clock (Qt::UTC)
    int Verschiebung = 0;      // k = bias + standard or daylight bias, minutes (UTC = local + k)
    bool Sommerzeit = false;
    QString Name;              // the zone's standard or daylight name in German
    QString Zeitzonen_Text;    // the message text, lines ended by CR LF
};

// Everything the message and the clocks need, for `zone` at the UTC instant `jetzt`.
Zeitzoneninfo Zeitzone_ermitteln(const QTimeZone& zone, const QDateTime& jetzt);
// The machine's own zone, now.
Zeitzoneninfo Zeitzone_ermitteln();

// The German name of the zone's standard or daylight time: Qt's (ICU) name where it has a real
// one, else a small table of common zones, else the zone's IANA id.
QString Zeitzonenname(const QTimeZone& zone, bool sommerzeit);

// "-02:00" for k = -120, "-05:30" for k = -330, "03:30" for k = 210: the sign of k stands once,
// in front of the hours.
QString Verschiebung_Text(int k);

// "dd.mmm.yyyy  hh:mm:ss" with the German month abbreviations.
QString Zeitzonen_Datum(const QDateTime& dt);

}  // namespace pelagrix

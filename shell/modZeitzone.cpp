#include "shell/modZeitzone.h"

#include "core/Formatierung.h"

#include "core/modFormat.h"

#include <QLocale>

#include <cstdlib>

namespace pelagrix {

namespace {

struct Zonenname {
    const char* id;
    const char* normal;
    const char* sommer;
};

// Used only where the zone database has no German name of its own.
const Zonenname ZONEN[] = {
    {"Europe/Berlin", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Vienna", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Zurich", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Amsterdam", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Copenhagen", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Paris", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Rome", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Madrid", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Oslo", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Stockholm", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/Warsaw", "Mitteleuropäische Normalzeit", "Mitteleuropäische Sommerzeit"},
    {"Europe/London", "Mittlere Greenwich-Zeit", "Britische Sommerzeit"},
    {"Europe/Dublin", "Mittlere Greenwich-Zeit", "Irische Sommerzeit"},
    {"Europe/Lisbon", "Westeuropäische Normalzeit", "Westeuropäische Sommerzeit"},
    {"Europe/Helsinki", "Osteuropäische Normalzeit", "Osteuropäische Sommerzeit"},
    {"Europe/Athens", "Osteuropäische Normalzeit", "Osteuropäische Sommerzeit"},
    {"Europe/Moscow", "Moskauer Normalzeit", "Moskauer Sommerzeit"},
    {"America/New_York", "Nordamerikanische Ostküsten-Normalzeit", "Nordamerikanische Ostküsten-Sommerzeit"},
    {"America/St_Johns", "Neufundland-Normalzeit", "Neufundland-Sommerzeit"},
    {"Asia/Kolkata", "Indische Normalzeit", "Indische Normalzeit"},
    {"UTC", "Koordinierte Weltzeit", "Koordinierte Weltzeit"},
    {"Etc/UTC", "Koordinierte Weltzeit", "Koordinierte Weltzeit"},
};

// ICU answers zones it has no name for with an offset ("GMT+05:30"); that is no name.
bool Echter_Name(const QString& name)
{
    if (name.isEmpty()) return false;
    return !(name.startsWith(QLatin1String("GMT+")) || name.startsWith(QLatin1String("GMT-"))
             || name.startsWith(QLatin1String("UTC+")) || name.startsWith(QLatin1String("UTC-")));
}


const QString ZEILENENDE = QStringLiteral("\r\n");

}  // namespace

QString Zeitzonenname(const QTimeZone& zone, bool sommerzeit)
{
    const QString qtName = zone.displayName(sommerzeit ? QTimeZone::DaylightTime : QTimeZone::StandardTime,
                                            QTimeZone::LongName, QLocale(QLocale::German, QLocale::Germany));
    if (Echter_Name(qtName)) return qtName;
    const QByteArray id = zone.id();
    for (const auto& z : ZONEN)
        if (id == z.id) return QString::fromUtf8(sommerzeit ? z.sommer : z.normal);
    // A daylight name ICU lacks may still have a standard name worth showing.
    if (sommerzeit) {
        const QString normal = zone.displayName(QTimeZone::StandardTime, QTimeZone::LongName,
                                                QLocale(QLocale::German, QLocale::Germany));
        if (Echter_Name(normal)) return normal;
    }
    return QString::fromLatin1(id);
}

QString Verschiebung_Text(int k)
{
    // Hours truncated toward zero and the remainder, both unsigned; one sign in front. Giving
    // the remainder the sign of k as well would print "-05:-30" for a half-hour zone.
    const int betrag = std::abs(k);
    const QString zeichen = k < 0 ? QStringLiteral("-") : QString();
    return zeichen + QString::fromStdString(Format(double(betrag / 60), "00")) + QLatin1Char(':')
           + QString::fromStdString(Format(double(betrag % 60), "00"));
}

QString Zeitzonen_Datum(const QDateTime& dt)
{
    return Formatieren(dt, QStringLiteral("dd.mmm.yyyy  hh:mm:ss"));
}

Zeitzoneninfo Zeitzone_ermitteln(const QTimeZone& zone, const QDateTime& jetzt)
{
    Zeitzoneninfo z;
    const QDateTime utc = jetzt.toUTC();
    z.Sommerzeit = zone.isDaylightTime(utc);
    // Bias in the sense "UTC = local time + bias": the negative of the zone's offset.
    const int bias = -zone.standardTimeOffset(utc) / 60;
    const int extra = z.Sommerzeit ? -zone.daylightTimeOffset(utc) / 60 : 0;
    z.Verschiebung = bias + extra;
    z.Name = Zeitzonenname(zone, z.Sommerzeit);
    const int nul = z.Name.indexOf(QChar(0));
    if (nul >= 0) z.Name.truncate(nul);

    // Wall clocks without a zone attached, so that adding k minutes is plain arithmetic.
    const QDateTime lokal = utc.toTimeZone(zone);
    z.Lokale_Zeit = QDateTime(lokal.date(), lokal.time(), Qt::UTC);
    z.UTC_Jetzt = z.Lokale_Zeit.addSecs(qint64(z.Verschiebung) * 60);

    z.Zeitzonen_Text = QStringLiteral("Zeitzone: ") + z.Name + ZEILENENDE
                       + QStringLiteral("Lokale Zeit: ") + Zeitzonen_Datum(z.Lokale_Zeit) + ZEILENENDE + ZEILENENDE
                       + QStringLiteral("UTC-Verschiebung: ") + Verschiebung_Text(z.Verschiebung) + QStringLiteral(" h   ")
                       + (z.Sommerzeit ? QStringLiteral("Sommerzeit!") : QStringLiteral("Keine Sommerzeit!")) + ZEILENENDE
                       + QStringLiteral("UTC-Zeit: ") + Zeitzonen_Datum(z.UTC_Jetzt) + ZEILENENDE;
    return z;
}

Zeitzoneninfo Zeitzone_ermitteln()
{
    return Zeitzone_ermitteln(QTimeZone::systemTimeZone(), QDateTime::currentDateTimeUtc());
}

}  // namespace pelagrix

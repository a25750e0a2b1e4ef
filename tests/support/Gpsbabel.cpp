/*
 * Runs the gpsbabel found on the PATH to move points between GPX files and plain lists for the
 * tests. Reading asks gpsbabel for waypoints or routes as unicsv on standard output, checks the
 * header and parses each row. Writing puts the points into a CSV next to the target GPX and has
 * gpsbabel turn it into the requested GPX version.
 */
#include "support/Gpsbabel.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace pelagrix::test {

namespace {

// Succeeds only on a normal exit with code 0. After a 30-second timeout the process is killed and
// the report gets Qt's error text; otherwise it holds gpsbabel's stderr, even on success.
bool Starten(const QStringList& argumente, QByteArray& aus, QString& bericht)
{
    QProcess p;
    p.start(Gpsbabel(), argumente);
    if (!p.waitForFinished(30000)) {
        bericht = QStringLiteral("gpsbabel lief nicht: ") + p.errorString();
        p.kill();
        return false;
    }
    aus = p.readAllStandardOutput();
    bericht = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// "12,54.180000,7.886667,"Helgoland ""Süd"""": the name is the rest of the line, quoted.
bool Zeile_lesen(const QString& zeile, Fremdpunkt& p)
{
    // Splitting at every comma also cuts the name, so fields from index 3 on are joined again. In
    // the example, field 0 is ignored and the name comes out as Helgoland "Süd". Only the two
    // coordinates decide success.
    const QStringList teile = zeile.split(QLatin1Char(','));
    if (teile.size() < 3) return false;
    bool ok1 = false, ok2 = false;
    p.breite = teile[1].toDouble(&ok1);
    p.laenge = teile[2].toDouble(&ok2);
    QString name = teile.mid(3).join(QLatin1Char(','));
    // A lone quote both starts and ends with a quote, so the size check keeps it as the name.
    if (name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')) && name.size() >= 2)
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    p.name = name;
    return ok1 && ok2;
}

}  // namespace

QString Gpsbabel() { return QStandardPaths::findExecutable(QStringLiteral("gpsbabel")); }

bool Gpsbabel_lesen(const QString& gpx, bool routen, QList<Fremdpunkt>& punkte, QString& bericht)
{
    punkte.clear();
    QByteArray aus;
    if (!Starten({routen ? QStringLiteral("-r") : QStringLiteral("-w"), QStringLiteral("-i"), QStringLiteral("gpx"),
                  QStringLiteral("-f"), gpx, QStringLiteral("-o"), QStringLiteral("unicsv"), QStringLiteral("-F"),
                  QStringLiteral("-")},
                 aus, bericht))
        return false;
    // Empty output counts as success with no points.
    QStringList zeilen = QString::fromUtf8(aus).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (zeilen.isEmpty()) return true;
    if (!zeilen.takeFirst().startsWith(QLatin1String("No,Latitude,Longitude"))) {
        bericht = QStringLiteral("unerwarteter Kopf: ") + QString::fromUtf8(aus.left(200));
        return false;
    }
    for (const QString& z : zeilen) {
        Fremdpunkt p;
        // The first unreadable row stops reading, but the points parsed before it stay in the
        // list.
        if (!Zeile_lesen(z.trimmed(), p)) {
            bericht = QStringLiteral("unlesbare Zeile: ") + z;
            return false;
        }
        punkte << p;
    }
    return true;
}

bool Gpsbabel_gpx_schreiben(const QList<Fremdpunkt>& punkte, const QString& version, const QString& gpx,
                            QString& bericht)
{
    // The CSV stays beside the GPX after the conversion.
    const QString csv = gpx + QStringLiteral(".csv");
    QFile f(csv);
    if (!f.open(QIODevice::WriteOnly)) {
        bericht = QStringLiteral("CSV nicht schreibbar");
        return false;
    }
    f.write("lat,lon,name\n");
    for (const Fremdpunkt& p : punkte)
        f.write(QStringLiteral("%1,%2,\"%3\"\n")
                    .arg(p.breite, 0, 'f', 7)
                    .arg(p.laenge, 0, 'f', 7)
                    .arg(QString(p.name).replace(QStringLiteral("\""), QStringLiteral("\"\"")))
                    .toUtf8());
    f.close();
    QByteArray aus;
    return Starten({QStringLiteral("-i"), QStringLiteral("unicsv"), QStringLiteral("-f"), csv, QStringLiteral("-o"),
                    QStringLiteral("gpx,gpxver=") + version, QStringLiteral("-F"), gpx},
                   aus, bericht);
}

}  // namespace pelagrix::test

#include "core/modDatenordner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Where the installed sample files lie, seen from the program's folder; the installation rules set
// it from the configured layout.
#ifndef PELAGRIX_BEISPIELDATEN_RELATIV
#define PELAGRIX_BEISPIELDATEN_RELATIV "../share/pelagrix/Daten"
#endif

namespace pelagrix {

namespace {

QString g_programmordner;  // test override; empty: the executable's folder
QString g_eingerichtet;    // the per-user folder already filled in this run

QString mitSchraegstrich(QString o)
{
    if (!o.endsWith('/')) o += '/';
    return o;
}

bool beschreibbarerOrdner(const QString& pfad)
{
    const QFileInfo info(pfad);
    return info.isDir() && info.isWritable();
}

// Copies the sample files that are missing in `ziel`. Only regular files are taken, so a link or
// folder among the samples cannot make the program write somewhere else.
void Beispieldateien_ergaenzen(const QString& ziel)
{
    for (const QString& quelle : Beispieldatenordner()) {
        const QFileInfoList dateien = QDir(quelle).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Readable);
        for (const QFileInfo& datei : dateien) {
            const QString nach = ziel + datei.fileName();
            // exists() follows links; a dangling link the user left there still counts as present.
            if (QFileInfo::exists(nach) || QFileInfo(nach).isSymLink()) continue;
            if (QFile::copy(datei.absoluteFilePath(), nach))
                QFile::setPermissions(nach, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
}

QString Benutzerdatenordner()
{
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home there is no per-user folder; the path then points nowhere and every open
    // fails as it does without a data folder.
    if (basis.isEmpty()) return QString();
    const QString ordner = mitSchraegstrich(basis) + QStringLiteral("Daten/");
    // Checked on every call: a folder the user deleted while the program runs comes back at once.
    if ((g_eingerichtet != ordner || !QFileInfo(ordner).isDir()) && QDir().mkpath(ordner)) {
        Beispieldateien_ergaenzen(ordner);
        g_eingerichtet = ordner;
    }
    return ordner;
}

}  // namespace

QString Programmordner()
{
    return mitSchraegstrich(g_programmordner.isEmpty() ? QCoreApplication::applicationDirPath() : g_programmordner);
}

QString Datenordner()
{
    const QString nebenan = Programmordner() + QStringLiteral("Daten/");
    if (!g_programmordner.isEmpty() || beschreibbarerOrdner(nebenan)) return nebenan;
    const QString benutzer = Benutzerdatenordner();
    return benutzer.isEmpty() ? nebenan : benutzer;
}

QStringList Beispieldatenordner()
{
    QStringList ordner;
    auto dazu = [&ordner](const QString& pfad) {
        if (pfad.isEmpty() || !QFileInfo(pfad).isDir()) return;
        const QString sauber = mitSchraegstrich(QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()));
        if (!ordner.contains(sauber)) ordner << sauber;
    };
    dazu(Programmordner() + QStringLiteral("Daten"));
    dazu(Programmordner() + QStringLiteral(PELAGRIX_BEISPIELDATEN_RELATIV));
    // A program started from elsewhere than its installed folder (a link in another folder) still
    // finds the samples of the system-wide installation.
    dazu(QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("pelagrix/Daten"),
                                QStandardPaths::LocateDirectory));
    return ordner;
}

void Programmordner_setzen(const QString& ordner) { g_programmordner = ordner; }

}  // namespace pelagrix

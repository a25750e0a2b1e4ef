/*
 * Makes writes fail in one folder for the tests. The constructor prepares the folder and, for the
 * full-disk and read-only kinds, mounts a small tmpfs on it; ausloesen() later puts that folder
 * into its failing state, and the destructor detaches the mount again. When the system refuses a
 * mount or remount, the reason is kept in m_hindernis instead of aborting, so a test can skip.
 * Only datei() aborts the run, because a test cannot go on without its old file.
 */
#include "Schreibfehler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>

namespace pelagrix::test {

namespace {

// Mount options that set the size of the tmpfs; the first mount and the read-only remount both
// pass them.
const char* const GROESSE = "size=64k";

QByteArray Pfadbytes(const QString& pfad) { return QFile::encodeName(pfad); }

QString Systemfehler(const char* was) { return QStringLiteral("%1: %2").arg(QLatin1String(was), QString::fromLocal8Bit(std::strerror(errno))); }

}  // namespace

Fehlerort::Fehlerort(Schreibfehler art, const QString& ordner) : m_art(art), m_ordner(QDir::cleanPath(ordner))
{
    QDir().mkpath(m_ordner);
    if (art != Schreibfehler::VollerDatentraeger && art != Schreibfehler::Schreibgeschuetzt) return;
    // Only the two disk kinds get a mount; the path kinds stay on the ordinary folder. On failure
    // m_eingehaengt stays false, so the destructor never unmounts what was not mounted.
    if (::mount("tmpfs", Pfadbytes(m_ordner).constData(), "tmpfs", 0, GROESSE) != 0) {
        m_hindernis = Systemfehler("tmpfs nicht eingehängt");
        return;
    }
    m_eingehaengt = true;
}

Fehlerort::~Fehlerort()
{
    // MNT_DETACH unmounts lazily, so the mount goes away even while a file in it is still open.
    if (m_eingehaengt) ::umount2(Pfadbytes(m_ordner).constData(), MNT_DETACH);
}

QString Fehlerort::pfad(const QString& name) const { return m_ordner + QLatin1Char('/') + name; }

void Fehlerort::datei(const QString& name, const QByteArray& inhalt) const
{
    QFile f(pfad(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) qFatal("alte Datei nicht schreibbar");
}

bool Fehlerort::ausloesen(const QString& name)
{
    switch (m_art) {
    case Schreibfehler::VollerDatentraeger: {
        QFile fuellung(pfad(QStringLiteral("fuellung")));
        if (!fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            m_hindernis = fuellung.errorString();
            return false;
        }
        const QByteArray block(4096, 'F');
        // Unbuffered writes report a short write at once; this loop ends at the first block that
        // no longer fits whole.
        while (fuellung.write(block) == block.size()) {
        }
        // The last block may have gone in part; single bytes take what is left of its page.
        while (fuellung.write("F", 1) == 1) {
        }
        return true;
    }
    case Schreibfehler::Schreibgeschuetzt:
        if (::mount("tmpfs", Pfadbytes(m_ordner).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, GROESSE) != 0) {
            m_hindernis = Systemfehler("nicht schreibgeschützt einhängbar");
            return false;
        }
        return true;
    case Schreibfehler::OrdnerFehlt:
        // The result of rename is not used; success is judged only by the old path being gone.
        QDir().rename(m_ordner, m_ordner + QStringLiteral(".weg"));
        return !QFileInfo::exists(m_ordner);
    case Schreibfehler::OrdnerStattDatei:
        // The old file is removed first so that mkpath can create a folder under the same name.
        QFile::remove(pfad(name));
        return QDir().mkpath(pfad(name));
    }
    return false;
}

QString Fehlerort::alterOrt(const QString& name) const
{
    switch (m_art) {
    case Schreibfehler::OrdnerFehlt: return m_ordner + QStringLiteral(".weg/") + name;
    case Schreibfehler::OrdnerStattDatei: return {};
    default: return pfad(name);
    }
}

}  // namespace pelagrix::test

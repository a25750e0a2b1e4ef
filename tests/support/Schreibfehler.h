#pragma once
// Places where a write fails. Tests run as root, and chmod does not stop root: so the disk itself
// refuses (a small tmpfs that is full, or remounted read-only), or the path is wrong (its folder
// is missing, or a folder stands where the file should be).

#include <QByteArray>
#include <QMetaType>
#include <QString>

namespace pelagrix::test {

enum class Schreibfehler { VollerDatentraeger, Schreibgeschuetzt, OrdnerFehlt, OrdnerStattDatei };

// One fault for files in one folder. Create it, write the old files with datei(), let the program
// load them, then ausloesen() makes the fault; the old file can still be read from alterOrt().
class Fehlerort {
public:
    // The folder is created; for the two disk faults a 64 KiB tmpfs is mounted on it.
    Fehlerort(Schreibfehler art, const QString& ordner);
    ~Fehlerort();
    Fehlerort(const Fehlerort&) = delete;
    Fehlerort& operator=(const Fehlerort&) = delete;

    // Empty when the fault can be made here, otherwise why not (a reason to skip).
    QString hindernis() const { return m_hindernis; }
    Schreibfehler art() const { return m_art; }
    QString pfad(const QString& name) const;
    void datei(const QString& name, const QByteArray& inhalt) const;

    // Fills the disk, remounts it read-only, moves the folder away, or puts a folder in the place
    // of the file `name`. False (with hindernis() set) when the system refused.
    bool ausloesen(const QString& name);
    // Where the old file of that name is to be found now (empty where the fault removed it).
    QString alterOrt(const QString& name) const;

private:
    Schreibfehler m_art;
    QString m_ordner;
    QString m_hindernis;
    bool m_eingehaengt = false;
};

}  // namespace pelagrix::test

Q_DECLARE_METATYPE(pelagrix::test::Schreibfehler)

#include "core/Speicherdatei.h"

#include "core/Textdatei.h"

#include <QSaveFile>

namespace pelagrix {

bool Sicher_speichern(const QString& pfad, const Dateischreiber& schreiben, QString* fehler)
{
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) {
        if (fehler) *fehler = Schreibfehler_Grund(pfad, &f);
        return false;
    }
    if (!schreiben(f, fehler)) {
        // Asked before the cancel, which sets an error of its own. The old file stays as it was;
        // the temporary goes.
        if (fehler) *fehler = Schreibfehler_Grund(pfad, &f);
        f.cancelWriting();
        return false;
    }
    // The commit of a save file still succeeds after a failed flush; the writer has checked it.
    if (!f.commit()) {
        if (fehler) *fehler = Schreibfehler_Grund(pfad, &f);
        return false;
    }
    return true;
}

bool Bytes_schreiben(QFileDevice& ziel, const QByteArray& bytes, QString* fehler)
{
    qint64 geschrieben = 0;
    while (geschrieben < bytes.size()) {
        const qint64 n = ziel.write(bytes.constData() + geschrieben, bytes.size() - geschrieben);
        if (n <= 0) {
            if (fehler) *fehler = Schreibfehler_Grund(ziel.fileName(), &ziel);
            return false;
        }
        geschrieben += n;
    }
    if (!ziel.flush()) {
        if (fehler) *fehler = Schreibfehler_Grund(ziel.fileName(), &ziel);
        return false;
    }
    return true;
}

bool Bytes_speichern(const QString& pfad, const QByteArray& bytes, QString* fehler)
{
    return Sicher_speichern(pfad, [&bytes](QFileDevice& ziel, QString* f) { return Bytes_schreiben(ziel, bytes, f); },
                            fehler);
}

}  // namespace pelagrix

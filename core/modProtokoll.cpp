#include "core/modProtokoll.h"

#include "core/Formatierung.h"

#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>

namespace pelagrix {

namespace {

QString g_protokollpfad;  // the file last opened, handed to the editor by the caller

const char* const KOPFZEILE = "Pelagrix - Protokoll";

// The failure code of an open that Qt refused, worked out from what is on disk.
int Fehlercode(const QString& pfad)
{
    if (pfad.contains(QChar(0))) return UNGUELTIGER_DATEINAME;
    const QFileInfo info(pfad);
    if (!QFileInfo(info.absolutePath()).isDir()) return PFAD_NICHT_GEFUNDEN;
    // The folder is there, but the name is empty or names a folder ("Daten/" itself cannot be
    // opened as a file), or the file may not be written.
    return ZUGRIFFSFEHLER;
}

}  // namespace

Protokolldatei::~Protokolldatei() { schliessen(); }

bool Protokolldatei::offen() const { return m_datei && m_datei->isOpen(); }

void Protokolldatei::zeile(const QString& text)
{
    if (!offen()) throw std::runtime_error("Protokolldatei ist nicht offen");
    const QByteArray bytes = Cp1252_kodieren(text) + "\r\n";
    // Flushed line by line, so that a full disk is noticed at the line that did not fit and the
    // lines written before it stay in the file.
    if (m_datei->write(bytes) != bytes.size() || !m_datei->flush())
        throw std::runtime_error("Protokolldatei: Schreibfehler");
}

void Protokolldatei::zeilen(const QStringList& texte)
{
    for (const auto& t : texte) zeile(t);
}

void Protokolldatei::schliessen()
{
    if (m_datei) m_datei->close();
    m_datei.reset();
}

QString Protokoll_Tagesdatei(const QDate& datum)
{
    return QStringLiteral("PR_") + datum.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
}

QString Protokoll_Pfadname()
{
    const auto& e = Einstellungen();
    // Only a true text counts ("True", "Wahr", "1", "-1"); see Einstellungen_laden for the
    // numeric "1" of a first start.
    if (Wahrheitswert(e.StandardVerwenden, false)) return Datenordner() + Protokoll_Tagesdatei(QDate::currentDate());
    return Datenordner() + e.Protokolldatei;
}

int Protokoll_oeffnen(Protokolldatei& datei)
{
    datei.schliessen();
    const QString pfad = Protokoll_Pfadname();
    g_protokollpfad = pfad;

    int code = 0;
    auto f = std::make_unique<QFile>(pfad);
    const QFileInfo info(pfad);
    if (pfad.contains(QChar(0)) || info.fileName().isEmpty() || info.isDir()) {
        code = Fehlercode(pfad);
    } else if (!f->open(QIODevice::WriteOnly | QIODevice::Append)) {
        code = Fehlercode(pfad);
    } else {
        datei.m_datei = std::move(f);
        try {
            if (datei.m_datei->size() == 0) datei.zeile(QString::fromLatin1(KOPFZEILE));
        } catch (const std::exception&) {
            datei.schliessen();
            code = ZUGRIFFSFEHLER;
        }
    }
    if (code != 0) Fehlermeldung(13);
    return code;
}

QString Protokollpfad() { return g_protokollpfad; }

QString Protokoll_Titelzeile(const QString& titel, const QDateTime& zeitpunkt)
{
    return titel + QStringLiteral(" - Berechnung vom ") + Formatieren(zeitpunkt, QStringLiteral("dd.mm.yyyy hh:mm:ss"));
}

QString Protokoll_Titelzeile(const QString& titel) { return Protokoll_Titelzeile(titel, QDateTime::currentDateTime()); }

}  // namespace pelagrix

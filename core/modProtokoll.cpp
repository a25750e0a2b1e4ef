#include "core/modProtokoll.h"

#include "core/Abbruch.h"
#include "core/Dialogdienst.h"
#include "core/Formatierung.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <stdexcept>
#include <utility>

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

// Why the disk refused a write of that many bytes (none for a refused open: only a full disk the
// device reports counts then).
QString Schreibgrund(const QFile& f, qint64 bytes) { return Schreibfehler_Grund(f.fileName(), &f, bytes); }

}  // namespace

Protokolldatei::~Protokolldatei()
{
    // Reached also while an error trap unwinds: the lines collected so far still go to disk, and
    // a failure to write them has been reported.
    try {
        schliessen();
    } catch (...) {
    }
}

bool Protokolldatei::offen() const { return m_datei && m_datei->isOpen(); }

void Protokolldatei::offenPruefen()
{
    if (offen()) return;
    if (!m_grund.isEmpty()) {
        melden(std::exchange(m_grund, QString()));
        throw Abbruch{};
    }
    throw std::runtime_error("Protokolldatei ist nicht offen");
}

void Protokolldatei::zeile(const QString& text)
{
    offenPruefen();
    m_satz += Cp1252_kodieren(text) + "\r\n";
}

void Protokolldatei::zeilen(const QStringList& texte)
{
    offenPruefen();
    for (const auto& t : texte) m_satz += Cp1252_kodieren(t) + "\r\n";
    schreiben();
}

void Protokolldatei::schreiben()
{
    if (m_satz.isEmpty()) return;
    const QByteArray satz = std::exchange(m_satz, QByteArray());
    if (m_datei->write(satz) == satz.size()) return;
    const QString grund = Schreibgrund(*m_datei, satz.size());
    verwerfen();
    melden(grund);
    throw Abbruch{};
}

void Protokolldatei::verwerfen()
{
    m_satz.clear();
    // A part of a record would run into the next one; the file goes back to how it was.
    if (m_datei) m_datei->resize(m_anfang);
    schliessen();
}

void Protokolldatei::melden(const QString& grund)
{
    Meldung m;
    m.titel = QStringLiteral("Pelagrix");
    m.text = QStringLiteral("Der Protokolleintrag konnte nicht in die Datei „%1“ geschrieben werden. Grund: %2")
                 .arg(QDir::toNativeSeparators(g_protokollpfad), grund);
    m.symbol = Symbol::Warnung;
    m.knoepfe = Ok;
    Dialogdienst::instanz().meldung(QApplication::activeWindow(), m);
}

void Protokolldatei::schliessen()
{
    if (m_datei && m_datei->isOpen()) schreiben();
    m_satz.clear();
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
    datei.m_grund.clear();
    const QString pfad = Protokoll_Pfadname();
    g_protokollpfad = pfad;

    int code = 0;
    auto f = std::make_unique<QFile>(pfad);
    const QFileInfo info(pfad);
    const bool neu = !info.exists();
    if (pfad.contains(QChar(0)) || info.fileName().isEmpty() || info.isDir()) {
        code = Fehlercode(pfad);
    } else if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        code = Fehlercode(pfad);
        if (code == ZUGRIFFSFEHLER) datei.m_grund = Schreibgrund(*f, 0);
    } else if (f->size() == 0) {
        const QByteArray kopf = QByteArray(KOPFZEILE) + "\r\n";
        if (f->write(kopf) != kopf.size()) {
            datei.m_grund = Schreibgrund(*f, kopf.size());
            f->resize(0);
            f->close();
            if (neu) QFile::remove(pfad);
            code = ZUGRIFFSFEHLER;
        }
    }
    if (code == 0) {
        datei.m_anfang = f->size();
        datei.m_datei = std::move(f);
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

#pragma once
// The protocol file: one per day (PR_yyyymmdd.txt) or one named file, in the data folder.
// Records are only ever appended.

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace pelagrix {

// File codes of a failed open (as the program reports them).
inline constexpr int PFAD_NICHT_GEFUNDEN = 76;
inline constexpr int DATEI_NICHT_GEFUNDEN = 53;
inline constexpr int ZUGRIFFSFEHLER = 75;
inline constexpr int UNGUELTIGER_DATEINAME = 52;

// An open protocol file. Closes itself when destroyed, so an error trap that unwinds closes it.
class Protokolldatei {
public:
    Protokolldatei() = default;
    ~Protokolldatei();
    Protokolldatei(const Protokolldatei&) = delete;
    Protokolldatei& operator=(const Protokolldatei&) = delete;

    bool offen() const;
    // Appends one line (code page 1252, CR LF). Throws std::runtime_error when the write fails.
    void zeile(const QString& text);
    void zeilen(const QStringList& texte);
    void schliessen();

private:
    friend int Protokoll_oeffnen(Protokolldatei& datei);
    std::unique_ptr<QFile> m_datei;
};

// The path the protocol would take now: daily file when "Standard verwenden" is true.
QString Protokoll_Pfadname();
// The daily file's name for a date: "PR_yyyyMMdd.txt".
QString Protokoll_Tagesdatei(const QDate& datum);

// Opens the protocol for appending (header "Pelagrix - Protokoll" for a new or empty file) and
// stores its path. 0 on success; otherwise message 13 is shown and the failure code returned.
int Protokoll_oeffnen(Protokolldatei& datei);

// Path of the file last opened.
QString Protokollpfad();

// The heading of a record: title + " - Berechnung vom " + dd.MM.yyyy + " " + HH:mm:ss.
QString Protokoll_Titelzeile(const QString& titel);
QString Protokoll_Titelzeile(const QString& titel, const QDateTime& zeitpunkt);

}  // namespace pelagrix

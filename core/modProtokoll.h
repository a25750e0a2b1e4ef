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
//
// The lines of a record are collected and go to disk with one write, at zeilen() or when the file
// closes: a record is in the file whole or not at all, also when the program is killed while
// writing. A write that fails (a full disk) leaves the file as it was before the record, tells
// the user why and throws Abbruch. Writing to a file that is not open throws
// std::runtime_error, unless the open failed for a reason of the disk (write-protected, full):
// then that reason is shown and Abbruch thrown.
class Protokolldatei {
public:
    Protokolldatei() = default;
    ~Protokolldatei();
    Protokolldatei(const Protokolldatei&) = delete;
    Protokolldatei& operator=(const Protokolldatei&) = delete;

    bool offen() const;
    // Adds one line (code page 1252, CR LF) to the record.
    void zeile(const QString& text);
    // Adds the lines and writes the record.
    void zeilen(const QStringList& texte);
    // Writes what is left of the record and closes the file.
    void schliessen();

private:
    friend int Protokoll_oeffnen(Protokolldatei& datei);
    void offenPruefen();
    void schreiben();
    // The record is given up: the file goes back to its size before it.
    void verwerfen();
    void melden(const QString& grund);

    std::unique_ptr<QFile> m_datei;
    QByteArray m_satz;       // lines not yet written
    qint64 m_anfang = 0;     // the file's size before the record
    QString m_grund;         // why the last open failed, when the disk was the reason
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

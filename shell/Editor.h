#pragma once
// The built-in plain-text editor: shows the protocol after every "&Protokoll", edits the
// waypoint and reference-place files, and opens, saves and prints any text file (code page
// 1252). The main window's "&Datei" menu acts on it while it is the active child.

#include "core/Dialogdienst.h"
#include "core/Werkzeugfenster.h"
#include "shell/Textfeld.h"

#include <QList>
#include <QString>

class QProgressBar;

namespace pelagrix {

class Editor : public Werkzeugfenster {
    Q_OBJECT
public:
    explicit Editor(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // Loads a file (asking first to save unsaved changes); the caret goes to the end so the
    // newest protocol record is in view. A failed load keeps the previous text.
    void Datei_laden(const QString& pfad);
    // The "&Datei" entries: 1 open, 2 save, 3 save as, 5 print.
    void MenuDatei_Click(int eintrag);
    // True when the text was written; false when the user gave no name or the write failed
    // (the failure has been reported and the text stays "changed").
    bool Datei_speichern();
    // Prints the file Dateiname from disk, 75 lines a page; an unnamed text prints nothing.
    void Datei_drucken();
    // Right before a record is appended to the file at pfad. When the editor shows that file with
    // unsaved changes, the usual question comes now, while saving still cannot cost the record:
    // Ja saves the typed text, Nein gives it up; the load of pfad that follows the record then
    // asks nothing more. A failed save (reported) keeps the typed text as an unnamed text, so
    // that no later save writes it over the record, and that load leaves it on screen.
    void Protokoll_vorbereiten(const QString& pfad);

    QString Dateiname() const { return m_dateiname; }
    bool geaendert() const { return m_geaendert; }
    Textfeld* textfeld() const { return m_text; }
    QProgressBar* fortschrittsbalken() const { return m_fortschritt; }

    // Caption of a path: the part after the last folder separator, at most 30 characters.
    static QString Beschriftung_aus_Pfad(const QString& pfad);
    // The editor's own correction of a placement against the client area (pixels): too wide
    // becomes the area's width; a window off the area moves to its right edge at full height.
    static QRect Platzierung_korrigieren(const QRect& fenster, const QRect& client);

    void aktiviert() override;
    void deaktiviert() override;

protected:
    bool darfSchliessen() override;
    void geschlossen() override;
    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    // A restored placement that strays outside goes to the right edge, not the top left.
    QRect korrigiertePlatzierung(const QRect& wiederhergestellt, const QRect& client) const override;
    void fokusSetzen() override;

private:
    void textGeaendert();
    void schriftSetzen();
    void beschriftungSetzen(const QString& text);
    // "Soll die aktuelle Datei gespeichert werden?" (Ja/Nein); true on Ja.
    bool speichernGewuenscht();
    // Asks when changed and saves on Ja; false when that save failed and the caller stops.
    bool speichernFragen();
    // Reads the file; on failure reports it and returns false.
    bool lesen(const QString& pfad, QList<QString>& zeilen);
    // Writes the text; on failure reports it and returns false.
    bool schreiben(const QString& pfad);
    // The load and save failures: the reason in a message box with the editor's title.
    void dateifehlerMelden(const QString& text, Symbol symbol);
    void textSetzen(QList<QString>&& zeilen);
    void oeffnen();
    void speichernUnter();

    struct Arbeit;

    Textfeld* m_text;
    QProgressBar* m_fortschritt;
    QString m_dateiname;
    bool m_geaendert = false;
    // The protocol whose next load keeps the typed text on screen (its save failed before the
    // record); any change of the text ends it.
    QString m_protokollBehalten;
    // A large file is being read or written; the window may not close meanwhile.
    bool m_beschaeftigt = false;
};

}  // namespace pelagrix

#pragma once
// What a tool window may ask of the main window. Tool windows know only this interface, so they
// can be tested without the shell.

#include <QRect>
#include <QString>

namespace pelagrix {

class Werkzeugfenster;

class Hauptfensterdienste {
public:
    virtual ~Hauptfensterdienste() = default;
    // First status-bar panel (status title of the active window; empty on close).
    virtual void Statustext_setzen(const QString& text) = 0;
    // Shows the editor, loads the file with Datei_laden and gives the editor the focus.
    virtual void Editor_laden(const QString& pfad) = 0;
    // Right before a record is appended to the protocol at pfad: an editor holding that file with
    // unsaved changes asks now whether to save them, while a save cannot yet cost the record.
    virtual void Protokoll_vorbereiten(const QString& pfad) { (void)pfad; }
    // Check mark of "Einstellungen &speichern": restore placements when windows open.
    virtual bool Fenstereinstellungen() const = 0;
    // The main window's client area for child windows, in pixels (origin 0,0).
    virtual QRect Clientbereich() const = 0;
    // Which child owns the "&Datei" menu ("Editor", "Ort" or empty) and which of its entries
    // 1 "Öffnen", 2 "Speichern", 3 "Speichern unter" are enabled.
    virtual void Dateimenue_setzen(const QString& tag, bool oeffnen, bool speichern, bool speichernUnter) = 0;
    // Opens the tool window of that name (or brings it to the front); nullptr when the program
    // does not have it. Windows open their companions with it (course → current → drawing).
    virtual Werkzeugfenster* Fenster_oeffnen(const QString& fenstername) = 0;
};

}  // namespace pelagrix

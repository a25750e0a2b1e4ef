#pragma once
// The common frame of every child window of the main window (tools, editor): placement restore
// and save, status title while active, F1 help, the closing steps, and the Form_Load trap.

#include "core/Fensterart.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

class QMdiArea;

namespace pelagrix {

class Hauptfensterdienste;

class Werkzeugfenster : public QWidget {
    Q_OBJECT
public:
    // abschnitt: the settings section and object name ("frmFidK"); statustitel: the first
    // status-bar panel while the window is active (empty: none); hilfethema: topic of F1.
    Werkzeugfenster(Hauptfensterdienste& dienste, const QString& abschnitt, const QString& statustitel,
                    int hilfethema, QWidget* eltern = nullptr);
    // A window of the catalogue: caption, status title and help topic come with its Fensterart.
    Werkzeugfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern = nullptr);
    ~Werkzeugfenster() override;

    // Caption, status title and help topic from the window catalogue (before einbetten()).
    void artSetzen(const Fensterart& art);

    // Puts the window into the MDI area: sets its frame, runs laden() under the " Form_Load"
    // trap, restores the placement when "Einstellungen speichern" is on (with the off-screen
    // correction) and follows the area's activation. The subwindow deletes itself when closed.
    QMdiSubWindow* einbetten(QMdiArea* bereich);

    QMdiSubWindow* rahmen() const { return m_rahmen; }
    QString abschnitt() const { return m_abschnitt; }
    QString statustitel() const { return m_statustitel; }
    int hilfethema() const { return m_hilfethema; }
    Hauptfensterdienste& dienste() const { return m_dienste; }

    // Status title and initial focus; called when the window becomes the active child.
    virtual void aktiviert();
    virtual void deaktiviert() {}

    // "&Datei" entries 1 "Öffnen", 2 "Speichern", 3 "Speichern unter" of the main window, for the
    // window that owns the menu (Dateimenue_setzen).
    virtual void MenuDatei_Click(int /*eintrag*/) {}

    // Off-screen correction of a restored position against the client area (pixels; the rule
    // works in twips with a margin of 100 twips).
    static QPoint Position_korrigieren(const QRect& fenster, const QRect& client);
    // The test behind every correction: the window reaches more than 100 twips beyond the right
    // or bottom edge of the client area, or lies more than 100 twips left of or above it.
    static bool Ausserhalb(const QRect& fenster, const QRect& client);

protected:
    // Fills defaults and window settings; runs under the " Form_Load" trap.
    virtual void laden() {}
    // The same for a kind of window (the calculator frame's saved switches), before laden() and
    // after geschlossen().
    virtual void rahmenLaden() {}
    virtual void rahmenGeschlossen() {}
    // Before closing: false keeps the window open (the editor asks to save here).
    virtual bool darfSchliessen() { return true; }
    // After the placement is saved (window-specific settings such as "Fußpunkt").
    virtual void geschlossen() {}
    // Whether the user may resize the window (tools have a fixed border).
    virtual bool groesseVeraenderbar() const { return false; }
    // Placement as the window would take it without a restored one (default: left to the area).
    virtual void standardPlatzierung(QMdiSubWindow*) {}
    // The correction of a restored placement against the client area (default: the size is held
    // between the window's minimum and the area's size, and a window that strays outside moves
    // to the top left corner).
    virtual QRect korrigiertePlatzierung(const QRect& wiederhergestellt, const QRect& client) const;
    // Where the focus goes on activation by keyboard or window list. A click into the window keeps
    // the focus where the click put it.
    virtual void fokusSetzen();

    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void schliessenVorbereiten();

    Hauptfensterdienste& m_dienste;
    QString m_abschnitt;
    QString m_statustitel;
    int m_hilfethema;
    QPointer<QMdiSubWindow> m_rahmen;
    bool m_aktiv = false;
    QMetaObject::Connection m_aktivierung;
};

}  // namespace pelagrix

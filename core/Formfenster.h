#pragma once
// The frame of a window that lays out its own controls, and the base of the calculator frame. It
// owns what every such window repeats: the default and cancel buttons (Enter presses the one,
// Escape the other, from the boxes too while a masked box is incomplete), the command buttons and
// the help button, the error trap with its handler name, the protocol record, the fields with
// their change rules, and waypoint lists bound to a position. Up/Down among the boxes and Tab in
// reading order are the keyboard rules' (core/Tastaturregeln.h) and hold here unasked.

#include "core/Uebung.h"
#include "core/Werkzeugfenster.h"

#include <QList>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;

// Widens the drop-down part of a list so that its longest entry fits (in the window's font).
void Liste_Breite_anpassen(QComboBox* liste, QWidget* fenster);

// Which button Enter and which Escape presses. A window whose default moves (one "Rechne" per
// line) sets it anew; a dialog outside the frame keeps one of its own.
class Befehlstasten {
public:
    // The button is drawn as the default; the one before is no longer.
    void standardknopfSetzen(QPushButton* knopf);
    void abbruchknopfSetzen(QPushButton* knopf) { m_abbruch = knopf; }
    QPushButton* standardknopf() const { return m_standard; }
    QPushButton* abbruchknopf() const { return m_abbruch; }
    // Presses the default button for Enter, the cancel button for Escape; false for any other key
    // or when the window has no such button.
    bool druecken(int taste) const;

private:
    QPushButton* m_standard = nullptr;
    QPushButton* m_abbruch = nullptr;
};

class Formfenster : public Werkzeugfenster {
    Q_OBJECT
public:
    Formfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern = nullptr);

    QPushButton* standardknopf() const { return m_tasten.standardknopf(); }
    QPushButton* abbruchknopf() const { return m_tasten.abbruchknopf(); }

    // Appends a record to the protocol: two empty lines, the title line, the lines; an editor
    // holding the protocol is asked first, and the editor shows the file after. Errors throw
    // (run it under falle()).
    static void Protokoll_schreiben(Hauptfensterdienste& dienste, const QString& titel, const QStringList& zeilen);

    // ---- practice mode (core/Uebung.h) ----
    // The window's practice declaration: its task cases and answered results; empty (the
    // default) when the window has no practice mode.
    virtual Uebungsbeschreibung uebung() { return {}; }
    // Computes the results from the inputs as the window's command would (messages go through
    // the dialog seam as always); true when the results stand.
    virtual bool uebungRechnen() { return false; }
    // The worked solution: the lines the window's protocol record would hold.
    virtual QStringList uebungsloesung() const { return {}; }

protected:
    // ---- buttons ----
    // A button of the window's command column (Befehlsknopf) whose click runs `befehl`.
    QPushButton* befehlsknopf(const QString& text, const QString& tipp, const std::function<void()>& befehl,
                              QWidget* eltern = nullptr);
    // The button that closes the window; Escape presses it.
    QPushButton* schliessenknopf(const QString& text = QStringLiteral("&Schließen"), QWidget* eltern = nullptr);
    QPushButton* schliessenknopf(QPushButton* knopf);
    // The help button, opening the window's help topic.
    QToolButton* hilfeknopf(QWidget* eltern = nullptr);
    // The button Enter presses (drawn as the default).
    void standardknopfSetzen(QPushButton* knopf) { m_tasten.standardknopfSetzen(knopf); }

    // ---- trap and protocol ----
    // Runs a command under the error trap: anything thrown ends it with message 100 naming the
    // handler (" cmdBerechnen_Click"). False then.
    bool falle(const QString& handler, const std::function<void()>& befehl);
    void protokollSchreiben(const QString& titel, const QStringList& zeilen);

    // ---- fields ----
    // An input of the window: Enter and Escape reach the buttons from it, it takes the focus on
    // opening when it is the first, and a change to it (text typed or set, letter toggled, entry
    // chosen, switch set) runs `geaendert`.
    void feldAnmelden(QWidget* feld, const std::function<void()>& geaendert = {});
    const QList<QWidget*>& felder() const { return m_felder; }
    // Enter presses the default button, Escape the cancel button; true when the key was one of them.
    bool befehlstaste(int taste) { return m_tasten.druecken(taste); }

    // ---- waypoint lists ----
    // Binds a waypoint list to a position: choosing an entry copies the waypoint's latitude and
    // longitude texts and letters into the boxes (each on its own; a letter that is not one of the
    // hemisphere's is left out) under the trap " cboWegpunkt_Click", then runs `nachWahl`; typing
    // in one of the two boxes or toggling one of the letters clears the choice.
    void wegpunkteBinden(QComboBox* liste, Maskenfeld* breite, Hemisphaere* vzPhi, Maskenfeld* laenge,
                         Hemisphaere* vzLambda, const std::function<void()>& nachWahl = {});
    // A key that edits this box clears the list's choice as well (a date that belongs to it).
    void wahlLoeschenBeiEingabe(QLineEdit* feld, QComboBox* liste);
    // Wegpunkte_lesen into the list, drop-down widened (Liste_Breite_anpassen), then the default
    // waypoint (setting "Wegpunkt") chosen as a click would choose it, filling the position; an
    // index outside the list leaves no entry chosen.
    void wegpunkteLesen(QComboBox* liste);

    // The first registered field that can take the focus now; else the window.
    void fokusSetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Befehlstasten m_tasten;
    QList<QWidget*> m_felder;
};

}  // namespace pelagrix

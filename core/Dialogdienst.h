#pragma once
// The one seam through which every modal interaction of the program passes: message boxes,
// questions, file and printer dialogs, modal windows, and the beep of a refused key.
// The program installs the implementation that opens real Qt dialogs; tests install one that
// records what was asked and answers as the test says.

#include <QString>
#include <QStringList>

class QWidget;
class QDialog;
class QPrinter;

namespace pelagrix {

enum class Symbol { Keins, Information, Warnung, Frage, Fehler };

// Buttons of a message box; the answer is one of them.
enum Knopf : int { Ok = 1, Ja = 2, Nein = 4, Abbrechen = 8 };

struct Meldung {
    QString titel;
    QString text;
    Symbol symbol = Symbol::Information;
    int knoepfe = Ok;
    int hilfeThema = -1;  // >= 0: the box has a help button opening this topic
};

struct Dateiauswahl {
    QString titel;
    QString ordner;        // start folder
    QString vorschlag;     // preset file name or path (save)
    QStringList filter;    // "Textdateien (*.txt)", ...; the first is selected
    QString standardEndung;  // "txt": appended when the user types none
};

class Dialogdienst {
public:
    virtual ~Dialogdienst() = default;
    // Returns the pressed button (a Knopf).
    virtual int meldung(QWidget* eltern, const Meldung& m) = 0;
    // Returns the chosen path, or an empty text when the user cancelled.
    virtual QString dateiOeffnen(QWidget* eltern, const Dateiauswahl& a) = 0;
    virtual QString dateiSpeichern(QWidget* eltern, const Dateiauswahl& a) = 0;
    // The printer dialog; false when cancelled.
    virtual bool drucker(QWidget* eltern, QPrinter& p) = 0;
    // Runs a modal window (info box, options) and returns its result code.
    virtual int modal(QDialog* dialog) = 0;
    virtual void piep() = 0;

    // The seam as the program calls it: every modal call through it is counted in offen(),
    // whichever implementation is installed.
    static Dialogdienst& instanz();
    // Installs d (not owned); nullptr restores the program's real dialogs.
    static void setzen(Dialogdienst* d);
    // How many modal interactions are running now. A window must not close under its own open
    // dialog (a delayed mnemonic click can try it while a message is shown).
    static int offen();
};

// Opens a help topic (message numbers and window topics), the contents, index or search page.
// The shell installs the viewer; without one, requests do nothing.
class Hilfedienst {
public:
    virtual ~Hilfedienst() = default;
    virtual void thema(int nummer) = 0;
    virtual void inhalt() = 0;
    virtual void index() = 0;
    virtual void suchen() = 0;

    static Hilfedienst* instanz();
    static void setzen(Hilfedienst* h);
};

inline void Hilfe_zeigen(int thema)
{
    if (auto* h = Hilfedienst::instanz()) h->thema(thema);
}

}  // namespace pelagrix

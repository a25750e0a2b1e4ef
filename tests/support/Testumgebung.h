#pragma once
// Shared test fixtures: a recording dialog seam, a fake main window, and a private program
// folder with its own settings store, so no test touches the user's files or waits on a dialog.

#include "core/Dialogdienst.h"
#include "core/Hauptfensterdienste.h"

#include <QList>
#include <QMdiArea>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace pelagrix::test {

// Records every modal interaction and answers from queues (default: Ok / Ja, cancel for files).
class Dialogrekorder : public Dialogdienst {
public:
    Dialogrekorder();
    ~Dialogrekorder() override;

    int meldung(QWidget* eltern, const Meldung& m) override;
    QString dateiOeffnen(QWidget* eltern, const Dateiauswahl& a) override;
    QString dateiSpeichern(QWidget* eltern, const Dateiauswahl& a) override;
    bool drucker(QWidget* eltern, QPrinter& p) override;
    int modal(QDialog* dialog) override;
    void piep() override;

    QList<Meldung> meldungen;
    QList<Dateiauswahl> dateidialoge;
    QStringList modaleDialoge;  // objectName of each modal window run
    int piepser = 0;
    int druckdialoge = 0;

    QList<int> antworten;             // next answers of meldung(); empty: the first button offered
    QStringList dateiantworten;       // next paths of the file dialogs; empty: cancelled
    QString druckPdf;                 // when set, drucker() prints to this PDF file
    std::function<int(QDialog*)> modalAntwort;  // default: 0 without showing
    // Runs while a message is "open", before it is answered (a test may try to close its window).
    std::function<void(const Meldung&)> waehrendMeldung;

    void leeren();
};

// Records what a window asks of the main window. With an area, windows it is asked to open are
// created from the window catalogue and placed there.
class Hauptfensterattrappe : public Hauptfensterdienste {
public:
    Werkzeugfenster* Fenster_oeffnen(const QString& fenstername) override;
    QMdiArea* bereich = nullptr;
    QStringList geoeffnet;

    void Statustext_setzen(const QString& text) override { statustext = text; statusverlauf << text; }
    void Editor_laden(const QString& pfad) override { geladen << pfad; }
    bool Fenstereinstellungen() const override { return fenstereinstellungen; }
    QRect Clientbereich() const override { return client; }
    void Dateimenue_setzen(const QString& t, bool o, bool s, bool su) override
    {
        tag = t;
        menue[0] = o;
        menue[1] = s;
        menue[2] = su;
    }

    QString statustext;
    QStringList statusverlauf;
    QStringList geladen;
    bool fenstereinstellungen = false;
    QRect client{0, 0, 1200, 800};
    QString tag;
    bool menue[3] = {false, false, false};
};

class Testordner;

// A private program folder with a "Daten" folder and a private settings store. Construct one per
// test function (or per test case) before anything reads settings.
class Testordner {
public:
    explicit Testordner(bool mitDatenordner = true);
    ~Testordner();
    QString programm() const;  // with trailing "/"
    QString daten() const;     // with trailing "/"
    // Writes a file into the data folder as code page 1252 bytes with CR LF line ends.
    void datei(const QString& name, const QStringList& zeilen) const;
    QByteArray lesen(const QString& nameOderPfad) const;

private:
    QTemporaryDir m_dir;
};

// The fixture of every window test: private program folder and settings, recording dialogs, a
// recording main window and an MDI area for the windows. Windows open as the program opens them,
// from the window catalogue (caption, status title, help topic).
struct Fensterumgebung {
    Testordner ordner;
    Dialogrekorder dialoge;
    Hauptfensterattrappe haupt;
    QMdiArea bereich;

    explicit Fensterumgebung(bool mitDatenordner = true);

    // Creates the catalogue's window of that name and places it in the area (nullptr when the
    // program does not have it or it failed to open).
    Werkzeugfenster* oeffnen(const QString& fenstername);
    template <class T>
    T* oeffnen(const QString& fenstername)
    {
        return qobject_cast<T*>(oeffnen(fenstername));
    }
};

}  // namespace pelagrix::test

/*
 * Provides the fixtures. Dialogrekorder registers with Dialogdienst for its lifetime, records each
 * request and answers from its queues. Testordner creates a temporary program folder, points the
 * program and QSettings at it, and loads the settings. Hauptfensterattrappe opens catalogue
 * windows in its MDI area. Fensterumgebung constructs its folder first, as its first member, so
 * settings exist before any window is made.
 */
#include "Testumgebung.h"

#include "core/Textdatei.h"
#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "shell/Fensterkatalog.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>

namespace pelagrix::test {

Dialogrekorder::Dialogrekorder() { Dialogdienst::setzen(this); }
Dialogrekorder::~Dialogrekorder() { Dialogdienst::setzen(nullptr); }

int Dialogrekorder::meldung(QWidget*, const Meldung& m)
{
    meldungen << m;
    // The callback runs before an answer is taken, so it sees the message while it is still open.
    if (waehrendMeldung) waehrendMeldung(m);
    if (!antworten.isEmpty()) return antworten.takeFirst();
    // Without a queued answer, the first button the message offers is used, in the order Ok, Ja,
    // Nein, Abbrechen. Example: Ja|Nein gives Ja; with no buttons it gives Ok.
    for (int k : {Ok, Ja, Nein, Abbrechen})
        if (m.knoepfe & k) return k;
    return Ok;
}

QString Dialogrekorder::dateiOeffnen(QWidget*, const Dateiauswahl& a)
{
    dateidialoge << a;
    return dateiantworten.isEmpty() ? QString() : dateiantworten.takeFirst();
}

QString Dialogrekorder::dateiSpeichern(QWidget*, const Dateiauswahl& a)
{
    dateidialoge << a;
    return dateiantworten.isEmpty() ? QString() : dateiantworten.takeFirst();
}

bool Dialogrekorder::drucker(QWidget*, QPrinter& p)
{
    ++druckdialoge;
    // Without druckPdf the print dialog counts as cancelled and the printer is left untouched.
    if (druckPdf.isEmpty()) return false;
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(druckPdf);
    return true;
}

int Dialogrekorder::modal(QDialog* dialog)
{
    modaleDialoge << (dialog ? dialog->objectName() : QString());
    return modalAntwort ? modalAntwort(dialog) : 0;
}

void Dialogrekorder::piep() { ++piepser; }

void Dialogrekorder::leeren()
{
    // Only the records are cleared; queued answers, druckPdf and the callbacks stay in place.
    meldungen.clear();
    dateidialoge.clear();
    modaleDialoge.clear();
    piepser = 0;
    druckdialoge = 0;
}

Testordner::Testordner(bool mitDatenordner)
{
    // Without a data folder, mkpath of "." only confirms the temporary folder.
    QDir(m_dir.path()).mkpath(mitDatenordner ? "Daten" : ".");
    Programmordner_setzen(programm());
    // The format and path must be set before Einstellungen_laden, or the settings would be read
    // from the user's store.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + "/einstellungen");
    Einstellungen_laden();
}

Testordner::~Testordner()
{
    // Resets the program folder so no later code points into the deleted temporary folder.
    Programmordner_setzen(QString());
}

QString Testordner::programm() const { return m_dir.path() + "/"; }
QString Testordner::daten() const { return programm() + "Daten/"; }

void Testordner::datei(const QString& name, const QStringList& zeilen) const
{
    QFile f(daten() + name);
    if (!f.open(QIODevice::WriteOnly)) qFatal("Testdatei nicht schreibbar");
    for (const auto& z : zeilen) f.write(Cp1252_kodieren(z) + "\r\n");
}

QByteArray Testordner::lesen(const QString& nameOderPfad) const
{
    QFile f(nameOderPfad.contains('/') ? nameOderPfad : daten() + nameOderPfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

Werkzeugfenster* Hauptfensterattrappe::Fenster_oeffnen(const QString& fenstername)
{
    geoeffnet << fenstername;
    if (!bereich) return nullptr;
    for (QMdiSubWindow* f : bereich->subWindowList()) {
        // A visible window with the same section is activated and reused; a hidden one is ignored,
        // and a new window is created instead.
        if (auto* w = qobject_cast<Werkzeugfenster*>(f->widget()); w && !f->isHidden() && w->abschnitt() == fenstername) {
            bereich->setActiveSubWindow(f);
            return w;
        }
    }
    Werkzeugfenster* w = Fenster_erzeugen(fenstername, *this);
    if (!w) return nullptr;
    // A window that cannot be embedded is deleted and counts as not opened.
    if (!w->einbetten(bereich)) {
        delete w;
        return nullptr;
    }
    return w;
}

Fensterumgebung::Fensterumgebung(bool mitDatenordner) : ordner(mitDatenordner)
{
    // Area and client rectangle are both set to 1000x700, replacing the attrappe's default of
    // 1200x800.
    bereich.resize(1000, 700);
    haupt.client = QRect(0, 0, 1000, 700);
    haupt.bereich = &bereich;
}

Werkzeugfenster* Fensterumgebung::oeffnen(const QString& fenstername)
{
    return haupt.Fenster_oeffnen(fenstername);
}

}  // namespace pelagrix::test

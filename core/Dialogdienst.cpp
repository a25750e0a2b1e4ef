#include "core/Dialogdienst.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace pelagrix {

namespace {

QMessageBox::Icon Qt_Symbol(Symbol s)
{
    switch (s) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Warnung: return QMessageBox::Warning;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Fehler: return QMessageBox::Critical;
    case Symbol::Keins: break;
    }
    return QMessageBox::NoIcon;
}

// "Textdateien (*.txt)" entries joined the way the Qt file dialogs take them.
QString Filtertext(const QStringList& filter) { return filter.join(QStringLiteral(";;")); }

class EchteDialoge : public Dialogdienst {
public:
    int meldung(QWidget* eltern, const Meldung& m) override
    {
        QMessageBox box(Qt_Symbol(m.symbol), m.titel, m.text, QMessageBox::NoButton, eltern);
        const std::pair<Knopf, QMessageBox::StandardButton> zuordnung[] = {
            {Ja, QMessageBox::Yes}, {Nein, QMessageBox::No}, {Ok, QMessageBox::Ok}, {Abbrechen, QMessageBox::Cancel}};
        for (const auto& [k, qt] : zuordnung)
            if (m.knoepfe & k) box.addButton(qt);
        QPushButton* hilfe = nullptr;
        if (m.hilfeThema >= 0) hilfe = box.addButton(QMessageBox::Help);
        // The help button opens the topic and leaves the box open until another button is pressed.
        for (;;) {
            box.exec();
            if (hilfe && box.clickedButton() == hilfe) {
                Hilfe_zeigen(m.hilfeThema);
                continue;
            }
            break;
        }
        const auto gedrueckt = box.standardButton(box.clickedButton());
        for (const auto& [k, qt] : zuordnung)
            if (gedrueckt == qt) return k;
        // Closed with the window's close box: the "no" answer of the box.
        if (m.knoepfe & Abbrechen) return Abbrechen;
        if (m.knoepfe & Nein) return Nein;
        return Ok;
    }

    QString dateiOeffnen(QWidget* eltern, const Dateiauswahl& a) override
    {
        QFileDialog d(eltern, a.titel, a.ordner, Filtertext(a.filter));
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setOption(QFileDialog::ReadOnly, false);
        if (!a.filter.isEmpty()) d.selectNameFilter(a.filter.first());
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
        return d.selectedFiles().first();
    }

    QString dateiSpeichern(QWidget* eltern, const Dateiauswahl& a) override
    {
        QFileDialog d(eltern, a.titel, a.ordner, Filtertext(a.filter));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        if (!a.standardEndung.isEmpty()) d.setDefaultSuffix(a.standardEndung);
        if (!a.vorschlag.isEmpty()) d.selectFile(a.vorschlag);
        if (!a.filter.isEmpty()) d.selectNameFilter(a.filter.first());
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
        return d.selectedFiles().first();
    }

    bool drucker(QWidget* eltern, QPrinter& p) override
    {
        QPrintDialog d(&p, eltern);
        return d.exec() == QDialog::Accepted;
    }

    int modal(QDialog* dialog) override { return dialog ? dialog->exec() : 0; }

    void piep() override { QApplication::beep(); }
};

Dialogdienst* g_dialoge = nullptr;
Hilfedienst* g_hilfe = nullptr;

}  // namespace

Dialogdienst& Dialogdienst::instanz()
{
    static EchteDialoge echt;
    return g_dialoge ? *g_dialoge : echt;
}

void Dialogdienst::setzen(Dialogdienst* d) { g_dialoge = d; }

Hilfedienst* Hilfedienst::instanz() { return g_hilfe; }
void Hilfedienst::setzen(Hilfedienst* h) { g_hilfe = h; }

}  // namespace pelagrix

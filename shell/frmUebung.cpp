/*
 * Builds the modeless practice dialog and routes its choices to the chosen tool's window. Tool
 * name, level and task number are read back from the widgets by werkzeug(), stufe() and nummer()
 * each time a task is set or a sheet is printed, so the dialog keeps no copy of them.
 * aufgabeStellen opens the tool's window and starts practice mode there. Each gewertet signal from
 * that run is added to m_wertung under the tool's name, and tabelleFuellen redraws the score table
 * from it. Printing and PDF saving both end in blattAusgeben and differ only in how the QPrinter
 * is set up.
 */
#include "shell/frmUebung.h"

#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Formfenster.h"
#include "core/Hauptfensterdienste.h"
#include "core/Uebungsmodus.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokollsatz.h"
#include "shell/Aufgabenblatt.h"
#include "shell/Fensterkatalog.h"
#include "shell/Hilfethemen.h"
#include "shell/Uebungswerkzeuge.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace pelagrix {

namespace {

const QString TITEL = QStringLiteral("Übungsaufgabe");

// Only Pruefung gets its own name; every other level prints as Grundlagen on the sheet heading.
QString Stufenname(Uebungsstufe s)
{
    return s == Uebungsstufe::Pruefung ? QStringLiteral("Prüfung") : QStringLiteral("Grundlagen");
}

}  // namespace

frmUebung::frmUebung(Hauptfensterdienste& dienste, QWidget* eltern, const QStringList& werkzeuge)
    : QDialog(eltern), m_dienste(dienste), m_namen(werkzeuge.isEmpty() ? Uebungswerkzeuge() : werkzeuge)
{
    setObjectName(QStringLiteral("frmUebung"));
    setWindowTitle(TITEL);
    setModal(false);

    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    haupt->addLayout(g);

    m_werkzeug = new QComboBox(this);
    // Each item shows the catalogue title when Katalogeintrag_zu finds an entry, else the raw
    // name. The raw name is stored as item data and serves as the key for werkzeug(), the score
    // table and the protocol.
    for (const QString& name : m_namen) {
        const Katalogeintrag* k = Katalogeintrag_zu(name);
        m_werkzeug->addItem(k ? k->art.titel : name, name);
    }
    auto* lw = new QLabel(QStringLiteral("&Werkzeug:"), this);
    lw->setBuddy(m_werkzeug);
    g->addWidget(lw, 0, 0);
    g->addWidget(m_werkzeug, 0, 1, 1, 3);

    m_grundlagen = new QRadioButton(QStringLiteral("&Grundlagen"), this);
    m_pruefung = new QRadioButton(QStringLiteral("Prü&fung"), this);
    // The two radio buttons share a parent and so exclude each other; stufe() reads only
    // m_pruefung.
    m_grundlagen->setChecked(true);
    m_grundlagen->setToolTip(QStringLiteral("Der häufige Fall"));
    m_pruefung->setToolTip(QStringLiteral("Auch die schwierigen Fälle: über 000°, Süd und West, der nächste Tag"));
    g->addWidget(new QLabel(QStringLiteral("Stufe:"), this), 1, 0);
    g->addWidget(m_grundlagen, 1, 1);
    g->addWidget(m_pruefung, 1, 2);

    m_nummer = new Zahlenfeld(Filtergrenzen{9, 0, false, 9}, this);
    // Starting at 1 lets "Aufgabe stellen" work before anything is typed.
    m_nummer->setText(QStringLiteral("1"));
    m_nummer->setToolTip(QStringLiteral("Dieselbe Nummer stellt überall dieselbe Aufgabe"));
    auto* ln = new QLabel(QStringLiteral("&Aufgabe Nr.:"), this);
    ln->setBuddy(m_nummer);
    g->addWidget(ln, 2, 0);
    g->addWidget(m_nummer, 2, 1);
    m_stellen = new QPushButton(QStringLiteral("Aufgabe &stellen"), this);
    m_stellen->setToolTip(QStringLiteral("Die Aufgabe mit dieser Nummer stellen"));
    m_neu = new QPushButton(QStringLiteral("&Neue Aufgabe"), this);
    g->addWidget(m_stellen, 2, 2);
    g->addWidget(m_neu, 2, 3);

    auto* blatt = new QHBoxLayout;
    m_drucken = new QPushButton(QStringLiteral("Aufgabenblatt &drucken"), this);
    m_drucken->setToolTip(QStringLiteral("Zehn Aufgaben ab der Nummer, mit einer Seite Lösungen"));
    m_pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."), this);
    blatt->addWidget(m_drucken);
    blatt->addWidget(m_pdf);
    blatt->addStretch(1);
    haupt->addLayout(blatt);

    auto* rahmen = new QGroupBox(QStringLiteral(" Wertung dieser Sitzung: "), this);
    auto* r = new QVBoxLayout(rahmen);
    // The table starts with no rows; tabelleFuellen adds rows only for tools that have a score.
    m_tabelle = new QTableWidget(0, 3, rahmen);
    m_tabelle->setHorizontalHeaderLabels({QStringLiteral("Werkzeug"), QStringLiteral("richtig"), QStringLiteral("falsch")});
    m_tabelle->verticalHeader()->hide();
    m_tabelle->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setSelectionMode(QAbstractItemView::NoSelection);
    m_tabelle->setMinimumHeight(120);
    r->addWidget(m_tabelle);
    m_wertungProtokoll = new QPushButton(QStringLiteral("Wertung ins P&rotokoll"), rahmen);
    r->addWidget(m_wertungProtokoll, 0, Qt::AlignLeft);
    haupt->addWidget(rahmen);

    auto* unten = new QHBoxLayout;
    auto* hilfe = new QToolButton(this);
    hilfe->setText(QStringLiteral("?"));
    hilfe->setToolTip(QStringLiteral("Hilfe anzeigen"));
    auto* schliessen = new QPushButton(QStringLiteral("S&chließen"), this);
    unten->addWidget(hilfe);
    unten->addStretch(1);
    unten->addWidget(schliessen);
    haupt->addLayout(unten);

    // Enter in the number box sets that task.
    m_stellen->setDefault(true);
    // The lambdas drop the returned Uebungsmodus pointer and bool, which only direct callers use.
    connect(m_stellen, &QPushButton::clicked, this, [this] { aufgabeStellen(); });
    connect(m_neu, &QPushButton::clicked, this, [this] { neueAufgabe(); });
    connect(m_drucken, &QPushButton::clicked, this, [this] { blattDrucken(); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { blattAlsPdf(); });
    connect(m_wertungProtokoll, &QPushButton::clicked, this, [this] { wertungProtokollieren(); });
    connect(hilfe, &QToolButton::clicked, this, [] { Hilfe_zeigen(hilfe::Uebung); });
    // Closing only hides the dialog, so the session score in m_wertung lasts as long as the
    // object.
    connect(schliessen, &QPushButton::clicked, this, &QDialog::hide);
    // Run once here so the protocol button starts disabled while no score exists.
    tabelleFuellen();
}

QString frmUebung::werkzeug() const { return m_werkzeug->currentData().toString(); }

Uebungsstufe frmUebung::stufe() const
{
    return m_pruefung->isChecked() ? Uebungsstufe::Pruefung : Uebungsstufe::Grundlagen;
}

// toUInt yields 0 for empty or non-numeric text.
std::uint32_t frmUebung::nummer() const { return m_nummer->text().toUInt(); }

Uebungsmodus* frmUebung::neueAufgabe()
{
    // bounded excludes its upper end, so the number lies between 1 and 99999. It is written into
    // the field first, so aufgabeStellen reads it back through nummer() like a typed number.
    m_nummer->setText(QString::number(QRandomGenerator::global()->bounded(1, 100000)));
    return aufgabeStellen();
}

void frmUebung::meldung(const QString& text)
{
    Meldung m;
    m.titel = TITEL;
    m.text = text;
    m.symbol = Symbol::Information;
    Dialogdienst::instanz().meldung(this, m);
}

Uebungsmodus* frmUebung::aufgabeStellen()
{
    const QString name = werkzeug();
    // A null result, or a window that is not a Formfenster, ends with nullptr and no message.
    auto* fenster = qobject_cast<Formfenster*>(m_dienste.Fenster_oeffnen(name));
    if (!fenster) return nullptr;
    if (fenster->uebung().leer()) {
        // The message names the caption shown in the combo box, not the internal name.
        meldung(QStringLiteral("Für \"%1\" gibt es keine Übungsaufgaben.").arg(m_werkzeug->currentText()));
        return nullptr;
    }
    Uebungsmodus* u = Uebungsmodus::beginnen(fenster, nummer(), stufe());
    // If beginnen refuses, nothing is connected and no window gets focus.
    if (!u) return nullptr;
    // name is captured by value, so the score goes to the tool that set this task even if the
    // combo box has changed by the time the answer is checked.
    connect(u, &Uebungsmodus::gewertet, this, [this, name](int richtig, int falsch) { werten(name, richtig, falsch); });
    // The student answers at once: the keys go to the window's first answer box, the dialog stays
    // open beside it.
    fenster->window()->activateWindow();
    u->antworten().first().box->setFocus(Qt::OtherFocusReason);
    return u;
}

void frmUebung::werten(const QString& name, int richtig, int falsch)
{
    // operator[] creates a zeroed Wertung on a tool's first score. Example: gewertet(2, 1) and
    // then gewertet(1, 0) gives 3 richtig and 1 falsch.
    Wertung& w = m_wertung[name];
    w.richtig += richtig;
    w.falsch += falsch;
    tabelleFuellen();
}

void frmUebung::tabelleFuellen()
{
    // The table is rebuilt from scratch each time. Rows follow combo box order, not the order of
    // scoring, and tools without an entry are skipped.
    m_tabelle->setRowCount(0);
    for (int i = 0; i < m_werkzeug->count(); ++i) {
        const QString name = m_werkzeug->itemData(i).toString();
        if (!m_wertung.contains(name)) continue;
        const int z = m_tabelle->rowCount();
        m_tabelle->insertRow(z);
        m_tabelle->setItem(z, 0, new QTableWidgetItem(m_werkzeug->itemText(i)));
        for (int s : {1, 2}) {
            const Wertung w = m_wertung.value(name);
            auto* item = new QTableWidgetItem(QString::number(s == 1 ? w.richtig : w.falsch));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_tabelle->setItem(z, s, item);
        }
    }
    // The protocol button becomes usable only once some tool has been scored.
    m_wertungProtokoll->setEnabled(!m_wertung.isEmpty());
}

void frmUebung::wertungProtokollieren()
{
    Fehlerfalle(QStringLiteral(" cmdWertung_Click"), [this] {
        Protokollsatz s(40);
        // The lines follow combo box order, one per scored tool, each with its caption and text
        // such as "3 richtig, 1 falsch".
        for (int i = 0; i < m_werkzeug->count(); ++i) {
            const QString name = m_werkzeug->itemData(i).toString();
            if (!m_wertung.contains(name)) continue;
            const Wertung w = m_wertung.value(name);
            s.zeile(m_werkzeug->itemText(i).toStdString(),
                    QStringLiteral("%1 richtig, %2 falsch").arg(w.richtig).arg(w.falsch).toStdString());
        }
        QStringList zeilen;
        // The std::string lines from Protokollsatz are turned back into QString for
        // Protokoll_schreiben.
        for (const auto& z : s.zeilen()) zeilen << QString::fromStdString(z);
        Formfenster::Protokoll_schreiben(m_dienste, QStringLiteral("Übungswertung"), zeilen);
    }, this);
}

bool frmUebung::blattAusgeben(QPrinter& drucker)
{
    // The tool's window must be open because Blattaufgaben builds the tasks from it. The empty
    // check and its message match aufgabeStellen.
    auto* fenster = qobject_cast<Formfenster*>(m_dienste.Fenster_oeffnen(werkzeug()));
    if (!fenster) return false;
    const QList<Blattaufgabe> aufgaben = Blattaufgaben(fenster, nummer(), stufe());
    if (aufgaben.isEmpty()) {
        meldung(QStringLiteral("Für \"%1\" gibt es keine Übungsaufgaben.").arg(m_werkzeug->currentText()));
        return false;
    }
    // The document name carries the starting number, e.g. "Aufgabenblatt 4711".
    drucker.setDocName(QStringLiteral("Aufgabenblatt %1").arg(nummer()));
    return Blatt_drucken(drucker, Blatt_zeilen(m_werkzeug->currentText(), Stufenname(stufe()), aufgaben));
}

bool frmUebung::blattDrucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!Dialogdienst::instanz().drucker(this, drucker)) return false;  // cancelled: nothing printed
    return blattAusgeben(drucker);
}

bool frmUebung::blattAlsPdf()
{
    Dateiauswahl a;
    a.titel = QStringLiteral("Aufgabenblatt speichern");
    a.ordner = Datenordner();
    // The suggested file name uses the same start number as the print document name.
    a.vorschlag = QStringLiteral("Aufgabenblatt %1.pdf").arg(nummer());
    a.filter = {QStringLiteral("PDF-Dateien (*.pdf)")};
    a.standardEndung = QStringLiteral("pdf");
    const QString pfad = Dialogdienst::instanz().dateiSpeichern(this, a);
    // An empty path ends the call without setting up a printer.
    if (pfad.isEmpty()) return false;
    QPrinter drucker(QPrinter::HighResolution);
    // PdfFormat with a file name sends blattAusgeben's output into that file instead of to a
    // printer.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    return blattAusgeben(drucker);
}

}  // namespace pelagrix

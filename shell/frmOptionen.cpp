/*
 * A modal dialog that edits the program-wide settings on four tab pages and writes them to the
 * settings store. The constructor builds the pages, the button row and a fixed size, then reads
 * the waypoint and reference-place lists and copies the settings record into the controls.
 * "Übernehmen" gathers the controls into Optionseintraege, checks them, writes them with the
 * almanac choice in one store write, then reloads the record and applies the almanac; "Ok" does
 * the same and closes only on success. An event filter lets the arrow keys move between the boxes
 * of the two course tables.
 */
#include "shell/frmOptionen.h"

#include "shell/Almanachoption.h"

#include "core/Einheitklick.h"
#include "core/Formfenster.h"
#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/Sanduhr.h"
#include "core/Symbole.h"
#include "core/modFormat.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "shell/Hilfethemen.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace pelagrix {

namespace {

constexpr int BREITE_TWIPS = 5900;
constexpr int HOEHE_TWIPS = 4920;
constexpr int TWIPS = 15;

// A check-box state from its stored text: a number counts when it is not 0, otherwise the text
// is read as a truth value.
bool Angekreuzt(const QString& text)
{
    double v = 0;
    // Example: " 1 " trims to 1 and is checked, "0" is not; text that is no number goes to
    // Wahrheitswert with false.
    if (Zahl_lesen(text.trimmed().toStdString(), v)) return v != 0;
    return Wahrheitswert(text, false);
}

// An option button set or cleared on its own, as the stored truth value says; both of a pair
// may end up cleared when neither value is true.
void Optionsknopf_setzen(QRadioButton* knopf, bool an)
{
    // An auto-exclusive radio button that is checked cannot be unchecked by setChecked(false), so
    // exclusivity is off while clearing; when setting, it stays on so the other button of the pair
    // is cleared. Exclusivity is restored afterwards in both cases.
    knopf->setAutoExclusive(an);
    knopf->setChecked(an);
    knopf->setAutoExclusive(true);
}

}  // namespace

frmOptionen::frmOptionen(Hauptfensterdienste& dienste, QWidget* eltern) : QDialog(eltern), m_dienste(dienste)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    // A fixed-size dialog with title bar, system menu and close button but no minimize or maximize
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(8);

    m_reiter = new QTabWidget(this);
    m_reiter->setObjectName(QStringLiteral("TabOptionen"));
    // The pages create the controls the members point to, and tabellenSeite fills m_abl and
    // m_steuer through its reference argument, so all pages exist before Optionen_anzeigen runs.
    m_reiter->addTab(allgemeinSeite(), QStringLiteral("Allgemein"));
    m_reiter->addTab(dateienSeite(), QStringLiteral("Dateien"));
    m_reiter->addTab(tabellenSeite(QStringLiteral(" Ablenkungstabelle "), QStringLiteral("MgK"), m_abl),
                     QStringLiteral("Ablenkungstabelle"));
    m_reiter->addTab(tabellenSeite(QStringLiteral(" Steuertafel "), QStringLiteral("mwK"), m_steuer),
                     QStringLiteral("Steuertafel"));
    haupt->addWidget(m_reiter, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->setSpacing(6);
    auto* hilfe = Hilfeknopf(this);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch(1);
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    for (QPushButton* b : {m_ok, m_uebernehmen, m_abbrechen}) {
        b->setMinimumWidth(88);
        knoepfe->addWidget(b);
    }
    // So these two do not become the default button when they take the focus.
    m_uebernehmen->setAutoDefault(false);
    m_abbrechen->setAutoDefault(false);
    // Enter and Escape as in the tool windows, from wherever the focus is.
    m_tasten.standardknopfSetzen(m_ok);
    m_tasten.abbruchknopfSetzen(m_abbrechen);
    haupt->addLayout(knoepfe);

    connect(m_ok, &QPushButton::clicked, this, &frmOptionen::cmdOk_Click);
    connect(m_uebernehmen, &QPushButton::clicked, this, &frmOptionen::cmdUebernehmen_Click);
    // Abbrechen rejects without saving; what an earlier "Übernehmen" wrote stays written.
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QToolButton::clicked, this, [] { Hilfe_zeigen(hilfe::Optionen); });

    // Fixed border at the design size, larger only where the texts need it.
    adjustSize();
    // Example: 5900 / 15 and 4920 / 15 give a minimum of 393 × 328 pixels with integer division; a
    // larger size hint wins in each direction.
    setFixedSize(sizeHint().expandedTo(QSize(BREITE_TWIPS / TWIPS, HOEHE_TWIPS / TWIPS)));

    // The lists are read before Optionen_anzeigen, which needs their item counts to choose the
    // default entries; errors are handled by Fehlerfalle under the name " Form_Load".
    Fehlerfalle(QStringLiteral(" Form_Load"), [this] {
        Wegpunkte_lesen(m_wegpunkt);
        Liste_Breite_anpassen(m_wegpunkt, this);
        Bezugsorte_lesen(m_bezugsort);
        Liste_Breite_anpassen(m_bezugsort, this);
        Optionen_anzeigen();
    }, this);

    // Set here and cleared in the destructor, so the text shows only while the dialog exists.
    m_dienste.Statustext_setzen(QStringLiteral("Programmoptionen"));
}

frmOptionen::~frmOptionen()
{
    m_dienste.Statustext_setzen(QString());
}

void frmOptionen::Optionen_anzeigen()
{
    const Programmeinstellungen& e = Einstellungen();
    for (int i = 0; i < TABELLENKURSE; ++i) {
        m_abl[i]->setText(e.Ablenkungstabelle[i]);
        m_steuer[i]->setText(e.Steuertabelle[i]);
    }
    m_chkAbl->setChecked(Angekreuzt(e.AblenkungstabelleVerwenden));
    m_chkMw->setChecked(Angekreuzt(e.MissweisungVerwenden));
    m_mw->setText(e.MwWert);
    m_ah->setText(e.AHWert);
    m_ib->setText(e.IbWert);
    m_zz->setText(e.Zeitzone);
    m_binnen->setChecked(Angekreuzt(e.Binnen));
    Almanachauswahl_anzeigen(this);
    m_protokolldatei->setText(e.Protokolldatei);
    Optionsknopf_setzen(m_optTaeglich, Wahrheitswert(e.StandardVerwenden, false));
    Optionsknopf_setzen(m_optDatei, Wahrheitswert(e.DateiVerwenden, false));
    m_schriftgrad->setText(e.Protokollschriftgrad);
    m_wegpunktdatei->setText(e.Wegpunktdatei);
    m_bezugsortdatei->setText(e.Bezugsortdatei);
    // The stored default becomes a list index, given the number of entries just read.
    m_wegpunkt->setCurrentIndex(Listenauswahl(U8(e.Wegpunkt), m_wegpunkt->count()));
    m_bezugsort->setCurrentIndex(Listenauswahl(U8(e.Bezugsort), m_bezugsort->count()));
}

// Reads the controls as they stand, without any check; table box i goes to slot i of each table.
Optionseintraege frmOptionen::eintraege() const
{
    Optionseintraege e;
    for (int i = 0; i < TABELLENKURSE; ++i) {
        e.ablenkung[i] = U8(m_abl[i]->text());
        e.steuer[i] = U8(m_steuer[i]->text());
    }
    e.ablenkungstabelleVerwenden = m_chkAbl->isChecked();
    e.missweisungVerwenden = m_chkMw->isChecked();
    e.mwWert = U8(m_mw->text());
    e.ahWert = U8(m_ah->text());
    e.ibWert = U8(m_ib->text());
    e.zeitzone = U8(m_zz->text());
    e.binnen = m_binnen->isChecked();
    e.protokolldatei = U8(m_protokolldatei->text());
    e.standardVerwenden = m_optTaeglich->isChecked();
    e.dateiVerwenden = m_optDatei->isChecked();
    e.protokollschriftgrad = U8(m_schriftgrad->text());
    e.wegpunktdatei = U8(m_wegpunktdatei->text());
    // currentIndex is -1 when the list is empty or nothing is selected.
    e.wegpunkt = m_wegpunkt->currentIndex();
    e.bezugsortdatei = U8(m_bezugsortdatei->text());
    e.bezugsort = m_bezugsort->currentIndex();
    return e;
}

bool frmOptionen::Optionen_speichern(QString* fehler)
{
    QList<Einstellung> werte;
    // Optionen_Schreibfolge sets which settings are written and in what order; the almanac choice
    // is appended last, and everything goes to the store in a single Einstellungen_speichern call.
    for (const Einstellungswert& w : Optionen_Schreibfolge(eintraege()))
        werte.append({Text(w.abschnitt), Text(w.schluessel), Text(w.wert)});
    werte.append(Almanachauswahl_Einstellung(this));
    return Einstellungen_speichern(werte, fehler);
}

bool frmOptionen::cmdUebernehmen_Click()
{
    bool gespeichert = false;
    // Each early return inside the lambda leaves gespeichert false, so "Ok" keeps the dialog open.
    Fehlerfalle(QStringLiteral(" cmdUebernehmen_Click"), [&] {
        const Optionspruefung p = Optionen_pruefen(eintraege());
        // The check comes first, so a refused entry writes nothing.
        if (!p.gueltig()) {
            Fehlermeldung(p.meldung, {}, this);
            return;
        }
        Sanduhr s;
        QString grund;
        if (!Optionen_speichern(&grund)) {
            // The store keeps its old values, so the record is not read again either.
            Meldung m;
            m.titel = QStringLiteral("Pelagrix");
            m.text = QStringLiteral("Die Einstellungen konnten nicht in die Datei „%1“ gespeichert werden. Grund: %2")
                         .arg(QDir::toNativeSeparators(Einstellungsdatei()), grund);
            m.symbol = Symbol::Warnung;
            m.knoepfe = Ok;
            Dialogdienst::instanz().meldung(this, m);
            return;
        }
        // Only after a successful write is the record reloaded from the store and the almanac
        // applied.
        Einstellungen_laden();
        Almanach_anwenden();
        gespeichert = true;
    }, this);
    return gespeichert;
}

void frmOptionen::cmdOk_Click()
{
    if (cmdUebernehmen_Click()) accept();
}

void frmOptionen::dateiWaehlen(QLineEdit* box, const QString& filter)
{
    Dateiauswahl a;
    a.titel = QStringLiteral("Öffnen");
    a.ordner = Datenordner();
    a.filter = QStringList{filter};
    const QString pfad = Dialogdienst::instanz().dateiOeffnen(this, a);
    if (pfad.isEmpty()) return;  // cancelled: nothing changes
    // Only the file name is kept: a path ending in /WP_Heim.txt puts "WP_Heim.txt" in the box.
    box->setText(QFileInfo(pfad).fileName());
}

bool frmOptionen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Acts only on line edits that carry the table-index property, which are the course-table
    // boxes; everything else goes to the base class.
    auto* box = qobject_cast<QLineEdit*>(objekt);
    const QVariant index = objekt->property(OPTIONEN_TABELLENINDEX);
    if (box && index.isValid()) {
        if (ereignis->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QTimer::singleShot(0, box, [box] {
                if (box->hasFocus()) box->selectAll();
            });
        } else if (ereignis->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(ereignis);
            std::optional<Pfeiltaste> p;
            switch (k->key()) {
            case Qt::Key_Up: p = Pfeiltaste::Hoch; break;
            case Qt::Key_Down: p = Pfeiltaste::Runter; break;
            case Qt::Key_Left: p = Pfeiltaste::Links; break;
            case Qt::Key_Right: p = Pfeiltaste::Rechts; break;
            default: break;
            }
            // Only bare arrow keys move; with Shift, Ctrl or Alt the box edits as usual.
            if (p && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
                // A negative neighbour means the edge of the table: focus stays, but the key is
                // still swallowed, so the caret does not move either.
                const int ziel = Tabellennachbar(index.toInt(), *p);
                if (ziel >= 0) {
                    // Both tables share the index range, so comparing with m_abl at that index
                    // tells which table the box belongs to.
                    const auto& boxen = m_abl[index.toInt()] == box ? m_abl : m_steuer;
                    boxen[ziel]->setFocus(Qt::OtherFocusReason);
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(objekt, ereignis);
}

void frmOptionen::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        Hilfe_zeigen(hilfe::Optionen);
        return;
    }
    // m_tasten gets the key first; only keys it does not take reach QDialog.
    if (!m_tasten.druecken(ereignis->key())) QDialog::keyPressEvent(ereignis);
}

void frmOptionen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Centred on its screen on the first show only; later shows keep where the user moved it.
    if (m_zentriert) return;
    m_zentriert = true;
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

}  // namespace pelagrix

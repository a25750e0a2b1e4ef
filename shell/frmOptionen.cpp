#include "shell/frmOptionen.h"

#include "shell/Almanachoption.h"

#include "core/Einheitklick.h"
#include "core/Rechnerfenster.h"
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

const char* const TABELLENINDEX = "pelagrixTabellenindex";

// A check-box state from its stored text: a number counts when it is not 0, otherwise the text
// is read as a truth value.
bool Angekreuzt(const QString& text)
{
    double v = 0;
    if (Zahl_lesen(text.trimmed().toStdString(), v)) return v != 0;
    return Wahrheitswert(text, false);
}

// An option button set or cleared on its own, as the stored truth value says; both of a pair
// may end up cleared when neither value is true.
void Optionsknopf_setzen(QRadioButton* knopf, bool an)
{
    knopf->setAutoExclusive(an);
    knopf->setChecked(an);
    knopf->setAutoExclusive(true);
}

QLabel* Einheit(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("m ")));
    return l;
}

QLineEdit* Textbox(QWidget* eltern, int zeichen)
{
    auto* box = new QLineEdit(eltern);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('0'))) + 12);
    return box;
}

}  // namespace

frmOptionen::frmOptionen(Hauptfensterdienste& dienste, QWidget* eltern) : QDialog(eltern), m_dienste(dienste)
{
    setObjectName(QStringLiteral("frmOptionen"));
    setWindowTitle(QStringLiteral("Optionen"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(8);

    m_reiter = new QTabWidget(this);
    m_reiter->setObjectName(QStringLiteral("TabOptionen"));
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
    m_ok->setDefault(true);
    m_uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
    m_abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
    for (QPushButton* b : {m_ok, m_uebernehmen, m_abbrechen}) {
        b->setMinimumWidth(88);
        knoepfe->addWidget(b);
    }
    m_uebernehmen->setAutoDefault(false);
    m_abbrechen->setAutoDefault(false);
    haupt->addLayout(knoepfe);

    connect(m_ok, &QPushButton::clicked, this, &frmOptionen::cmdOk_Click);
    connect(m_uebernehmen, &QPushButton::clicked, this, &frmOptionen::cmdUebernehmen_Click);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QToolButton::clicked, this, [] { Hilfe_zeigen(hilfe::Optionen); });

    // Fixed border at the design size, larger only where the texts need it.
    adjustSize();
    setFixedSize(sizeHint().expandedTo(QSize(BREITE_TWIPS / TWIPS, HOEHE_TWIPS / TWIPS)));

    Fehlerfalle(QStringLiteral(" Form_Load"), [this] {
        Wegpunkte_lesen(m_wegpunkt);
        Liste_Breite_anpassen(m_wegpunkt, this);
        Bezugsorte_lesen(m_bezugsort);
        Liste_Breite_anpassen(m_bezugsort, this);
        Optionen_anzeigen();
    }, this);

    m_dienste.Statustext_setzen(QStringLiteral("Programmoptionen"));
}

frmOptionen::~frmOptionen()
{
    m_dienste.Statustext_setzen(QString());
}

QWidget* frmOptionen::allgemeinSeite()
{
    auto* seite = new QWidget;
    auto* aussen = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(QStringLiteral(" Voreinstellungen "), seite);
    aussen->addWidget(rahmen);
    aussen->addStretch(1);
    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(6);
    g->setColumnStretch(3, 1);

    m_chkAbl = new QCheckBox(QStringLiteral("Ablenkungstabelle"), rahmen);
    g->addWidget(m_chkAbl, 0, 0, 1, 3);

    m_chkMw = new QCheckBox(QStringLiteral("Missweisung"), rahmen);
    m_mw = new Zahlenfeld(feld::Missweisung, rahmen);
    m_mw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_mw->setFixedWidth(m_mw->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    g->addWidget(m_chkMw, 1, 0);
    g->addWidget(m_mw, 1, 1);
    auto* grad = Einheit(QStringLiteral(" °"), rahmen);
    Einheit_verbinden(grad, m_mw);
    g->addWidget(grad, 1, 2);

    const struct {
        const char* text;
        const char* einheit;
        QLineEdit** box;
    } zeilen[] = {
        {"Augeshöhe", " m", &m_ah},
        {"Indexberichtigung", "'", &m_ib},
        {"Zeitzone", " h", &m_zz},
    };
    int zeile = 2;
    for (const auto& z : zeilen) {
        *z.box = Textbox(rahmen, 7);
        auto* l = new QLabel(QString::fromUtf8(z.text), rahmen);
        l->setBuddy(*z.box);
        g->addWidget(l, zeile, 0);
        g->addWidget(*z.box, zeile, 1);
        auto* einheit = Einheit(QString::fromUtf8(z.einheit), rahmen);
        Einheit_verbinden(einheit, *z.box);
        g->addWidget(einheit, zeile, 2);
        ++zeile;
    }

    m_binnen = new QCheckBox(QStringLiteral("Im Tool \"Distanz, Fahrt und Zeit\" mit km rechnen"), rahmen);
    g->addWidget(m_binnen, zeile, 0, 1, 4);
    Almanachauswahl_einfuegen(g, zeile + 1, rahmen);
    return seite;
}

QWidget* frmOptionen::dateienSeite()
{
    auto* seite = new QWidget;
    auto* aussen = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(QStringLiteral(" Dateiverwaltung "), seite);
    aussen->addWidget(rahmen);
    aussen->addStretch(1);
    auto* v = new QVBoxLayout(rahmen);
    v->setSpacing(6);

    auto dateizeile = [](QGridLayout* g, int zeile, const QString& text, QLineEdit*& box, QPushButton*& knopf,
                         QWidget* eltern) {
        auto* l = new QLabel(text, eltern);
        box = new QLineEdit(eltern);
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("PR_Benutzername.txt")) + 12);
        l->setBuddy(box);
        knopf = new QPushButton(QStringLiteral("..."), eltern);
        knopf->setAutoDefault(false);
        knopf->setFixedWidth(knopf->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
        g->addWidget(l, zeile, 0);
        g->addWidget(box, zeile, 1);
        g->addWidget(knopf, zeile, 2);
    };
    auto listenzeile = [](QGridLayout* g, int zeile, const QString& text, QComboBox*& liste, QWidget* eltern) {
        auto* l = new QLabel(text, eltern);
        liste = new QComboBox(eltern);
        liste->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        liste->setMinimumContentsLength(16);
        l->setBuddy(liste);
        g->addWidget(l, zeile, 0);
        g->addWidget(liste, zeile, 1);
    };

    auto* protokoll = new QGroupBox(QStringLiteral(" Protokolldateien "), rahmen);
    auto* gp = new QGridLayout(protokoll);
    m_optTaeglich = new QRadioButton(QStringLiteral("Jeden Tag ein neues Protokoll"), protokoll);
    m_optTaeglich->setChecked(true);
    m_optDatei = new QRadioButton(QStringLiteral("Dateiname (z.B. PR_xxxxx.txt)"), protokoll);
    gp->addWidget(m_optTaeglich, 0, 0, 1, 3);
    m_protokolldatei = new QLineEdit(protokoll);
    m_prAuswahl = new QPushButton(QStringLiteral("..."), protokoll);
    m_prAuswahl->setAutoDefault(false);
    m_prAuswahl->setFixedWidth(m_prAuswahl->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 20);
    gp->addWidget(m_optDatei, 1, 0);
    gp->addWidget(m_protokolldatei, 1, 1);
    gp->addWidget(m_prAuswahl, 1, 2);
    auto* lSchrift = new QLabel(QStringLiteral("Schriftgrad"), protokoll);
    m_schriftgrad = Textbox(protokoll, 4);
    lSchrift->setBuddy(m_schriftgrad);
    gp->addWidget(lSchrift, 2, 0);
    gp->addWidget(m_schriftgrad, 2, 1, Qt::AlignLeft);
    gp->setColumnStretch(1, 1);
    v->addWidget(protokoll);

    auto* wegpunkte = new QGroupBox(QStringLiteral(" Wegpunktdateien "), rahmen);
    auto* gw = new QGridLayout(wegpunkte);
    dateizeile(gw, 0, QStringLiteral("Dateiname (z.B. WP_xxxxx.txt)"), m_wegpunktdatei, m_wpAuswahl, wegpunkte);
    listenzeile(gw, 1, QStringLiteral("Voreinstellung Wegpunkte"), m_wegpunkt, wegpunkte);
    gw->setColumnStretch(1, 1);
    v->addWidget(wegpunkte);

    auto* bezugsorte = new QGroupBox(QStringLiteral(" Bezugsortdatei "), rahmen);
    auto* gb = new QGridLayout(bezugsorte);
    dateizeile(gb, 0, QStringLiteral("Dateiname (z.B. BO_xxxxxx.txt)"), m_bezugsortdatei, m_boAuswahl, bezugsorte);
    listenzeile(gb, 1, QStringLiteral("Voreinstellung Bezugsort"), m_bezugsort, bezugsorte);
    gb->setColumnStretch(1, 1);
    v->addWidget(bezugsorte);

    connect(m_prAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_protokolldatei, QStringLiteral("Protokolle (PR*.txt)")); });
    connect(m_wpAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_wegpunktdatei, QStringLiteral("Wegpunkte (WP*.txt)")); });
    connect(m_boAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_bezugsortdatei, QStringLiteral("Bezugsorte (BO*.txt)")); });
    return seite;
}

QWidget* frmOptionen::tabellenSeite(const QString& titel, const QString& kopf,
                                    std::array<QLineEdit*, TABELLENKURSE>& boxen)
{
    auto* seite = new QWidget;
    auto* aussen = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(titel, seite);
    aussen->addWidget(rahmen, 0, Qt::AlignHCenter);
    aussen->addStretch(1);
    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(2);

    QFont fett = rahmen->font();
    fett.setBold(true);
    constexpr int SPALTEN = 4, ZEILEN = 9;
    for (int c = 0; c < SPALTEN; ++c) {
        // A gap between the columns of the table.
        if (c > 0) g->setColumnMinimumWidth(3 * c - 1, 14);
        for (const auto& [text, spalte] : {std::pair{kopf, 3 * c}, std::pair{QStringLiteral("Abl."), 3 * c + 1}}) {
            auto* k = new QLabel(text, rahmen);
            k->setFont(fett);
            k->setAlignment(spalte == 3 * c ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(k, 0, spalte);
        }
        for (int r = 0; r < ZEILEN; ++r) {
            const int i = ZEILEN * c + r;
            auto* l = new QLabel(Text(Tabellenkurs(i)), rahmen);
            auto* box = new QLineEdit(rahmen);
            box->setFrame(false);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 10);
            box->setProperty(TABELLENINDEX, i);
            box->installEventFilter(this);
            l->setBuddy(box);
            g->addWidget(l, r + 1, 3 * c);
            g->addWidget(box, r + 1, 3 * c + 1);
            boxen[i] = box;
        }
    }
    // Tab runs down each column, as the arrow keys do.
    for (int i = 1; i < TABELLENKURSE; ++i) QWidget::setTabOrder(boxen[i - 1], boxen[i]);
    return seite;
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
    m_wegpunkt->setCurrentIndex(Listenauswahl(U8(e.Wegpunkt), m_wegpunkt->count()));
    m_bezugsort->setCurrentIndex(Listenauswahl(U8(e.Bezugsort), m_bezugsort->count()));
}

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
    e.wegpunkt = m_wegpunkt->currentIndex();
    e.bezugsortdatei = U8(m_bezugsortdatei->text());
    e.bezugsort = m_bezugsort->currentIndex();
    return e;
}

bool frmOptionen::Optionen_speichern(QString* fehler)
{
    QList<Einstellung> werte;
    for (const Einstellungswert& w : Optionen_Schreibfolge(eintraege()))
        werte.append({Text(w.abschnitt), Text(w.schluessel), Text(w.wert)});
    werte.append(Almanachauswahl_Einstellung(this));
    return Einstellungen_speichern(werte, fehler);
}

bool frmOptionen::cmdUebernehmen_Click()
{
    bool gespeichert = false;
    Fehlerfalle(QStringLiteral(" cmdUebernehmen_Click"), [&] {
        const Optionspruefung p = Optionen_pruefen(eintraege());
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
    box->setText(QFileInfo(pfad).fileName());
}

bool frmOptionen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    auto* box = qobject_cast<QLineEdit*>(objekt);
    const QVariant index = objekt->property(TABELLENINDEX);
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
            if (p && !(k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
                const int ziel = Tabellennachbar(index.toInt(), *p);
                if (ziel >= 0) {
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
    QDialog::keyPressEvent(ereignis);
}

void frmOptionen::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    if (m_zentriert) return;
    m_zentriert = true;
    if (const QScreen* s = screen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

}  // namespace pelagrix

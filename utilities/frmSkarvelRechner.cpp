#include "utilities/frmSkarvelRechner.h"

#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Formatierung.h"
#include "core/Symbole.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QStyle>
#include <QVBoxLayout>

#include <optional>

namespace pelagrix {

namespace {

// Keypad: caption and place (row, column) of Command1(i); index 11 is not used.
struct Tastenplatz {
    int index;
    const char* text;
    int zeile, spalte;
};

const Tastenplatz TASTEN[] = {
    {7, "7", 0, 0},   {8, "8", 0, 1},   {9, "9", 0, 2},    {13, "/", 0, 3},  {19, "C", 0, 4},
    {4, "4", 1, 0},   {5, "5", 1, 1},   {6, "6", 1, 2},    {12, "*", 1, 3},  {17, "<-", 1, 4},
    {1, "1", 2, 0},   {2, "2", 2, 1},   {3, "3", 2, 2},    {15, "-", 2, 3},  {18, "+/-", 2, 4},
    {0, "0", 3, 0},   {10, ",", 3, 1},  {16, "=", 3, 2},   {14, "+", 3, 3},
};

constexpr int KOMMA = 10, PLUS = 14, MINUS = 15, GLEICH = 16, ZURUECK = 17, VORZEICHEN = 18, LOESCHEN = 19;

QTableWidget* Streifen(int zeilen, int opBreite, int wertBreite, QWidget* eltern)
{
    auto* t = new QTableWidget(zeilen, 2, eltern);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setFocusPolicy(Qt::NoFocus);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int zeilenhoehe = t->fontMetrics().height() + 6;
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(zeilenhoehe);
    t->setColumnWidth(0, opBreite);
    t->setColumnWidth(1, wertBreite);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

void Zelle(QTableWidget* t, int zeile, int spalte, const QString& text)
{
    QTableWidgetItem* item = t->item(zeile, spalte);
    if (!item) {
        item = new QTableWidgetItem;
        item->setTextAlignment(spalte == 0 ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
        t->setItem(zeile, spalte, item);
    }
    item->setText(text);
}

}  // namespace

frmSkarvelRechner::frmSkarvelRechner(Hauptfensterdienste& dienste, QWidget* eltern)
    : Formfenster(dienste, QStringLiteral("frmSkarvelRechner"), eltern)
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(8);

    // Mode buttons.
    auto* modi = new QHBoxLayout;
    modi->setSpacing(4);
    auto* gruppe = new QButtonGroup(this);
    const char* modusnamen[2] = {"Winkel", "Uhrzeiten"};
    for (int i = 0; i < 2; ++i) {
        m_modus[i] = new QPushButton(QString::fromUtf8(modusnamen[i]), this);
        m_modus[i]->setCheckable(true);
        m_modus[i]->setAutoDefault(false);
        // A Tab stop of its own, chosen with the space bar; typing goes back to the entry box.
        m_modus[i]->setFocusPolicy(Qt::StrongFocus);
        feldAnmelden(m_modus[i]);
        gruppe->addButton(m_modus[i]);
        modi->addWidget(m_modus[i]);
        connect(m_modus[i], &QPushButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    m_modus[0]->setChecked(true);
    modi->addStretch(1);
    haupt->addLayout(modi);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(12);
    haupt->addLayout(mitte);

    // Left: sign box, entry box and keypad.
    auto* links = new QVBoxLayout;
    links->setSpacing(8);
    mitte->addLayout(links);

    auto* eingabe = new QHBoxLayout;
    eingabe->setSpacing(4);
    m_vz = new QLineEdit(this);
    m_vz->setReadOnly(true);
    m_vz->setMaxLength(5);
    m_vz->setFocusPolicy(Qt::NoFocus);
    m_vz->setAlignment(Qt::AlignCenter);
    QFont fett = m_vz->font();
    fett.setBold(true);
    m_vz->setFont(fett);
    m_vz->setFixedWidth(QFontMetrics(fett).horizontalAdvance(QStringLiteral("- 99d")) + 12);
    eingabe->addWidget(m_vz);
    m_winkel = new Maskenfeld(QStringLiteral("###°##\\,#'"), this);
    m_zeit = new Maskenfeld(QStringLiteral("##:##:##"), this);
    for (Maskenfeld* m : {m_winkel, m_zeit}) {
        m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m->setFixedWidth(m->fontMetrics().horizontalAdvance(QStringLiteral("0000°00,0'")) + 16);
        feldAnmelden(m);
        eingabe->addWidget(m);
    }
    m_zeit->hide();
    m_winkel->setCursorPosition(0);
    // A click on a key (or anywhere else in the window that takes no focus) leaves the focus in
    // the entry box: otherwise the press would hand it to the subwindow, the key would take it
    // back and the box would select its whole text, so the next digit replaced the entry.
    setFocusProxy(m_winkel);
    eingabe->addStretch(1);
    links->addLayout(eingabe);

    auto* tastenfeld = new QGridLayout;
    tastenfeld->setSpacing(4);
    const int kante = fontMetrics().horizontalAdvance(QStringLiteral("+/-")) + 18;
    for (const Tastenplatz& t : TASTEN) {
        auto* b = new QPushButton(QString::fromUtf8(t.text), this);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setFixedSize(kante, kante * 3 / 4 + 6);
        tastenfeld->addWidget(b, t.zeile, t.spalte);
        m_tasten[t.index] = b;
        const int index = t.index;
        connect(b, &QPushButton::clicked, this, [this, index] { Command1_Click(index); });
    }
    // Shown for the look of a calculator; the machine has no products or quotients. The comma
    // key types a comma as the keyboard does (in an angle it jumps to the tenths of a minute).
    for (int i : {12, 13}) m_tasten[i]->setEnabled(false);
    links->addLayout(tastenfeld);
    links->addStretch(1);

    // Right: tape and total.
    auto* rechts = new QVBoxLayout;
    rechts->setSpacing(4);
    mitte->addLayout(rechts);
    // The operator column also holds the total's day offset.
    const int opBreite = qMax(500 / 15, QFontMetrics(fett).horizontalAdvance(QStringLiteral("- 99d")) + 12);
    const int wertBreite = qMax(900 / 15, QFontMetrics(fett).horizontalAdvance(QStringLiteral("- 000°00,0'")) + 14);
    m_band = Streifen(1, opBreite, wertBreite, this);
    const int rand = 2 * m_band->frameWidth();
    const int breite = opBreite + wertBreite + rand + m_band->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    m_band->setFixedSize(breite, Skarvel::SICHTBARE_ZEILEN * m_band->verticalHeader()->defaultSectionSize() + rand);
    rechts->addWidget(m_band);
    m_summe = Streifen(1, opBreite, wertBreite, this);
    m_summe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_summe->setFont(fett);
    m_summe->verticalHeader()->setDefaultSectionSize(QFontMetrics(fett).height() + 6);
    m_summe->setFixedSize(breite, m_summe->verticalHeader()->defaultSectionSize() + 2 * m_summe->frameWidth());
    rechts->addWidget(m_summe);
    rechts->addStretch(1);

    // Close and help; Enter is the machine's "=", so the window has no default button.
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    m_schliessen = schliessenknopf(QStringLiteral("Schließen"));
    m_schliessen->setAutoDefault(false);
    unten->addWidget(m_schliessen);
    unten->addWidget(hilfeknopf());
    haupt->addLayout(unten);

    anzeigen();
}

QPushButton* frmSkarvelRechner::knopf(int index) const
{
    return index >= 0 && index < int(m_tasten.size()) ? m_tasten[index] : nullptr;
}

Maskenfeld* frmSkarvelRechner::eingabe() const
{
    return m_rechner.modus() == Skarvelmodus::Winkel ? m_winkel : m_zeit;
}

void frmSkarvelRechner::fokusSetzen()
{
    eingabe()->setFocus(Qt::OtherFocusReason);
}

void frmSkarvelRechner::Option1_Click(int index)
{
    m_modus[index]->setChecked(true);
    const Skarvelmodus modus = index == 0 ? Skarvelmodus::Winkel : Skarvelmodus::Uhrzeiten;
    const bool hatteFokus = eingabe()->hasFocus();
    m_rechner.modus_setzen(modus);
    m_winkel->setVisible(modus == Skarvelmodus::Winkel);
    m_zeit->setVisible(modus == Skarvelmodus::Uhrzeiten);
    setFocusProxy(eingabe());
    anzeigen();
    eingabe()->setCursorPosition(0);
    if (hatteFokus || isActiveWindow()) eingabe()->setFocus(Qt::OtherFocusReason);
}

void frmSkarvelRechner::Command1_Click(int index)
{
    falle(QStringLiteral(" Command1_Click"), [&] {
        Maskenfeld* box = eingabe();
        if (!box->hasFocus()) {
            box->setFocus(Qt::OtherFocusReason);
            // Taking the focus selects the whole text a moment later; let that happen now, so
            // the key below types over the selection and the next key is not swallowed by it.
            QCoreApplication::sendPostedEvents(box, QEvent::MetaCall);
        }
        if (index >= 0 && index <= 9) {
            tippen(Qt::Key_0 + index, QString::number(index));
            return;
        }
        switch (index) {
        case PLUS: taste(SkarvelTaste::Plus); break;
        case MINUS: taste(SkarvelTaste::Minus); break;
        case GLEICH: taste(SkarvelTaste::Gleich); break;
        case KOMMA: tippen(Qt::Key_Comma, QStringLiteral(",")); break;
        case ZURUECK: tippen(Qt::Key_Backspace, QStringLiteral("\b")); break;
        case VORZEICHEN: taste(SkarvelTaste::Vorzeichen); break;
        case LOESCHEN: taste(SkarvelTaste::Loeschen); break;
        default: break;
        }
    });
}

void frmSkarvelRechner::tippen(int taste, const QString& text)
{
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(eingabe(), &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, text);
    QCoreApplication::sendEvent(eingabe(), &los);
}

void frmSkarvelRechner::taste(SkarvelTaste t)
{
    const SkarvelMeldung meldung = m_rechner.taste(t, U8(eingabe()->anzeige()));
    anzeigen();
    if (meldung == SkarvelMeldung::Keine) return;
    Meldung m;
    m.titel = QString::fromLatin1(APPLIKATION);
    m.text = Text(Skarvel_Meldungstext(meldung));
    m.symbol = Symbol::Keins;
    m.knoepfe = Ok;
    m.hilfeThema = -1;
    Dialogdienst::instanz().meldung(this, m);
}

void frmSkarvelRechner::anzeigen()
{
    Maskenfeld* box = eingabe();
    const QString eintrag = Text(m_rechner.eintrag());
    if (box->anzeige() != eintrag) {
        box->setzen(eintrag);
        // A total put back by "=" is typed over as a whole; an emptied box starts at the left.
        if (eintrag == Text(m_rechner.leereMaske())) box->setCursorPosition(0);
        else box->selectAll();
    }
    m_vz->setText(Text(m_rechner.vorzeichen()));

    const auto& band = m_rechner.band();
    m_band->setRowCount(static_cast<int>(band.size()));
    for (int i = 0; i < static_cast<int>(band.size()); ++i) {
        Zelle(m_band, i, 0, Text(band[i].op));
        Zelle(m_band, i, 1, Text(band[i].wert));
    }
    // The newest entries stay in view.
    m_band->doItemsLayout();
    m_band->verticalScrollBar()->setValue(m_rechner.ersteSichtbareZeile());

    Zelle(m_summe, 0, 0, Text(m_rechner.anzeige().op));
    Zelle(m_summe, 0, 1, Text(m_rechner.anzeige().wert));
}

bool frmSkarvelRechner::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Escape reaches "Schließen" through the frame.
    if (ereignis->type() == QEvent::KeyPress && (objekt == m_winkel || objekt == m_zeit)) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const bool befehl = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        std::optional<SkarvelTaste> t;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) t = SkarvelTaste::Gleich;
        else if (befehl && k->text() == QLatin1String("=")) t = SkarvelTaste::Gleich;
        else if (befehl && k->text() == QLatin1String("+")) t = SkarvelTaste::Plus;
        else if (befehl && k->text() == QLatin1String("-")) t = SkarvelTaste::Minus;
        if (t) {
            const SkarvelTaste taste = *t;
            falle(QStringLiteral(" mskEingabe_KeyPress"), [&] { this->taste(taste); });
            return true;
        }
        // Anything else that is not a digit has no place in the box; a fixed sign of the mask
        // ("°", ",", "'", ":") moves the caret past it.
        const QString text = k->text();
        const QChar c = text.size() == 1 ? text.at(0) : QChar();
        const bool maskenzeichen = !c.isNull() && c != QLatin1Char('#') && c != QLatin1Char('\\')
            && static_cast<Maskenfeld*>(objekt)->maske().contains(c);
        if (text.size() == 1 && c.unicode() >= 32 && c != QChar(127) && !c.isDigit() && !maskenzeichen && befehl)
            Dialogdienst::instanz().piep();
    }
    return Formfenster::eventFilter(objekt, ereignis);
}

}  // namespace pelagrix

// The four pages of the options dialog: defaults, files, deviation table and steering table.

#include "shell/frmOptionen.h"

#include "shell/Almanachoption.h"

#include "core/Eingabefelder.h"
#include "core/Einheitklick.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/modFormat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pelagrix {

namespace {

// A unit label at least as wide as "m ", so the unit column lines up.
QLabel* Einheit(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("m ")));
    return l;
}

QLineEdit* Textbox(QWidget* eltern, int zeichen)
{
    auto* box = new QLineEdit(eltern);
    // The width fits the given number of zero digits plus 12 pixels: Textbox(…, 7) is as wide as
    // "0000000".
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QString(zeichen, QLatin1Char('0'))) + 12);
    return box;
}

}  // namespace

// The defaults page: check boxes and value boxes, each box with a unit label, in a four-column
// grid, then the almanac rows.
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
    // Column 3 takes the spare width, keeping the field and unit columns narrow.
    g->setColumnStretch(3, 1);

    m_chkAbl = new QCheckBox(QStringLiteral("Ablenkungstabelle"), rahmen);
    // Spans the label, field and unit columns.
    g->addWidget(m_chkAbl, 0, 0, 1, 3);

    m_chkMw = new QCheckBox(QStringLiteral("Missweisung"), rahmen);
    m_mw = new Zahlenfeld(feld::Missweisung, rahmen);
    m_mw->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Same width as the Textbox(…, 7) boxes below, so the fields line up.
    m_mw->setFixedWidth(m_mw->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    g->addWidget(m_chkMw, 1, 0);
    g->addWidget(m_mw, 1, 1);
    auto* grad = Einheit(QStringLiteral(" °"), rahmen);
    Einheit_verbinden(grad, m_mw);
    g->addWidget(grad, 1, 2);

    // Each row holds a label, the member to create and its unit; the loop puts them in grid rows 2
    // to 4.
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
        // fromUtf8 keeps the "ö" of "Augeshöhe".
        auto* l = new QLabel(QString::fromUtf8(z.text), rahmen);
        l->setBuddy(*z.box);
        g->addWidget(l, zeile, 0);
        g->addWidget(*z.box, zeile, 1);
        auto* einheit = Einheit(QString::fromUtf8(z.einheit), rahmen);
        Einheit_verbinden(einheit, *z.box);
        g->addWidget(einheit, zeile, 2);
        ++zeile;
    }

    // Row 5 comes after the three rows; the almanac choice starts in the row below it.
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

    // The box and button are handed back through the references, which is how m_wegpunktdatei,
    // m_wpAuswahl and the others get set.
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
        // Wide enough for 16 characters whatever entries arrive later.
        liste->setMinimumContentsLength(16);
        l->setBuddy(liste);
        g->addWidget(l, zeile, 0);
        g->addWidget(liste, zeile, 1);
    };

    auto* protokoll = new QGroupBox(QStringLiteral(" Protokolldateien "), rahmen);
    auto* gp = new QGridLayout(protokoll);
    m_optTaeglich = new QRadioButton(QStringLiteral("Jeden Tag ein neues Protokoll"), protokoll);
    // Only a default until Optionen_anzeigen sets both buttons from the settings.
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
    // Keeps the fixed-width box at the left of the stretched column.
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

    // Each "..." puts the chosen file's name into its own box, with the file dialog filtered to
    // that kind's pattern.
    connect(m_prAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_protokolldatei, QStringLiteral("Protokolle (PR*.txt)")); });
    connect(m_wpAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_wegpunktdatei, QStringLiteral("Wegpunkte (WP*.txt)")); });
    connect(m_boAuswahl, &QPushButton::clicked, this,
            [this] { dateiWaehlen(m_bezugsortdatei, QStringLiteral("Bezugsorte (BO*.txt)")); });
    return seite;
}

// Lays out the course table as four blocks of nine rows; box i sits in block i / 9, row i % 9.
// Each block takes grid columns 3c for the course and 3c + 1 for the box, with 3c - 1 as an empty
// gap. Example: i = 11 is block 1, row 2, so its label is at grid row 3, column 3, the box at
// column 4, and column 2 is the gap.
QWidget* frmOptionen::tabellenSeite(const QString& titel, const QString& kopf,
                                    std::array<QLineEdit*, TABELLENKURSE>& boxen)
{
    auto* seite = new QWidget;
    auto* aussen = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(titel, seite);
    // The table frame is centred on the page rather than stretched.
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
        // Two bold headers per block: the kopf text left-aligned over the courses, "Abl."
        // right-aligned over the boxes.
        for (const auto& [text, spalte] : {std::pair{kopf, 3 * c}, std::pair{QStringLiteral("Abl."), 3 * c + 1}}) {
            auto* k = new QLabel(text, rahmen);
            k->setFont(fett);
            k->setAlignment(spalte == 3 * c ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(k, 0, spalte);
        }
        for (int r = 0; r < ZEILEN; ++r) {
            const int i = ZEILEN * c + r;
            // The label shows the course for slot i from Tabellenkurs.
            auto* l = new QLabel(Text(Tabellenkurs(i)), rahmen);
            auto* box = new QLineEdit(rahmen);
            // Frameless, right-aligned boxes, each wide enough for "-000".
            box->setFrame(false);
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 10);
            // The index property and the filter let eventFilter move between boxes with the arrow
            // keys.
            box->setProperty(OPTIONEN_TABELLENINDEX, i);
            box->installEventFilter(this);
            l->setBuddy(box);
            g->addWidget(l, r + 1, 3 * c);
            g->addWidget(box, r + 1, 3 * c + 1);
            // Stores the box in the caller's array, which is m_abl or m_steuer.
            boxen[i] = box;
        }
    }
    // Tab runs down each column, as the arrow keys do.
    for (int i = 1; i < TABELLENKURSE; ++i) QWidget::setTabOrder(boxen[i - 1], boxen[i]);
    return seite;
}

}  // namespace pelagrix

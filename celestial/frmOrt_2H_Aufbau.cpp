// How the window is put together: the button column, the three lines built from the table of
// field kinds, the position frame, and the opening values.

#include "celestial/frmOrt_2H.h"
#include "celestial/frmOrt_2H_Felder.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmVersegelung.h"
#include "celestial/modBVGrafik.h"
#include "core/Alswegpunkt.h"
#include "core/Eingabefelder.h"
#include "core/Einheitklick.h"
#include "core/Formatierung.h"
#include "core/modDatenmodul.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelagrix {

namespace {

// The small light-blue arrow of the copy fields.
QPixmap Kopierpfeil()
{
    // Draws on a transparent 18×12 pixmap, so only the arrow shows on the frame: a round-capped
    // shaft at mid-height from x 2 to 13, then a filled triangle from x 11 to 17 that covers the
    // shaft's end and forms the tip.
    QPixmap bild(18, 12);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blau(70, 150, 230);
    p.setPen(QPen(blau, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 6), QPointF(13, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(blau);
    const QPointF spitze[] = {QPointF(17, 6), QPointF(11, 1), QPointF(11, 11)};
    p.drawPolygon(spitze, 3);
    return bild;
}

// Every result value starts as "---" until a reduction fills it. It is right-aligned and at least
// as wide as "000°00,0'WW" so that a column keeps its width as values change. It is selectable so
// the value can be copied out.
QLabel* Ergebniswert(QWidget* eltern, bool fett)
{
    auto* l = new QLabel(QStringLiteral("---"), eltern);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width is measured with the font after bolding, so a bold label reserves the wider bold
    // width.
    l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("000°00,0'WW")));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Bolds the label in place and returns the same label, so it can be passed straight to addWidget.
QLabel* Fett(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The result rows of a line: caption (line 1 only) and sign; the last two are bold.
struct Ergebniszeile {
    const char* beschriftung;
    const char* zeichen;
};
// Row z of this table is index z of Linie::ergebnis. Rows 5 and 6 (Delta Höhe, Azimut) are the
// bold ones, because ergebnisseAnlegen tests z >= 5.
constexpr Ergebniszeile ERGEBNISZEILEN[7] = {
    {"Deklination", "δ"},       {"Grw. Stundenwinkel", "Grt"}, {"Ortsstundenwinkel", "t"}, {"beobachtete Höhe", "hb"},
    {"berechnete Höhe", "hr"}, {"Delta Höhe", "Δh"},          {"Azimut", "Az"},
};

}  // namespace

frmOrt_2H::frmOrt_2H(Hauptfensterdienste& dienste, QWidget* eltern)
    : Formfenster(dienste, QStringLiteral("frmOrt_2H"), eltern)
{
    // The main layout must exist before knoepfeAnlegen runs, which adds its column through
    // layout(); that column is added first and so stands left of the grid. SetFixedSize makes the
    // window follow its size hint, so it grows and shrinks as lines are shown or hidden.
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(12);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    knoepfeAnlegen();

    auto* rechts = new QGridLayout;
    rechts->setHorizontalSpacing(8);
    rechts->setVerticalSpacing(8);
    haupt->addLayout(rechts);
    // Grid row 0 holds the input frames and row 1 the result frames, with column i for line i + 1.
    for (int i = 0; i < 3; ++i) {
        linieAnlegen(i);
        rechts->addWidget(m_linie[i].eingabeRahmen, 0, i, Qt::AlignTop);
        rechts->addWidget(m_linie[i].ergebnisRahmen, 1, i);
    }
    positionAnlegen();
    // The placeholder sits in the first cell of row 2, where the position frame starts, so
    // whichever of the two is visible holds row 2's place.
    rechts->addWidget(m_positionRahmen, 2, 0, 1, 3);
    rechts->addWidget(m_platzhalter, 2, 0, 1, 1);

    // Every row of the three input frames has the height of the tallest box, so that the lines
    // stand side by side row by row.
    int zeilenhoehe = 0;
    for (QWidget* w : {static_cast<QWidget*>(m_linie[0].gestirn), m_linie[0].datum->parentWidget(),
                       static_cast<QWidget*>(m_linie[0].rechne)})
        zeilenhoehe = std::max(zeilenhoehe, w->sizeHint().height());
    // qobject_cast yields null for a frame without a grid; eingabenAnlegen always gives each input
    // frame one.
    for (const Linie& l : m_linie)
        if (auto* g = qobject_cast<QGridLayout*>(l.eingabeRahmen->layout()))
            for (int z = 0; z < g->rowCount(); ++z) g->setRowMinimumHeight(z, zeilenhoehe);

    // The Tab order runs down each line as the table lists its fields, then to its button.
    QWidget* vorher = nullptr;
    // Each widget is chained after the one before it; the first only starts the chain.
    auto weiter = [&](QWidget* w) {
        if (vorher) setTabOrder(vorher, w);
        vorher = w;
    };
    for (const Linie& l : m_linie) {
        // Box gives nullptr for the body list, so the combo box takes that place in the order.
        // "&V" follows the table row flagged versegelung, which is the longitude, so Tab reaches
        // it right after λ.
        for (const ortlinie::Feldart& a : ortlinie::Feldarten()) {
            QWidget* box = ortlinie::Box(l, a);
            weiter(box ? box : l.gestirn);
            if (a.versegelung) weiter(l.versegelung);
        }
        // Each line ends with its "Rechne", and the next line's date box follows it, so one chain
        // runs across all three lines.
        weiter(l.rechne);
    }

    Standardknopf_setzen(0);
    Standlinien_zeigen(1);
}

// Widgets stand in the order they are added: arrows, the fix and plot buttons, then a stretch that
// pushes help, protocol, delete and close to the bottom.
void frmOrt_2H::knoepfeAnlegen()
{
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(6);
    auto knopf = [&](const QString& text, const QString& tipp, void (frmOrt_2H::*befehl)()) {
        // The member pointer is captured by value, so each button runs its own command on this
        // window.
        auto* b = befehlsknopf(text, tipp, [this, befehl] { (this->*befehl)(); });
        spalte->addWidget(b);
        return b;
    };
    m_weiter = knopf(QStringLiteral("->"), QStringLiteral("Standlinie hinzufügen"), &frmOrt_2H::cmdWeiter_Click);
    m_zurueck = knopf(QStringLiteral("<-"), QStringLiteral("Standlinie entfernen"), &frmOrt_2H::cmdZurueck_Click);
    spalte->addSpacing(8);
    m_position2 = knopf(QStringLiteral("Ort aus &2 H"), QStringLiteral("Berechnet Position und BV aus 2 Höhen"),
                        &frmOrt_2H::cmdPosition2_Click);
    m_position3 = knopf(QStringLiteral("Ort aus &3 H"), QStringLiteral("Berechnet Position und BV aus 3 Höhen"),
                        &frmOrt_2H::cmdPosition3_Click);
    m_grafik = knopf(QStringLiteral("&Grafik"), QStringLiteral("Grafik der berechneten Position anzeigen"),
                     &frmOrt_2H::cmdGrafik_Click);
    spalte->addStretch(1);
    spalte->addWidget(hilfeknopf(), 0, Qt::AlignHCenter);
    m_protokoll = knopf(QStringLiteral("&Protokoll"), QStringLiteral("Protokolleintrag erzeugen"),
                        &frmOrt_2H::cmdProtokoll_Click);
    m_loeschen = knopf(QStringLiteral("&Löschen"), QStringLiteral("Löscht alle Eingaben"), &frmOrt_2H::cmdLoeschen_Click);
    spalte->addWidget(schliessenknopf());
    // With only one line shown, "<-" has nothing to remove, and no fix exists yet for the plot.
    m_zurueck->setEnabled(false);
    m_grafik->setEnabled(false);
    static_cast<QHBoxLayout*>(layout())->addLayout(spalte);
}

// eingabenAnlegen runs first because it creates the grid that pfeileAnlegen adds to, and the two
// buttons connected below. "Rechne" passes i + 1 because cmdBerechnen_Click counts lines from 1,
// while cmdVersegelung_Click takes the index.
void frmOrt_2H::linieAnlegen(int i)
{
    Linie& l = m_linie[std::size_t(i)];
    l.eingabeRahmen = new QGroupBox(QStringLiteral(" %1. Standlinie ").arg(i + 1), this);
    eingabenAnlegen(i);
    if (i > 0) pfeileAnlegen(i);
    ergebnisseAnlegen(i);
    connect(l.rechne, &QPushButton::clicked, this, [this, i] { cmdBerechnen_Click(i + 1); });
    connect(l.versegelung, &QPushButton::clicked, this, [this, i] { cmdVersegelung_Click(i); });
}

void frmOrt_2H::eingabenAnlegen(int i)
{
    Linie& l = m_linie[std::size_t(i)];
    const bool erste = i == 0;
    QGroupBox* rahmen = l.eingabeRahmen;
    auto* g = new QGridLayout(rahmen);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Line 1: caption, sign, box, letter, "&V"; lines 2 and 3: copy arrow, box, letter, "&V".
    const int box = erste ? 2 : 1;

    l.versegelung = new QPushButton(QStringLiteral("&V"), rahmen);
    l.versegelung->setToolTip(QStringLiteral("Versegelung: Koppelort mit Kurs und Distanz versetzen"));
    // The width is two "V"s plus padding, which keeps the button narrow beside the hemisphere
    // letter.
    l.versegelung->setFixedWidth(l.versegelung->fontMetrics().horizontalAdvance(QStringLiteral("VV")) + 16);
    l.rechne = new QPushButton(QStringLiteral("Rechne"), rahmen);
    l.rechne->setToolTip(QStringLiteral("Standlinie berechnen"));

    // A plot of the old body or position would show a fix that no longer holds: it closes with
    // the change.
    const auto geaendert = [this, i] { this->geaendert(i, true); };
    // Choosing a body or switching a letter also makes this line's "Rechne" the default before the
    // change rules run.
    const auto gewaehlt = [this, i] {
        Standardknopf_setzen(i);
        this->geaendert(i, true);
    };
    // z counts grid rows in table order, so row z holds the same field kind on every line.
    // pfeileAnlegen depends on this, with date in row 0, φ and λ in rows 1–2, and eye height and
    // index in rows 6–7.
    int z = 0;
    for (const ortlinie::Feldart& a : ortlinie::Feldarten()) {
        QWidget* feld = nullptr;
        if (a.maske) {
            auto* m = new Maskenfeld(*a.maskentext);
            m->setFixedWidth(m->fontMetrics().horizontalAdvance(QString(11, '0')) + 8);
            l.*a.maske = m;
            feld = m;
        } else if (a.zahl) {
            auto* n = new Zahlenfeld(feld::Hoehe_vz);
            n->setFixedWidth(n->fontMetrics().horizontalAdvance(QString(8, '0')) + 8);
            l.*a.zahl = n;
            feld = n;
        } else {
            // A table row with neither a mask nor a number is the body list.
            l.gestirn = new QComboBox(rahmen);
            // Compact in the window; the drop-down is widened to the longest name.
            l.gestirn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            l.gestirn->setMinimumContentsLength(15);
            l.gestirn->setMaxVisibleItems(20);
            feld = l.gestirn;
        }
        const QString text = QString::fromUtf8(a.beschriftung), zeichen = QString::fromUtf8(a.zeichen);
        if (erste && !text.isEmpty()) {
            auto* c = new QLabel(text, rahmen);
            c->setBuddy(feld);
            g->addWidget(c, z, 0);
        }
        if (erste && !zeichen.isEmpty()) g->addWidget(new QLabel(zeichen, rahmen), z, 1);
        if (feld == l.gestirn) {
            // The body list spans the box, letter and "&V" columns.
            g->addWidget(l.gestirn, z, box, 1, 3);
            linienfeld(feld, i, gewaehlt);
        } else {
            g->addWidget(Eingaberahmen(feld, QString::fromUtf8(a.einheit), rahmen), z, box);
            linienfeld(feld, i, geaendert);
        }
        if (a.buchstabe) {
            const bool breite = a.feld == Standlinienfeld::Breite;
            auto* h = new Hemisphaere(breite ? QStringLiteral("N") : QStringLiteral("E"),
                                      breite ? QStringLiteral("S") : QStringLiteral("W"),
                                      breite ? QStringLiteral("N") : QStringLiteral("E"), rahmen);
            l.*a.buchstabe = h;
            g->addWidget(h, z, box + 1);
            // Switching the hemisphere counts as a change, exactly as a body choice does.
            connect(h, &Hemisphaere::umgeschaltet, this, gewaehlt);
        }
        if (a.versegelung) g->addWidget(l.versegelung, z, box + 2);
        ++z;
    }
    // "Rechne" goes below the last field row and spans three columns; the stretch column after
    // "&V" takes any extra width, so the boxes stay to the left.
    g->addWidget(l.rechne, z, box, 1, 3);
    g->setColumnStretch(box + 3, 1);
}

void frmOrt_2H::pfeileAnlegen(int i)
{
    Linie& l = m_linie[std::size_t(i)];
    auto* g = static_cast<QGridLayout*>(l.eingabeRahmen->layout());
    // Line i + 1 copies from line i, so the number i names the source line in the tooltips.
    const QString quelle = QString::number(i);
    const QStringList tipps = {
        i == 1 ? QStringLiteral("Datum der 1. Standlinie übernehmen")
               : QStringLiteral("Datum und Uhrzeit der 2. Standlinie übernehmen"),
        QStringLiteral("Koppelort der %1. Standlinie übernehmen").arg(quelle),
        QStringLiteral("Augeshöhe und Indexberichtigung der %1. Standlinie übernehmen").arg(quelle)};
    const QPixmap bild = Kopierpfeil();
    for (int a = 0; a < 3; ++a) {
        auto* p = new QLabel(l.eingabeRahmen);
        p->setPixmap(bild);
        p->setCursor(Qt::PointingHandCursor);
        p->setToolTip(tipps[a]);
        p->setProperty("pelagrixPfeil", 10 * (i - 1) + a);
        p->installEventFilter(this);
        l.pfeil[std::size_t(a)] = p;
    }
    // The arrows sit beside the date row, across the two rows of the DR position, and across the
    // eye-height and index rows.
    g->addWidget(l.pfeil[0], 0, 0, Qt::AlignCenter);
    g->addWidget(l.pfeil[1], 1, 0, 2, 1, Qt::AlignCenter);
    g->addWidget(l.pfeil[2], 6, 0, 2, 1, Qt::AlignCenter);
}

void frmOrt_2H::ergebnisseAnlegen(int i)
{
    Linie& l = m_linie[std::size_t(i)];
    const bool erste = i == 0;
    // Results: line 1 with the captions, lines 2 and 3 with the signs only.
    l.ergebnisRahmen = new QGroupBox(erste ? QStringLiteral(" Ergebnisse: ") : QString(), this);
    auto* e = new QGridLayout(l.ergebnisRahmen);
    e->setHorizontalSpacing(8);
    e->setVerticalSpacing(4);
    for (int z = 0; z < 7; ++z) {
        const bool fett = z >= 5;
        if (erste) {
            auto* c = new QLabel(QString::fromUtf8(ERGEBNISZEILEN[z].beschriftung), l.ergebnisRahmen);
            e->addWidget(fett ? Fett(c) : c, z, 0);
        }
        auto* s = new QLabel(QString::fromUtf8(ERGEBNISZEILEN[z].zeichen), l.ergebnisRahmen);
        e->addWidget(fett ? Fett(s) : s, z, 1);
        l.ergebnis[std::size_t(z)] = Ergebniswert(l.ergebnisRahmen, fett);
        e->addWidget(l.ergebnis[std::size_t(z)], z, 2);
    }
    e->setColumnStretch(2, 1);
}

void frmOrt_2H::positionAnlegen()
{
    m_positionRahmen = new QGroupBox(QStringLiteral(" Position: "), this);
    auto* g = new QGridLayout(m_positionRahmen);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    // The BV caption can change, so its width is reserved for the longest caption expected,
    // keeping the frame from resizing.
    m_label19 = new QLabel(Text(BV_BESCHRIFTUNG), m_positionRahmen);
    m_label19->setMinimumWidth(m_label19->fontMetrics().horizontalAdvance(QStringLiteral("BV vom Ok der 3. Standlinie")));
    const QList<QPair<QLabel*, QString>> zeilen = {{new QLabel(QStringLiteral("Breite"), m_positionRahmen), "φ"},
                                                  {new QLabel(QStringLiteral("Länge"), m_positionRahmen), "λ"},
                                                  {m_label19, QString()}};
    for (int z = 0; z < 3; ++z) {
        g->addWidget(zeilen[z].first, z, 0);
        if (!zeilen[z].second.isEmpty()) g->addWidget(new QLabel(zeilen[z].second, m_positionRahmen), z, 1);
        m_position[std::size_t(z)] = Ergebniswert(m_positionRahmen, true);
        // This replaces Ergebniswert's narrower minimum, because the BV row shows a distance and a
        // direction.
        m_position[std::size_t(z)]->setMinimumWidth(
            m_position[std::size_t(z)]->fontMetrics().horizontalAdvance(QStringLiteral("000,0 sm, 000,0°")) + 6);
        g->addWidget(m_position[std::size_t(z)], z, 2);
    }
    g->setColumnStretch(3, 1);
    // The latitude and longitude labels are offered for use as a waypoint.
    Als_Wegpunkt_anbieten(m_positionRahmen, m_position[0], m_position[1]);
    // While one line is shown, an empty frame of the same height keeps the window's shape.
    m_platzhalter = new QFrame(this);
    m_platzhalter->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // The height is fixed from the position frame's size hint at build time.
    m_platzhalter->setFixedHeight(m_positionRahmen->sizeHint().height());
}

void frmOrt_2H::linienfeld(QWidget* feld, int linie, const std::function<void()>& geaendert)
{
    // A field of a line makes that line's "Rechne" the default as it takes the focus.
    feld->setProperty(ortlinie::LINIENFELD, linie);
    // feldAnmelden registers the callback that runs when the field changes.
    feldAnmelden(feld, geaendert);
}

void frmOrt_2H::laden()
{
    const auto& liste = Gestirnliste();
    for (Linie& l : m_linie) {
        // The blocker keeps the filling of the list, and the reset to index −1, from firing the
        // change rules. Index −1 means no body is chosen, which Gestirn_uebernehmen treats as a
        // free line.
        const QSignalBlocker sperre(l.gestirn);
        for (const std::string& t : liste) l.gestirn->addItem(Text(t));
        l.gestirn->setCurrentIndex(-1);
        Liste_Breite_anpassen(l.gestirn, this);
    }
    Linie& l = m_linie[0];
    l.augeshoehe->setText(Einstellungen().AHWert);
    l.index->setText(Einstellungen().IbWert);
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    l.datum->setzen(jetzt.date().toString(QStringLiteral("dd.MM.yyyy")));
    l.uhrzeit->setzen(jetzt.time().toString(QStringLiteral("HH:mm:ss")));
}

}  // namespace pelagrix

/*
 * Runs the star-selection window. Its date, zone time, offset and DR position boxes recompute the
 * list quietly on every change: lesen reads the boxes into a Stand, Sternauswahl_berechnen yields
 * the bodies, and listeZeigen fills the table and the best-three and best-four lines. m_stand and
 * m_ergebnis are always set together after a successful computation and dropped together by
 * listeLeeren. Each command therefore goes through ergebnisBereit first, which computes with
 * messages when nothing is shown. The commands pass the plan on to the star chart, the
 * position-line window (in UT), the protocol and a one-page print drawn by blattMalen. m_laden
 * stops recomputation while code writes the boxes itself.
 */
#include "almanac/frmSternauswahl.h"
#include "almanac/Ortzeitfelder.h"

#include "almanac/frmSternkarte.h"
#include "almanac/modSternkarte.h"
#include "celestial/frmBVGrafik.h"  // frmOrt_2H.h hands out its plot window
#include "celestial/frmOrt_2H.h"
#include "core/Dialogdienst.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QComboBox>
#include <QDate>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace pelagrix {

namespace {

// Headers of the on-screen list. listeZeigen fills the five columns in this order, and blattMalen
// repeats them before its two blank columns.
const QStringList SPALTEN = {QStringLiteral("Gestirn"), QStringLiteral("Hc"), QStringLiteral("Zn"),
                             QStringLiteral("mag"), QStringLiteral("Wahl")};

// Seconds of the day as zero-padded HH:MM:SS. For example, 45296 gives 12 h, 754 % 60 = 34 min and
// 56 s, so "12:34:56". Hours are not wrapped, so 90000 gives "25:00:00".
QString Zeittext(int sekunden)
{
    return QStringLiteral("%1:%2:%3")
        .arg(sekunden / 3600, 2, 10, QLatin1Char('0'))
        .arg(sekunden / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
}

// Day and month are padded to two digits and the year to four, in the day.month.year order the
// date box reads.
QString Datumtext(const Datum& d)
{
    return QStringLiteral("%1.%2.%3")
        .arg(d.tag, 2, 10, QLatin1Char('0'))
        .arg(d.monat, 2, 10, QLatin1Char('0'))
        .arg(d.jahr, 4, 10, QLatin1Char('0'));
}

}  // namespace

// The widgets are only built here. m_laden starts true, so change signals during construction
// compute nothing until laden has filled the boxes.
frmSternauswahl::frmSternauswahl(Hauptfensterdienste& dienste, QWidget* eltern)
    : Formfenster(dienste, QStringLiteral("frmSternauswahl"), eltern)
{
    aufbauen();
}

void frmSternauswahl::aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(8, 8, 8, 6);
    haupt->setSpacing(6);
    auto* oben = new QHBoxLayout;
    oben->setSpacing(10);
    haupt->addLayout(oben);

    // The inputs, laid out as in the star chart.
    auto* eingaben = new QGroupBox(QStringLiteral(" Koppelort und Zeit "), this);
    auto* gitter = new QGridLayout(eingaben);
    gitter->setHorizontalSpacing(6);
    gitter->setVerticalSpacing(4);
    // The shared creator puts the date, time, offset, position and waypoint boxes into the grid.
    // The whole set is kept in m_ort for the shared reader, and each box is also kept in its own
    // member for direct access.
    const Ortzeitfelder f = m_ort = Ortzeitfelder_anlegen(gitter, eingaben);
    m_msk = f.msk;
    m_utc = f.utc;
    m_vzPhi = f.vzPhi;
    m_vzLambda = f.vzLambda;
    m_wegpunkt = f.wegpunkt;

    // Each twilight button sets date and time through cmdDaemmerung_Click. The row of both buttons
    // goes beneath everything the shared creator placed, because rowCount is the next free row.
    auto* morgen = befehlsknopf(QStringLiteral("&Morgendämmerung"),
                                QStringLiteral("Uhrzeit: Mitte zwischen bürgerlicher und nautischer Morgendämmerung"),
                                [this] { cmdDaemmerung_Click(Daemmerung::Morgen); }, eingaben);
    morgen->setObjectName(QStringLiteral("cmdMorgen"));
    auto* abend = befehlsknopf(QStringLiteral("&Abenddämmerung"),
                               QStringLiteral("Uhrzeit: Mitte zwischen bürgerlicher und nautischer Abenddämmerung"),
                               [this] { cmdDaemmerung_Click(Daemmerung::Abend); }, eingaben);
    abend->setObjectName(QStringLiteral("cmdAbend"));
    auto* daemmerung = new QHBoxLayout;
    daemmerung->addWidget(morgen);
    daemmerung->addWidget(abend);
    daemmerung->addStretch();
    gitter->addLayout(daemmerung, gitter->rowCount(), 0, 1, 2);
    oben->addWidget(eingaben);

    // Every input recomputes the list as it changes; reading it quietly, so that typing is not
    // interrupted by messages about a box not yet complete.
    const auto neu = [this] {
        // While m_laden is set (in laden and in the twilight command), each setzen would otherwise
        // start its own computation on half-written boxes.
        if (!m_laden) berechnen(false);
    };
    // These are all eight input widgets, and each one is tied to the quiet recomputation.
    for (QWidget* f : std::initializer_list<QWidget*>{m_msk[0], m_msk[1], m_utc, m_msk[2], m_vzPhi, m_msk[3],
                                                      m_vzLambda, m_wegpunkt})
        feldAnmelden(f, neu);
    // The twilight buttons are registered without a callback; they compute through their own
    // command.
    feldAnmelden(morgen);
    feldAnmelden(abend);
    // Ties the waypoint box to the latitude and longitude boxes and their hemisphere boxes.
    wegpunkteBinden(m_wegpunkt, m_msk[2], m_vzPhi, m_msk[3], m_vzLambda);

    // The commands.
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(4);
    auto* berechnen = befehlsknopf(QStringLiteral("&Berechnen"), QStringLiteral("Liste neu berechnen"),
                                   [this] { cmdBerechnen_Click(); });
    berechnen->setObjectName(QStringLiteral("cmdBerechnen"));
    standardknopfSetzen(berechnen);
    auto* karte = befehlsknopf(QStringLiteral("In Stern&karte zeigen"),
                               QStringLiteral("Die Sternkarte für Ort und Zeit mit den gewählten Gestirnen öffnen"),
                               [this] { cmdSternkarte_Click(); });
    karte->setObjectName(QStringLiteral("cmdSternkarte"));
    auto* uebernehmen = befehlsknopf(QStringLiteral("Überne&hmen"),
                                     QStringLiteral("Das gewählte Gestirn in eine freie Zeile von „Ort aus 2 oder 3 Höhen“ übernehmen"),
                                     [this] { cmdUebernehmen_Click(); });
    uebernehmen->setObjectName(QStringLiteral("cmdUebernehmen"));
    auto* protokoll = befehlsknopf(QStringLiteral("&Protokoll"), QStringLiteral("Liste ins Protokoll schreiben"),
                                   [this] { cmdProtokoll_Click(); });
    protokoll->setObjectName(QStringLiteral("cmdProtokoll"));
    auto* drucken = befehlsknopf(QStringLiteral("&Drucken"), QStringLiteral("Liste als Vorausberechnung drucken"),
                                 [this] { cmdDrucken_Click(); });
    drucken->setObjectName(QStringLiteral("cmdDrucken"));
    auto* schliessen = schliessenknopf();
    schliessen->setObjectName(QStringLiteral("cmdSchliessen"));
    auto* hilfe = hilfeknopf();
    hilfe->setObjectName(QStringLiteral("cmdHilfe"));
    // The six command buttons are stacked, and the help button sits alone at the bottom right
    // after the stretch.
    for (QPushButton* b : {berechnen, karte, uebernehmen, protokoll, drucken, schliessen}) {
        spalte->addWidget(b);
        feldAnmelden(b);
    }
    spalte->addStretch();
    spalte->addWidget(hilfe, 0, Qt::AlignRight);
    oben->addStretch();
    oben->addLayout(spalte);

    // The list.
    m_liste = new QTableWidget(0, int(SPALTEN.size()), this);
    m_liste->setObjectName(QStringLiteral("lstGestirne"));
    m_liste->setHorizontalHeaderLabels(SPALTEN);
    m_liste->verticalHeader()->hide();
    // The table is read-only and selects whole rows, one at a time. gewaehlteZeile depends on this
    // because it reads selectedRows.
    m_liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves on to the next widget instead of stepping through cells.
    m_liste->setTabKeyNavigation(false);
    m_liste->setAlternatingRowColors(true);
    m_liste->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    const QFontMetrics fm = fontMetrics();
    // Each figure column is sized for its widest expected text plus 24 px. Column 0 takes all
    // remaining width.
    m_liste->setColumnWidth(1, fm.horizontalAdvance(QStringLiteral("00°00,0'")) + 24);
    m_liste->setColumnWidth(2, fm.horizontalAdvance(QStringLiteral("000,0°")) + 24);
    m_liste->setColumnWidth(3, fm.horizontalAdvance(QStringLiteral("-10,0")) + 24);
    m_liste->setColumnWidth(4, fm.horizontalAdvance(QStringLiteral("Wahl")) + 24);
    m_liste->verticalHeader()->setDefaultSectionSize(fm.lineSpacing() + 6);
    // The table has room for thirteen rows before it needs to scroll.
    m_liste->setMinimumHeight((fm.lineSpacing() + 6) * 13);
    // The minimum width is a long sample name plus the four fixed columns, so the name column is
    // never squeezed below that name.
    m_liste->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("09 - Nordstern [alpha Ursae minoris]")) + 24
                             + m_liste->columnWidth(1) + m_liste->columnWidth(2) + m_liste->columnWidth(3)
                             + m_liste->columnWidth(4) + 24);
    feldAnmelden(m_liste);
    haupt->addWidget(m_liste, 1);

    // The choice under the list.
    auto* wahl = new QWidget(this);
    auto* wahlGitter = new QGridLayout(wahl);
    wahlGitter->setVerticalSpacing(6);
    // "---" is the same placeholder listeLeeren writes back when no result exists.
    m_drei = new QLabel(QStringLiteral("---"), wahl);
    m_drei->setObjectName(QStringLiteral("lblDrei"));
    m_vier = new QLabel(QStringLiteral("---"), wahl);
    m_vier->setObjectName(QStringLiteral("lblVier"));
    for (QLabel* l : {m_drei, m_vier}) {
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Room for two lines from the start: the window keeps the size it opened with, and four
        // long star names need two.
        l->setMinimumHeight(QFontMetrics(l->font()).lineSpacing() * 2 + 2);
    }
    // The best three are shown in bold, matching the bold rows of the table.
    QFont fett = m_drei->font();
    fett.setBold(true);
    m_drei->setFont(fett);
    wahlGitter->addWidget(new QLabel(QStringLiteral("Beste drei:"), wahl), 0, 0, Qt::AlignTop);
    wahlGitter->addWidget(m_drei, 0, 1, Qt::AlignTop);
    wahlGitter->addWidget(new QLabel(QStringLiteral("Beste vier:"), wahl), 1, 0, Qt::AlignTop);
    wahlGitter->addWidget(m_vier, 1, 1, Qt::AlignTop);
    wahlGitter->setContentsMargins(0, 0, 0, 0);
    wahlGitter->setColumnStretch(1, 1);
    haupt->addWidget(wahl);


    // listeZeigen and the commands report counts and problems here.
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setFrameShape(QFrame::StyledPanel);
    m_status->setFrameShadow(QFrame::Sunken);
    m_status->setMinimumHeight(fm.lineSpacing() + 6);
    haupt->addWidget(m_status);

    // The width is fixed at the layout's size hint once everything is added, so the window cannot
    // be narrowed past its contents.
    setMinimumWidth(sizeHint().width());
}

// Finds a command button by the object name set in aufbauen, for example "cmdDrucken". Returns
// nullptr when no child has that name.
QPushButton* frmSternauswahl::knopf(const QString& objektname) const
{
    return findChild<QPushButton*>(objektname);
}

// Fills date and time from the clock, the offset from the settings and the waypoint list. m_laden
// is true meanwhile, so none of these writes computes. One quiet computation follows inside the
// trap.
void frmSternauswahl::laden()
{
    m_laden = true;
    m_msk[0]->setzen(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    m_msk[1]->setzen(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    m_utc->setText(Einstellungen().Zeitzone);
    wegpunkteLesen(m_wegpunkt);
    m_laden = false;
    falle(QStringLiteral(" Form_Load"), [this] { berechnen(false); });
}

// ---- reading and computing ----

std::optional<frmSternauswahl::Stand> frmSternauswahl::lesen(bool melden)
{
    // Only the time, latitude and longitude boxes get written back by the reader, so only their
    // signals are blocked.
    SternkartenLesung l;
    {
        // Writing the read texts back must not start a quiet recomputation.
        const QSignalBlocker s1(m_msk[1]), s2(m_msk[2]), s3(m_msk[3]);
        // The shared reader parses every box through m_ort. With melden set, it reports the first
        // unreadable box.
        l = Ortzeitfelder_lesen(m_ort, melden, this);
    }
    // Any unreadable box yields nothing; nothing partial is kept.
    if (l.Fehler != SternkartenFeld::Keins) return std::nullopt;
    Stand s;
    // The texts keep what the boxes show, with time and position as the reader completed them, for
    // the chart, protocol and print. The numbers below are what the computation uses.
    s.texte.datum = U8(m_msk[0]->anzeige());
    s.texte.uhrzeit = l.Uhrzeit;
    s.texte.zone = U8(m_utc->text());
    s.texte.breite = l.Breite;
    s.texte.breiteVz = U8(m_vzPhi->buchstabe());
    s.texte.laenge = l.Laenge;
    s.texte.laengeVz = U8(m_vzLambda->buchstabe());
    s.datum = {l.Eingabe.Jahr, l.Eingabe.Monat, l.Eingabe.Tag};
    // Fractions of a second are dropped.
    s.sekunden = int(l.Eingabe.Sekunden);
    s.zone = l.Eingabe.Zone;
    s.phi = l.Eingabe.phi;
    s.lambda = l.Eingabe.lambda;
    return s;
}

void frmSternauswahl::berechnen(bool melden)
{
    const std::optional<Stand> s = lesen(melden);
    if (!s) {
        // A quiet failure leaves a hint in the status line. With messages, the reader has already
        // named the box, so the status stays empty.
        listeLeeren(melden ? QString() : QStringLiteral("Eingaben unvollständig"));
        return;
    }
    // The almanac range message is shown only for explicit commands, never while typing.
    if (melden && Almanach_Jahresmeldung_faellig(s->datum.jahr)) Fehlermeldung(7, {}, this);
    Auswahlergebnis e;
    try {
        // Any exception is rethrown after the list is cleared, so the caller's trap reports it.
        e = Sternauswahl_berechnen(Auswahlort(s->datum, s->sekunden, s->zone, s->phi, s->lambda));
    } catch (...) {
        // No list of an earlier sky stays beside the new inputs; the trap reports the failure.
        listeLeeren(QString());
        throw;
    }
    // Result and reading are stored only after success, so they always describe the same sky.
    m_ergebnis = std::move(e);
    m_stand = s;
    listeZeigen();
}

void frmSternauswahl::listeZeigen()
{
    // The body id kept in column 0 is remembered, not the row index, because a recomputation can
    // reorder or drop rows.
    const int vorher = m_liste->currentRow();
    const int gestirnVorher = vorher >= 0 && m_liste->item(vorher, 0) ? m_liste->item(vorher, 0)->data(Qt::UserRole).toInt() : -1;
    const auto& zeilen = m_ergebnis->zeilen;
    // Resizing to the new count trims surplus rows; every remaining cell gets a fresh item below.
    m_liste->setRowCount(int(zeilen.size()));
    for (int r = 0; r < int(zeilen.size()); ++r) {
        const Auswahlzeile& z = zeilen[std::size_t(r)];
        const QStringList texte = {Text(z.name), Text(z.hc), Text(z.zn), Text(z.helligkeit), Text(z.wahl)};
        for (int c = 0; c < texte.size(); ++c) {
            auto* item = new QTableWidgetItem(texte[c]);
            // Names are left-aligned and figures right-aligned.
            item->setTextAlignment(Qt::AlignVCenter | (c == 0 ? Qt::AlignLeft : Qt::AlignRight));
            // A row in the best three is bold. A row only in the best four is italic. Other rows
            // keep the plain font.
            if (z.drei || z.vier) {
                QFont f = item->font();
                f.setBold(z.drei);
                f.setItalic(!z.drei);
                item->setFont(f);
            }
            // The body id stored here is what the reselection and the next listeZeigen read.
            if (c == 0) item->setData(Qt::UserRole, z.gestirn);
            m_liste->setItem(r, c, item);
        }
    }
    // The body chosen before stays chosen while it is listed.
    m_liste->setCurrentCell(-1, -1);
    for (int r = 0; r < int(zeilen.size()); ++r)
        if (zeilen[std::size_t(r)].gestirn == gestirnVorher) m_liste->selectRow(r);
    // false gives the best-three text and true the best-four text, as the labels read.
    m_drei->setText(Text(Auswahltext(*m_ergebnis, false)));
    m_vier->setText(Text(Auswahltext(*m_ergebnis, true)));
    // The status reports the row count with the 15° to 70° band the list covers.
    statusSetzen(zeilen.empty() ? QStringLiteral("Kein Gestirn zwischen 15° und 70°")
                                : QStringLiteral("%1 Gestirne zwischen 15° und 70°").arg(zeilen.size()));
}

// Drops result and reading together, so every command recomputes through ergebnisBereit before
// using them.
void frmSternauswahl::listeLeeren(const QString& status)
{
    m_ergebnis.reset();
    m_stand.reset();
    m_liste->setRowCount(0);
    m_drei->setText(QStringLiteral("---"));
    m_vier->setText(QStringLiteral("---"));
    statusSetzen(status);
}

void frmSternauswahl::statusSetzen(const QString& text)
{
    m_status->setText(text);
}

// Returns the first selected row, or -1 when nothing is selected.
int frmSternauswahl::gewaehlteZeile() const
{
    const auto auswahl = m_liste->selectionModel()->selectedRows();
    if (!auswahl.isEmpty()) return auswahl.first().row();
    return -1;
}

// Computes with messages only when no result is held. That computation can throw, so every caller
// runs inside a trap. Returns true only when both result and reading exist afterwards.
bool frmSternauswahl::ergebnisBereit()
{
    if (!m_ergebnis) berechnen(true);
    return m_ergebnis && m_stand;
}

// ---- the commands ----

void frmSternauswahl::cmdBerechnen_Click()
{
    // The explicit command reports unreadable boxes and the almanac range message.
    falle(QStringLiteral(" cmdBerechnen_Click"), [this] { berechnen(true); });
}

void frmSternauswahl::cmdDaemmerung_Click(Daemmerung d)
{
    falle(d == Daemmerung::Morgen ? QStringLiteral(" cmdMorgen_Click") : QStringLiteral(" cmdAbend_Click"), [&] {
        // On unreadable boxes the reader has already reported, so the command stops.
        const std::optional<Stand> s = lesen(true);
        if (!s) return;
        // The planning time needs the date, the position and the zone offset. It comes back as
        // date and seconds, or as nothing when that twilight does not occur.
        AufUntergangOrt ort;
        ort.jahr = s->datum.jahr;
        ort.monat = s->datum.monat;
        ort.tag = s->datum.tag;
        ort.phi = s->phi;
        ort.lambda = s->lambda;
        ort.u = s->zone;
        const std::optional<Tageszeit> t = Daemmerung_Planungszeit(ort, d);
        if (t) {
            // One computation for both boxes, not one per box.
            m_laden = true;
            m_msk[0]->setzen(Datumtext(t->datum));
            m_msk[1]->setzen(Zeittext(t->sekunden));
            m_laden = false;
        }
        // The computation runs even without a twilight, so the list matches the boxes. The
        // no-twilight text is written after it because listeZeigen overwrites the status.
        berechnen(true);
        if (!t) statusSetzen(Text(Keine_Daemmerung_Text(d)));
    });
}

void frmSternauswahl::cmdSternkarte_Click()
{
    falle(QStringLiteral(" cmdSternkarte_Click"), [this] {
        if (!ergebnisBereit()) return;
        // A copy of the reading is taken because opening and filling the chart runs further code
        // before the texts are used.
        const Stand s = *m_stand;
        std::vector<int> ringe;
        // Collects chart indices for rows marked in the best three or four. Sternkartenindex
        // returning 0 skips that body.
        for (const Auswahlzeile& z : m_ergebnis->zeilen)
            if (z.drei || z.vier)
                if (const int i = Sternkartenindex(z.gestirn)) ringe.push_back(i);
        // When the opened window is not a star chart, nothing is handed over.
        auto* karte = qobject_cast<frmSternkarte*>(dienste().Fenster_oeffnen(QStringLiteral("frmSternkarte")));
        if (!karte) return;
        // The chart's waypoint would otherwise still name a place other than the plan's.
        karte->cboWegpunkt()->setCurrentIndex(-1);
        // The chart's boxes get exactly the texts read here. Then Command1_Click draws the chart,
        // and the rings are added afterwards so they land on that new drawing.
        karte->mskEingabe(0)->setzen(Text(s.texte.datum));
        karte->mskEingabe(1)->setzen(Text(s.texte.uhrzeit));
        karte->txtUTC()->setText(Text(s.texte.zone));
        karte->mskEingabe(2)->setzen(Text(s.texte.breite));
        karte->txtVzPhi()->setzen(Text(s.texte.breiteVz));
        karte->mskEingabe(3)->setzen(Text(s.texte.laenge));
        karte->txtVzLambda()->setzen(Text(s.texte.laengeVz));
        karte->Command1_Click();
        karte->Gestirne_einkreisen(ringe);
    });
}

void frmSternauswahl::cmdUebernehmen_Click()
{
    falle(QStringLiteral(" cmdUebernehmen_Click"), [this] {
        if (!ergebnisBereit()) return;
        const int r = gewaehlteZeile();
        // With no selected row, the status says to choose one and focus moves to the list.
        if (r < 0 || r >= int(m_ergebnis->zeilen.size())) {
            statusSetzen(QStringLiteral("Zuerst ein Gestirn in der Liste wählen"));
            m_liste->setFocus(Qt::OtherFocusReason);
            return;
        }
        const Auswahlzeile& z = m_ergebnis->zeilen[std::size_t(r)];
        const Stand& s = *m_stand;
        // The position-line window takes its time in UT.
        const Tageszeit ut = Tageszeit_nach(s.datum, s.sekunden / 3600.0 - s.zone);
        StandlinienEingaben e;
        e.gestirn = z.gestirn;
        e.datum = U8(Datumtext(ut.datum));
        e.uhrzeit = U8(Zeittext(ut.sekunden));
        e.breite = s.texte.breite;
        e.breiteVz = s.texte.breiteVz;
        e.laenge = s.texte.laenge;
        e.laengeVz = s.texte.laengeVz;
        const QString name = Text(z.name);
        auto* ort = qobject_cast<frmOrt_2H*>(dienste().Fenster_oeffnen(QStringLiteral("frmOrt_2H")));
        if (!ort) return;
        // A negative line number means no free line was found. A found line is reported 1-based.
        const int linie = ort->Gestirn_uebernehmen(e);
        statusSetzen(linie < 0 ? QStringLiteral("Keine freie Zeile in „Ort aus 2 oder 3 Höhen“")
                               : QStringLiteral("%1 in Zeile %2 von „Ort aus 2 oder 3 Höhen“ übernommen").arg(name).arg(linie + 1));
    });
}

void frmSternauswahl::cmdProtokoll_Click()
{
    falle(QStringLiteral(" cmdProtokoll_Click"), [this] {
        if (!ergebnisBereit()) return;
        // The protocol takes the texts as read and the computed rows.
        protokollSchreiben(Text(STERNAUSWAHL_PROTOKOLLTITEL), Zeilen(Sternauswahl_Protokoll(m_stand->texte, *m_ergebnis)));
    });
}

void frmSternauswahl::cmdDrucken_Click()
{
    falle(QStringLiteral(" cmdDrucken_Click"), [this] {
        if (!ergebnisBereit()) return;
        // High resolution gives a page of many device pixels; blattMalen scales every measure to
        // the page.
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Sternauswahl"));
        drucker.setPageOrientation(QPageLayout::Portrait);
        if (!Dialogdienst::instanz().drucker(this, drucker)) return;  // cancelled: nothing printed
        QPainter p;
        // The exception makes the trap report a printer that cannot be drawn on.
        if (!p.begin(&drucker)) throw std::runtime_error("Drucker nicht bereit");
        // The sheet fills the whole page in device pixels.
        blattMalen(p, QRectF(0, 0, drucker.width(), drucker.height()));
        p.end();
    });
}

// ---- the printed sheet ----

void frmSternauswahl::blattMalen(QPainter& p, const QRectF& seite) const
{
    // Without a complete result there is nothing to draw, so the page stays blank.
    if (!m_ergebnis || !m_stand) return;
    const Stand& s = *m_stand;
    const auto& zeilen = m_ergebnis->zeilen;

    // Columns: the planned figures, then two empty ones for the time and the sextant reading.
    const QStringList kopf = {QStringLiteral("Gestirn"), QStringLiteral("Hc"),      QStringLiteral("Zn"),
                              QStringLiteral("mag"),     QStringLiteral("Wahl"),    QStringLiteral("Uhrzeit"),
                              QStringLiteral("Hs")};
    // Width shares of the seven columns. They sum to 1.00: 0.38 + 0.12 + 0.10 + 0.07 + 0.07 + 0.12
    // + 0.14.
    const double anteil[] = {0.38, 0.12, 0.10, 0.07, 0.07, 0.12, 0.14};

    // Everything fits one page: the rows shrink to the room there is, never grow past a readable size.
    const int zeilenzahl = int(zeilen.size()) + 1;
    const double oben = seite.height() * 0.20;
    const double unten = seite.height() * 0.10;
    // Row height is the smaller of 1/40 of the page and the room between the 20% and 10% margins.
    // On a 4000 px page that room is 2800. With 20 bodies (21 rows) that gives 133, capped at 100;
    // with 50 bodies (51 rows) it gives 54.9.
    const double zeilenhoehe = std::min(seite.height() / 40.0, (seite.height() - oben - unten) / std::max(zeilenzahl, 1));

    // There is an 8% margin on the left, and the table spans 84% of the width.
    const double links = seite.width() * 0.08;
    const double breite = seite.width() * 0.84;

    QFont schrift(QStringLiteral("Liberation Sans"));
    // Text is 55% of the row height, but never below 1 px.
    schrift.setPixelSize(std::max(1, int(zeilenhoehe * 0.55)));
    // The longest name of the list fits its column whole.
    double laengster = 0;
    for (const Auswahlzeile& z : zeilen)
        laengster = std::max(laengster, QFontMetricsF(schrift, p.device()).horizontalAdvance(Text(z.name)));
    // The name cell keeps 88% of its share, the rest going to the 6% insets on both sides. A
    // longer name shrinks the whole font in proportion: 500 px of name in 400 px of room scales it
    // by 0.8.
    const double platz = breite * anteil[0] * 0.88;
    if (laengster > platz) schrift.setPixelSize(std::max(1, int(schrift.pixelSize() * platz / laengster)));
    QFont fett = schrift;
    fett.setBold(true);
    QFont titel = schrift;
    titel.setBold(true);
    // The title is sized from the page alone, not from the number of rows.
    titel.setPixelSize(std::max(1, int(seite.height() / 40.0)));
    p.setPen(Qt::black);

    // Title and inputs.
    double y = seite.height() * 0.05;
    p.setFont(titel);
    p.drawText(QRectF(links, y, breite, titel.pixelSize() * 1.5), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Sternauswahl – Vorausberechnung"));
    y += titel.pixelSize() * 1.8;
    p.setFont(schrift);
    const double kleinezeile = schrift.pixelSize() * 1.6;
    const QStringList angaben = {
        QStringLiteral("Datum %1   Uhrzeit %2 (UTC %3%4 h)")
            .arg(Text(s.texte.datum), Text(s.texte.uhrzeit),
                 s.texte.zone.rfind('-', 0) == 0 ? QString() : QStringLiteral("+"), Text(s.texte.zone)),
        QStringLiteral("Koppelort %1 %2   %3 %4")
            .arg(Text(s.texte.breite), Text(s.texte.breiteVz), Text(s.texte.laenge), Text(s.texte.laengeVz)),
        QStringLiteral("Beste drei: %1").arg(Text(Auswahltext(*m_ergebnis, false))),
        QStringLiteral("Beste vier: %1").arg(Text(Auswahltext(*m_ergebnis, true))),
    };
    for (const QString& a : angaben) {
        // Four long star names may need a second line.
        const QRectF rahmen = p.boundingRect(QRectF(links, y, breite, seite.height()), Qt::AlignLeft | Qt::TextWordWrap, a);
        p.drawText(rahmen, Qt::AlignLeft | Qt::TextWordWrap, a);
        // Each line moves down by at least one small line. A wrapped line adds the height of its
        // extra lines.
        y += std::max(kleinezeile, rahmen.height() + kleinezeile - schrift.pixelSize() * 1.15);
    }
    // The table starts at the 20% mark, or lower when the inputs ran past it.
    y = std::max(y + kleinezeile * 0.5, oben);

    // The table.
    auto zeileMalen = [&](const QStringList& texte, bool kopfzeile, bool hervor) {
        double x = links;
        // The header and rows in the best three use the bold font.
        p.setFont(kopfzeile || hervor ? fett : schrift);
        for (int c = 0; c < texte.size(); ++c) {
            const double w = breite * anteil[c];
            const QRectF zelle(x, y, w, zeilenhoehe);
            p.drawRect(zelle);
            p.drawText(zelle.adjusted(w * 0.06, 0, -w * 0.06, 0),
                       (c == 0 || kopfzeile ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, texte[c]);
            x += w;
        }
        y += zeilenhoehe;
    };
    // Line width grows with the page, never below 1. A page 5000 px wide gives 2.
    p.setPen(QPen(Qt::black, std::max(1.0, seite.width() / 2500.0)));
    zeileMalen(kopf, true, false);
    for (const Auswahlzeile& z : zeilen)
        zeileMalen({Text(z.name), Text(z.hc), Text(z.zn), Text(z.helligkeit), Text(z.wahl), QString(), QString()},
                   false, z.drei);
    // An empty list gets one message line below the header instead of rows.
    if (zeilen.empty()) {
        p.setFont(schrift);
        p.drawText(QRectF(links, y, breite, zeilenhoehe), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Kein Gestirn zwischen 15° und 70°"));
    }
}

}  // namespace pelagrix

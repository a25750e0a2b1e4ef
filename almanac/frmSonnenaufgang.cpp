/*
 * Shows rise and set times of the Sun, the Moon or the planets for a place and a date. Three
 * checkable tool buttons pick the body, and koerperZeigen switches a stacked widget holding one
 * result page per body. The frame title follows a per-body title kept in m_titel. Editing the
 * date, the position, the offset, a hemisphere, the display choice or the waypoint resets the
 * shown page's labels to the empty marker. berechnen reads the inputs into an AufUntergangOrt,
 * computes only the visible body and writes that body's labels and title. protokollZeilen gathers
 * the labels of every page together with the visible body's kind and title.
 */
#include "almanac/frmSonnenaufgang.h"

#include "almanac/modAufUntergang.h"
#include "core/Symbole.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>

namespace pelagrix {

namespace {

const QString DATUMSFORM = QStringLiteral("dd.MM.yyyy");
// Every result label starts with this marker and falls back to it on each reset.
const QString LEER = QString::fromUtf8(AUFUNTERGANG_LEER);

// Builds a centred column header for the result grids.
QLabel* Kopf(const QString& text, QWidget* eltern)
{
    auto* l = new QLabel(text, eltern);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QFrame* Linie(QWidget* eltern)
{
    auto* linie = new QFrame(eltern);
    linie->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return linie;
}

}  // namespace

frmSonnenaufgang::frmSonnenaufgang(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmSonnenaufgang"), eltern)
{
    auto* gesucht = new QGroupBox(QStringLiteral("Gesucht wird "));
    auto* knopfreihe = new QHBoxLayout(gesucht);
    // The group is exclusive, so checking one button unchecks the others. Its ids 0 to 2 match the
    // page indices of m_seiten and the slots of m_titel.
    auto* koerper = new QButtonGroup(this);
    const QString texte[3] = {QStringLiteral("S&onne"), QStringLiteral("&Mond"), QStringLiteral("P&laneten")};
    const Symbolart bilder[3] = {Symbolart::AufUntergang, Symbolart::Mond, Symbolart::Ephemeriden};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(gesucht);
        b->setText(texte[i]);
        b->setIcon(Piktogramm(bilder[i]));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        koerper->addButton(b, i);
        knopfreihe->addWidget(b);
        m_auswahl[static_cast<std::size_t>(i)] = b;
        // A click shows page i. The same i indexes the button, the page and the title.
        connect(b, &QToolButton::clicked, this, [this, i] { koerperZeigen(i); });
    }
    m_auswahl[0]->setChecked(true);
    kopfbereich(gesucht);

    m_msk[0] = maske(QStringLiteral("Datum"), feld::Datum);
    m_msk[0]->setzen(QDate::currentDate().toString(DATUMSFORM));
    m_msk[1] = maske(QStringLiteral("Breite φ"), feld::Breite);
    meldungsname(m_msk[1], QStringLiteral("Breite"));
    m_vzPhi = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
    m_msk[2] = maske(QStringLiteral("Länge λ"), feld::Laenge);
    meldungsname(m_msk[2], QStringLiteral("Länge"));
    m_vzLambda = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    // The waypoint list is given both position boxes and both hemisphere toggles.
    m_wegpunkt = wegpunktliste(QStringLiteral("Wegpunkt"), m_msk[1], m_vzPhi, m_msk[2], m_vzLambda);
    // A typed date is no longer the chosen waypoint's either.
    wahlLoeschenBeiEingabe(m_msk[0], m_wegpunkt);
    trennlinie();

    // " Anzeige in: " zone time of the longitude, or UTC plus the typed offset.
    auto* platz = new QWidget(this);
    eigeneZeile(QStringLiteral("Zonenzeit"), platz);
    m_zonenzeit = new QRadioButton(QStringLiteral("&Zonenzeit"), this);
    beschriftungErsetzen(platz, m_zonenzeit);
    m_utc = zahl(QStringLiteral("UTC"), QStringLiteral("h"), feld::Zeitversatz, Einstellungen().Zeitzone);
    m_utc->setAlignment(Qt::AlignRight);
    meldungsname(m_utc, QStringLiteral("UTC"));
    m_utcWahl = new QRadioButton(QStringLiteral("&UTC ±"), this);
    beschriftungErsetzen(m_utc, m_utcWahl);
    // The two radio buttons form an exclusive pair, and UTC plus offset is the default.
    auto* anzeige = new QButtonGroup(this);
    anzeige->addButton(m_zonenzeit);
    anzeige->addButton(m_utcWahl);
    m_utcWahl->setChecked(true);

    m_seiten = new QStackedWidget(ergebnisrahmen());
    m_seiten->addWidget(sonnenseite());
    m_seiten->addWidget(mondseite());
    m_seiten->addWidget(planetenseite());
    // The stack goes into row 0 across both columns, but only when the frame's layout is a
    // QGridLayout.
    if (auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout())) gitter->addWidget(m_seiten, 0, 0, 1, 2);
    // One title per body: 0 Sun, 1 Moon, 2 planets. titelSetzen replaces them after a computation.
    m_titel = {QStringLiteral(" Auf- und Untergangszeiten Sonne "), QStringLiteral(" Auf- und Untergangszeiten Mond "),
               QStringLiteral(" Auf- und Untergangszeiten Planeten ")};
    ergebnisrahmen()->setTitle(m_titel[0]);

    for (Maskenfeld* m : m_msk) connect(m, &QLineEdit::textChanged, this, &frmSonnenaufgang::anzeigeZuruecksetzen);
    connect(m_utc, &QLineEdit::textChanged, this, &frmSonnenaufgang::anzeigeZuruecksetzen);
    for (Hemisphaere* h : {m_vzPhi, m_vzLambda})
        connect(h, &Hemisphaere::umgeschaltet, this, &frmSonnenaufgang::anzeigeZuruecksetzen);
    for (QRadioButton* r : {m_zonenzeit, m_utcWahl})
        connect(r, &QRadioButton::clicked, this, &frmSonnenaufgang::anzeigeZuruecksetzen);
    // A chosen waypoint may hold the very texts already in the boxes; the position is new all the same.
    connect(m_wegpunkt, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means no waypoint is chosen, and it leaves the results alone.
        if (i >= 0) anzeigeZuruecksetzen();
    });
}

QLabel* frmSonnenaufgang::wert()
{
    // Each value label is centred, selectable with the mouse and wide enough for "00. 00:00" plus
    // 12 pixels.
    auto* l = new QLabel(LEER);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00. 00:00")) + 12);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QWidget* frmSonnenaufgang::sonnenseite()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    g->addWidget(Kopf(QStringLiteral("Beginn"), seite), 0, 1);
    g->addWidget(Kopf(QStringLiteral("Ende"), seite), 0, 3);
    const QString daemmerung[3] = {QStringLiteral("astronomische Dämmerung"), QStringLiteral("nautische Dämmerung"),
                                   QStringLiteral("bürgerliche Dämmerung")};
    // All five rise and set labels are created first and placed afterwards. Slots 4, 3 and 2 go to
    // rows 1 to 3 as astronomical, nautical and civil twilight, with daemmerung[4 - k] giving 0, 1
    // and 2. Slot 1 (visible) goes to row 6 and slot 0 (true) to row 8, matching the header's
    // numbering.
    for (int k = 4; k >= 0; --k) {
        m_sa[static_cast<std::size_t>(k)] = wert();
        m_su[static_cast<std::size_t>(k)] = wert();
    }
    int zeile = 1;
    for (int k = 4; k >= 2; --k, ++zeile) {
        g->addWidget(new QLabel(daemmerung[4 - k], seite), zeile, 0);
        g->addWidget(m_sa[static_cast<std::size_t>(k)], zeile, 1);
        g->addWidget(m_su[static_cast<std::size_t>(k)], zeile, 3);
    }
    // After a rule, the column headers change from Beginn and Ende to Aufgang, Kulmination and
    // Untergang.
    g->addWidget(Linie(seite), zeile++, 0, 1, 4);
    g->addWidget(Kopf(QStringLiteral("Aufgang"), seite), zeile, 1);
    g->addWidget(Kopf(QStringLiteral("Kulmination"), seite), zeile, 2);
    g->addWidget(Kopf(QStringLiteral("Untergang"), seite), zeile, 3);
    ++zeile;
    g->addWidget(new QLabel(QStringLiteral("sichtbarer"), seite), zeile, 0);
    g->addWidget(m_sa[1], zeile, 1);
    g->addWidget(m_su[1], zeile, 3);
    m_kulm = wert();
    QFont fett = m_kulm->font();
    fett.setBold(true);
    m_kulm->setFont(fett);
    // The culmination gets row 7 between the visible and true rows, in the middle column and in
    // bold.
    g->addWidget(m_kulm, ++zeile, 2);
    ++zeile;
    g->addWidget(new QLabel(QStringLiteral("wahrer"), seite), zeile, 0);
    g->addWidget(m_sa[0], zeile, 1);
    g->addWidget(m_su[0], zeile, 3);
    g->setColumnStretch(0, 1);
    return seite;
}

QWidget* frmSonnenaufgang::mondseite()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    m_ma = wert();
    m_mu = wert();
    // Both Moon labels take the width of TEXT_MOND_IMMER_SICHTBAR plus 12 pixels, so that text
    // fits in either.
    m_ma->setMinimumWidth(m_ma->fontMetrics().horizontalAdvance(QString::fromUtf8(TEXT_MOND_IMMER_SICHTBAR)) + 12);
    m_mu->setMinimumWidth(m_ma->minimumWidth());
    g->addWidget(new QLabel(QStringLiteral("Mondaufgang"), seite), 0, 0);
    g->addWidget(m_ma, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Monduntergang"), seite), 1, 0);
    g->addWidget(m_mu, 1, 1);
    g->setColumnStretch(0, 1);
    g->setRowStretch(2, 1);
    return seite;
}

QWidget* frmSonnenaufgang::planetenseite()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(12);
    g->addWidget(Kopf(QStringLiteral("Aufgang"), seite), 0, 1);
    g->addWidget(Kopf(QStringLiteral("Kulmination"), seite), 0, 2);
    g->addWidget(Kopf(QStringLiteral("Untergang"), seite), 0, 3);
    // One row per name. m_pa, m_pk and m_pu have four slots, so PLANETEN_NAMEN must not hold more
    // than four names.
    for (std::size_t p = 0; p < PLANETEN_NAMEN.size(); ++p) {
        const int zeile = int(p) + 1;
        g->addWidget(new QLabel(QString::fromUtf8(PLANETEN_NAMEN[p]), seite), zeile, 0);
        m_pa[p] = wert();
        m_pk[p] = wert();
        m_pu[p] = wert();
        g->addWidget(m_pa[p], zeile, 1);
        g->addWidget(m_pk[p], zeile, 2);
        g->addWidget(m_pu[p], zeile, 3);
    }
    g->setColumnStretch(0, 1);
    // A stretch row after the last planet keeps the rows at the top of the page.
    g->setRowStretch(int(PLANETEN_NAMEN.size()) + 1, 1);
    return seite;
}

void frmSonnenaufgang::laden()
{
    wegpunkteLesen(m_wegpunkt);
}

int frmSonnenaufgang::sichtbarerKoerper() const
{
    // The visible page's index doubles as the body: 0 Sun, 1 Moon, 2 planets.
    return m_seiten->currentIndex();
}

void frmSonnenaufgang::koerperZeigen(int koerper)
{
    // koerper must be 0 to 2. Button, page and title are switched together, and the focus returns
    // to the date box.
    m_auswahl[static_cast<std::size_t>(koerper)]->setChecked(true);
    m_seiten->setCurrentIndex(koerper);
    ergebnisrahmen()->setTitle(m_titel[static_cast<std::size_t>(koerper)]);
    m_msk[0]->setFocus();
}

void frmSonnenaufgang::titelSetzen(int koerper, const QString& titel)
{
    // The title is stored for its body, but the frame shows it only while that body is visible;
    // otherwise koerperZeigen shows it later.
    m_titel[static_cast<std::size_t>(koerper)] = titel;
    if (sichtbarerKoerper() == koerper) ergebnisrahmen()->setTitle(titel);
}

void frmSonnenaufgang::anzeigeZuruecksetzen()
{
    // Only the visible page is reset. The other pages keep their last values, and protokollZeilen
    // still reads them. Any index other than 0 or 1 is treated as the planets.
    switch (sichtbarerKoerper()) {
    case 0:
        for (std::size_t k = 0; k < m_sa.size(); ++k) {
            m_sa[k]->setText(LEER);
            m_su[k]->setText(LEER);
        }
        m_kulm->setText(LEER);
        break;
    case 1:
        m_ma->setText(LEER);
        m_mu->setText(LEER);
        break;
    default:
        for (std::size_t p = 0; p < m_pa.size(); ++p) {
            m_pa[p]->setText(LEER);
            m_pk[p]->setText(LEER);
            m_pu[p]->setText(LEER);
        }
    }
}

bool frmSonnenaufgang::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Entering the offset box selects "UTC ±" and clears the results, since the typed offset
    // counts only under that choice. setChecked does not emit clicked, so the reset has to be
    // called here.
    if (objekt == m_utc && ereignis->type() == QEvent::FocusIn && !m_utcWahl->isChecked()) {
        m_utcWahl->setChecked(true);
        anzeigeZuruecksetzen();
    }
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

void frmSonnenaufgang::berechnen()
{
    const QDate d = QDate::fromString(m_msk[0]->anzeige(), DATUMSFORM);
    if (!d.isValid()) eingabefehler(m_msk[0]);
    // Message 7 is shown when Almanach_Jahresmeldung_faellig reports it for the date's year.
    if (Almanach_Jahresmeldung_faellig(d.year())) Fehlermeldung(7, {}, this);

    AufUntergangOrt ort;
    ort.jahr = d.year();
    ort.monat = d.month();
    ort.tag = d.day();
    // Latitude and longitude are read with their hemisphere letters and checked against the
    // AUFUNTERGANG_GRENZE limits.
    ort.phi = winkelLesen(m_msk[1], m_vzPhi->buchstabe(), AUFUNTERGANG_GRENZE_BREITE);
    ort.lambda = winkelLesen(m_msk[2], m_vzLambda->buchstabe(), AUFUNTERGANG_GRENZE_LAENGE);
    // ort.u first gets the zone-time offset for the longitude. With "UTC ±" chosen,
    // Anzeigeversatz_lesen overwrites it from the offset box, and a text it rejects is reported on
    // that box. Under zone time the offset box is not read at all.
    ort.u = Zonenzeit_Versatz(ort.lambda);
    if (m_utcWahl->isChecked() && !Anzeigeversatz_lesen(U8(m_utc->text()), ort.u)) eingabefehler(m_utc);

    // Only the visible body is computed; the other pages are left untouched.
    switch (sichtbarerKoerper()) {
    case 0: {
        const SonnenErgebnis r = Sonne_berechnen(ort);
        for (std::size_t k = 0; k < m_sa.size(); ++k) {
            m_sa[k]->setText(Text(r.lblSA[k]));
            m_su[k]->setText(Text(r.lblSU[k]));
        }
        m_kulm->setText(Text(r.lblKulm));
        titelSetzen(0, Text(r.titel));
        break;
    }
    case 1: {
        const MondErgebnis r = Mond_berechnen(ort);
        m_ma->setText(Text(r.lblMA));
        m_mu->setText(Text(r.lblMU));
        titelSetzen(1, Text(r.titel));
        break;
    }
    default: {
        const PlanetenErgebnis r = Planeten_berechnen(ort);
        // As many planet rows are filled as r.zeilen holds.
        for (std::size_t p = 0; p < r.zeilen.size(); ++p) {
            m_pa[p]->setText(Text(r.zeilen[p].lblPA));
            m_pk[p]->setText(Text(r.zeilen[p].lblPK));
            m_pu[p]->setText(Text(r.zeilen[p].lblPU));
        }
        // The planets' title is optional, and without it the previous title stays.
        if (r.titel) titelSetzen(2, Text(*r.titel));
    }
    }
}

QString frmSonnenaufgang::protokollTitel() const
{
    return QString::fromUtf8(AUFUNTERGANG_PROTOKOLLTITEL);
}

// The record is written whatever the labels show, "---" included.
bool frmSonnenaufgang::protokollBereit() const
{
    return true;
}

QStringList frmSonnenaufgang::protokollZeilen() const
{
    // The record takes the labels of all three pages whatever body is visible. The body kind and
    // title come from the visible page.
    AufUntergangTexte t;
    t.datum = U8(m_msk[0]->anzeige());
    t.breite = U8(m_msk[1]->anzeige());
    t.laenge = U8(m_msk[2]->anzeige());
    const int k = sichtbarerKoerper();
    t.koerper = k == 0 ? AufUntergangKoerper::Sonne : k == 1 ? AufUntergangKoerper::Mond : AufUntergangKoerper::Planeten;
    t.titel = U8(m_titel[static_cast<std::size_t>(k)]);
    for (std::size_t i = 0; i < m_sa.size(); ++i) {
        t.lblSA[i] = U8(m_sa[i]->text());
        t.lblSU[i] = U8(m_su[i]->text());
    }
    t.lblKulm = U8(m_kulm->text());
    t.lblMA = U8(m_ma->text());
    t.lblMU = U8(m_mu->text());
    for (std::size_t p = 0; p < m_pa.size(); ++p) {
        t.lblPA[p] = U8(m_pa[p]->text());
        t.lblPK[p] = U8(m_pk[p]->text());
        t.lblPU[p] = U8(m_pu[p]->text());
    }
    return Zeilen(AufUntergang_Protokoll(t));
}

}  // namespace pelagrix

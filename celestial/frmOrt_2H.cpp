#include "celestial/frmOrt_2H.h"

#include "core/Alswegpunkt.h"
#include "core/modAlmanachvermerk.h"
#include "core/Nebenplatz.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmVersegelung.h"
#include "celestial/modBVGrafik.h"
#include "celestial/modFixguete.h"
#include "celestial/modStandlinienDatei.h"
#include "core/Abbruch.h"
#include "core/Dialogdienst.h"
#include "core/Einheitklick.h"
#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/Rechnerfenster.h"
#include "core/Symbole.h"
#include "core/Textdatei.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace pelagrix {

namespace {

const QString KEIN_ERGEBNIS = QStringLiteral("---");
const char* const LINIE = "pelagrixOrtLinie";

// The small light-blue arrow of the copy fields.
QPixmap Kopierpfeil()
{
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

QLabel* Ergebniswert(QWidget* eltern, bool fett)
{
    auto* l = new QLabel(KEIN_ERGEBNIS, eltern);
    QFont f = l->font();
    f.setBold(fett);
    l->setFont(f);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(QFontMetrics(f).horizontalAdvance(QStringLiteral("000°00,0'WW")));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QLabel* Fett(QLabel* l)
{
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QString Statustext(int n)
{
    switch (n) {
    case 2: return QStringLiteral("Ort aus 2 Höhen");
    case 3: return QStringLiteral("Ort aus 3 Höhen");
    default: return QStringLiteral("Standlinie berechnen");
    }
}

}  // namespace

frmOrt_2H::frmOrt_2H(Hauptfensterdienste& dienste, QWidget* eltern)
    : Werkzeugfenster(dienste, QStringLiteral("frmOrt_2H"), eltern)
{
    auto* haupt = new QHBoxLayout(this);
    haupt->setContentsMargins(10, 10, 10, 10);
    haupt->setSpacing(12);
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    knoepfeAnlegen();

    auto* rechts = new QGridLayout;
    rechts->setHorizontalSpacing(8);
    rechts->setVerticalSpacing(8);
    haupt->addLayout(rechts);
    for (int i = 0; i < 3; ++i) {
        linieAnlegen(i);
        rechts->addWidget(m_linie[i].eingabeRahmen, 0, i, Qt::AlignTop);
        rechts->addWidget(m_linie[i].ergebnisRahmen, 1, i);
    }
    positionAnlegen();
    rechts->addWidget(m_positionRahmen, 2, 0, 1, 3);
    rechts->addWidget(m_platzhalter, 2, 0, 1, 1);

    // Every row of the three input frames has the height of the tallest box, so that the lines
    // stand side by side row by row.
    int zeilenhoehe = 0;
    for (QWidget* w : {static_cast<QWidget*>(m_linie[0].gestirn), m_linie[0].datum->parentWidget(),
                       static_cast<QWidget*>(m_linie[0].rechne)})
        zeilenhoehe = std::max(zeilenhoehe, w->sizeHint().height());
    for (const Linie& l : m_linie)
        if (auto* g = qobject_cast<QGridLayout*>(l.eingabeRahmen->layout()))
            for (int z = 0; z < g->rowCount(); ++z) g->setRowMinimumHeight(z, zeilenhoehe);

    // The Tab order runs down each line, then to its buttons.
    QWidget* vorher = nullptr;
    for (const Linie& l : m_linie)
        for (QWidget* w : std::initializer_list<QWidget*>{l.datum, l.breite, l.laenge, l.versegelung, l.uhrzeit,
                                                          l.gestirn, l.sextant, l.augeshoehe, l.index, l.rechne}) {
            if (vorher) setTabOrder(vorher, w);
            vorher = w;
        }

    Standardknopf_setzen(0);
    Standlinien_zeigen(1);
}

void frmOrt_2H::knoepfeAnlegen()
{
    auto* spalte = new QVBoxLayout;
    spalte->setSpacing(6);
    auto knopf = [&](const QString& text, const QString& tipp) {
        auto* b = Befehlsknopf(text, this, tipp);
        spalte->addWidget(b);
        return b;
    };
    m_weiter = knopf(QStringLiteral("->"), QStringLiteral("Standlinie hinzufügen"));
    m_zurueck = knopf(QStringLiteral("<-"), QStringLiteral("Standlinie entfernen"));
    spalte->addSpacing(8);
    m_position2 = knopf(QStringLiteral("Ort aus &2 H"), QStringLiteral("Berechnet Position und BV aus 2 Höhen"));
    m_position3 = knopf(QStringLiteral("Ort aus &3 H"), QStringLiteral("Berechnet Position und BV aus 3 Höhen"));
    m_grafik = knopf(QStringLiteral("&Grafik"), QStringLiteral("Grafik der berechneten Position anzeigen"));
    spalte->addStretch(1);
    auto* hilfe = Hilfeknopf(this);
    spalte->addWidget(hilfe, 0, Qt::AlignHCenter);
    m_protokoll = knopf(QStringLiteral("&Protokoll"), QStringLiteral("Protokolleintrag erzeugen"));
    m_loeschen = knopf(QStringLiteral("&Löschen"), QStringLiteral("Löscht alle Eingaben"));
    m_schliessen = knopf(QStringLiteral("&Schließen"), {});
    m_zurueck->setEnabled(false);
    m_grafik->setEnabled(false);
    static_cast<QHBoxLayout*>(layout())->addLayout(spalte);

    connect(m_weiter, &QPushButton::clicked, this, &frmOrt_2H::cmdWeiter_Click);
    connect(m_zurueck, &QPushButton::clicked, this, &frmOrt_2H::cmdZurueck_Click);
    connect(m_position2, &QPushButton::clicked, this, &frmOrt_2H::cmdPosition2_Click);
    connect(m_position3, &QPushButton::clicked, this, &frmOrt_2H::cmdPosition3_Click);
    connect(m_grafik, &QPushButton::clicked, this, &frmOrt_2H::cmdGrafik_Click);
    connect(m_protokoll, &QPushButton::clicked, this, &frmOrt_2H::cmdProtokoll_Click);
    connect(m_loeschen, &QPushButton::clicked, this, &frmOrt_2H::cmdLoeschen_Click);
    connect(m_schliessen, &QPushButton::clicked, this, [this] {
        if (rahmen()) rahmen()->close();
        else close();
    });
    connect(hilfe, &QToolButton::clicked, this, [this] { Hilfe_zeigen(hilfethema()); });
}

void frmOrt_2H::linieAnlegen(int i)
{
    Linie& l = m_linie[std::size_t(i)];
    const bool erste = i == 0;
    l.eingabeRahmen = new QGroupBox(QStringLiteral(" %1. Standlinie ").arg(i + 1), this);
    auto* g = new QGridLayout(l.eingabeRahmen);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Line 1: caption, sign, box, letter, "&V"; lines 2 and 3: copy arrow, box, letter, "&V".
    const int box = erste ? 2 : 1;

    auto breite = [](QLineEdit* f, int zeichen) {
        f->setFixedWidth(f->fontMetrics().horizontalAdvance(QString(zeichen, '0')) + 8);
    };
    l.datum = new Maskenfeld(feld::Datum);
    l.uhrzeit = new Maskenfeld(feld::Uhrzeit_s);
    l.breite = new Maskenfeld(feld::Breite);
    l.laenge = new Maskenfeld(feld::Laenge);
    l.sextant = new Maskenfeld(feld::Breite);
    for (Maskenfeld* f : {l.datum, l.uhrzeit, l.breite, l.laenge, l.sextant}) breite(f, 11);
    l.augeshoehe = new Zahlenfeld(feld::Hoehe_vz);
    l.index = new Zahlenfeld(feld::Hoehe_vz);
    for (Zahlenfeld* f : {l.augeshoehe, l.index}) breite(f, 8);
    l.vzPhi = new Hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), l.eingabeRahmen);
    l.vzLambda = new Hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"), l.eingabeRahmen);
    l.gestirn = new QComboBox(l.eingabeRahmen);
    // Compact in the window; the drop-down is widened to the longest name.
    l.gestirn->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    l.gestirn->setMinimumContentsLength(15);
    l.gestirn->setMaxVisibleItems(20);
    l.versegelung = new QPushButton(QStringLiteral("&V"), l.eingabeRahmen);
    l.versegelung->setToolTip(QStringLiteral("Versegelung: Koppelort mit Kurs und Distanz versetzen"));
    l.versegelung->setFixedWidth(l.versegelung->fontMetrics().horizontalAdvance(QStringLiteral("VV")) + 16);
    l.rechne = new QPushButton(QStringLiteral("Rechne"), l.eingabeRahmen);
    l.rechne->setToolTip(QStringLiteral("Standlinie berechnen"));

    auto zeile = [&](int z, const QString& text, const QString& zeichen, QLineEdit* feld, const QString& einheit) {
        if (erste && !text.isEmpty()) {
            auto* c = new QLabel(text, l.eingabeRahmen);
            c->setBuddy(feld);
            g->addWidget(c, z, 0);
        }
        if (erste && !zeichen.isEmpty()) g->addWidget(new QLabel(zeichen, l.eingabeRahmen), z, 1);
        g->addWidget(Eingaberahmen(feld, einheit, l.eingabeRahmen), z, box);
        feldAnmelden(feld, i);
    };
    zeile(0, QStringLiteral("Datum"), {}, l.datum, {});
    zeile(1, QStringLiteral("Koppelort"), QStringLiteral("φ"), l.breite, {});
    g->addWidget(l.vzPhi, 1, box + 1);
    zeile(2, {}, QStringLiteral("λ"), l.laenge, {});
    g->addWidget(l.vzLambda, 2, box + 1);
    g->addWidget(l.versegelung, 2, box + 2);
    zeile(3, QStringLiteral("Uhrzeit [UT1]"), {}, l.uhrzeit, {});
    if (erste) {
        auto* c = new QLabel(QStringLiteral("Gestirn:"), l.eingabeRahmen);
        c->setBuddy(l.gestirn);
        g->addWidget(c, 4, 0);
    }
    g->addWidget(l.gestirn, 4, box, 1, 3);
    feldAnmelden(l.gestirn, i);
    zeile(5, QStringLiteral("Sextantenablesung"), {}, l.sextant, {});
    zeile(6, QStringLiteral("Augeshöhe"), {}, l.augeshoehe, QStringLiteral("m"));
    zeile(7, QStringLiteral("Indexberichtigung"), {}, l.index, QStringLiteral("'"));
    g->addWidget(l.rechne, 8, box, 1, 3);
    g->setColumnStretch(box + 3, 1);

    if (!erste) {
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
        g->addWidget(l.pfeil[0], 0, 0, Qt::AlignCenter);
        g->addWidget(l.pfeil[1], 1, 0, 2, 1, Qt::AlignCenter);
        g->addWidget(l.pfeil[2], 6, 0, 2, 1, Qt::AlignCenter);
    }

    // Results: line 1 with the captions, lines 2 and 3 with the signs only.
    l.ergebnisRahmen = new QGroupBox(erste ? QStringLiteral(" Ergebnisse: ") : QString(), this);
    auto* e = new QGridLayout(l.ergebnisRahmen);
    e->setHorizontalSpacing(8);
    e->setVerticalSpacing(4);
    const QStringList beschriftungen = {QStringLiteral("Deklination"),      QStringLiteral("Grw. Stundenwinkel"),
                                        QStringLiteral("Ortsstundenwinkel"), QStringLiteral("beobachtete Höhe"),
                                        QStringLiteral("berechnete Höhe"),   QStringLiteral("Delta Höhe"),
                                        QStringLiteral("Azimut")};
    const QStringList zeichen = {QStringLiteral("δ"),  QStringLiteral("Grt"), QStringLiteral("t"), QStringLiteral("hb"),
                                 QStringLiteral("hr"), QStringLiteral("Δh"),  QStringLiteral("Az")};
    for (int z = 0; z < 7; ++z) {
        const bool fett = z >= 5;
        if (erste) {
            auto* c = new QLabel(beschriftungen[z], l.ergebnisRahmen);
            e->addWidget(fett ? Fett(c) : c, z, 0);
        }
        auto* s = new QLabel(zeichen[z], l.ergebnisRahmen);
        e->addWidget(fett ? Fett(s) : s, z, 1);
        l.ergebnis[std::size_t(z)] = Ergebniswert(l.ergebnisRahmen, fett);
        e->addWidget(l.ergebnis[std::size_t(z)], z, 2);
    }
    e->setColumnStretch(2, 1);

    // A plot of the old body would show a fix that no longer holds: it closes with the change.
    connect(l.gestirn, &QComboBox::currentIndexChanged, this, [this, i] {
        Standardknopf_setzen(i);
        geaendert(i, true);
    });
    for (Hemisphaere* h : {l.vzPhi, l.vzLambda})
        connect(h, &Hemisphaere::umgeschaltet, this, [this, i] {
            Standardknopf_setzen(i);
            geaendert(i, true);
        });
    for (QLineEdit* f : std::initializer_list<QLineEdit*>{l.datum, l.uhrzeit, l.breite, l.laenge, l.sextant,
                                                          l.augeshoehe, l.index})
        connect(f, &QLineEdit::textChanged, this, [this, i] { geaendert(i, true); });
    connect(l.rechne, &QPushButton::clicked, this, [this, i] { cmdBerechnen_Click(i + 1); });
    connect(l.versegelung, &QPushButton::clicked, this, [this, i] { cmdVersegelung_Click(i); });
}

void frmOrt_2H::positionAnlegen()
{
    m_positionRahmen = new QGroupBox(QStringLiteral(" Position: "), this);
    auto* g = new QGridLayout(m_positionRahmen);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(4);
    m_label19 = new QLabel(Text(BV_BESCHRIFTUNG), m_positionRahmen);
    m_label19->setMinimumWidth(m_label19->fontMetrics().horizontalAdvance(QStringLiteral("BV vom Ok der 3. Standlinie")));
    const QList<QPair<QLabel*, QString>> zeilen = {{new QLabel(QStringLiteral("Breite"), m_positionRahmen), "φ"},
                                                  {new QLabel(QStringLiteral("Länge"), m_positionRahmen), "λ"},
                                                  {m_label19, QString()}};
    for (int z = 0; z < 3; ++z) {
        g->addWidget(zeilen[z].first, z, 0);
        if (!zeilen[z].second.isEmpty()) g->addWidget(new QLabel(zeilen[z].second, m_positionRahmen), z, 1);
        m_position[std::size_t(z)] = Ergebniswert(m_positionRahmen, true);
        m_position[std::size_t(z)]->setMinimumWidth(
            m_position[std::size_t(z)]->fontMetrics().horizontalAdvance(QStringLiteral("000,0 sm, 000,0°")) + 6);
        g->addWidget(m_position[std::size_t(z)], z, 2);
    }
    g->setColumnStretch(3, 1);
    Als_Wegpunkt_anbieten(m_positionRahmen, m_position[0], m_position[1]);
    // While one line is shown, an empty frame of the same height keeps the window's shape.
    m_platzhalter = new QFrame(this);
    m_platzhalter->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_platzhalter->setFixedHeight(m_positionRahmen->sizeHint().height());
}

void frmOrt_2H::feldAnmelden(QWidget* feld, int linie)
{
    feld->setProperty(LINIE, linie);
    feld->installEventFilter(this);
}

void frmOrt_2H::laden()
{
    const auto& liste = Gestirnliste();
    for (Linie& l : m_linie) {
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

void frmOrt_2H::geschlossen()
{
    grafikSchliessen();
    dienste().Dateimenue_setzen(QString(), false, false, false);
}

void frmOrt_2H::aktiviert()
{
    dienste().Dateimenue_setzen(QStringLiteral("Ort"), true, false, true);
    dienste().Statustext_setzen(statuszeile());
    // A click into the window keeps the focus where the click put it.
    const QWidget* fokus = QApplication::focusWidget();
    if (QApplication::mouseButtons() != Qt::NoButton && fokus && isAncestorOf(fokus)) return;
    fokusSetzen();
}

void frmOrt_2H::deaktiviert()
{
    dienste().Dateimenue_setzen(QString(), false, false, false);
}

void frmOrt_2H::fokusSetzen()
{
    m_linie[std::size_t(m_n - 1)].datum->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------- showing lines, change rules

void frmOrt_2H::Standlinien_zeigen(int n)
{
    m_n = std::clamp(n, 1, 3);
    for (int i = 1; i < 3; ++i) {
        const bool sichtbar = i < m_n;
        Linie& l = m_linie[std::size_t(i)];
        l.eingabeRahmen->setEnabled(sichtbar);
        l.eingabeRahmen->setVisible(sichtbar);
        l.ergebnisRahmen->setVisible(sichtbar);
    }
    m_positionRahmen->setVisible(m_n >= 2);
    m_platzhalter->setVisible(m_n == 1);
    m_weiter->setEnabled(m_n < 3);
    m_zurueck->setEnabled(m_n > 1);
    m_position2->setEnabled(m_n >= 2);
    m_position3->setEnabled(m_n == 3);
    if (m_standard >= m_n) Standardknopf_setzen(m_n - 1);
    fensterAnpassen();
    if (rahmen()) {
        if (rahmen() == rahmen()->mdiArea()->activeSubWindow()) dienste().Statustext_setzen(statuszeile());
        fokusSetzen();
    }
}

void frmOrt_2H::fensterAnpassen()
{
    layout()->activate();
    adjustSize();
    if (rahmen()) {
        rahmen()->setMinimumSize(0, 0);
        rahmen()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        rahmen()->adjustSize();
        rahmen()->setFixedSize(rahmen()->sizeHint());
    }
}

void frmOrt_2H::Standardknopf_setzen(int linie)
{
    m_standard = linie;
    for (int i = 0; i < 3; ++i) m_linie[std::size_t(i)].rechne->setDefault(i == linie);
}

void frmOrt_2H::grafikPlatzieren()
{
    QMdiSubWindow* plot = m_grafikfenster ? m_grafikfenster->rahmen() : nullptr;
    QWidget* bereich = rahmen() ? rahmen()->parentWidget() : nullptr;
    if (!plot || !bereich || plot->parentWidget() != bereich) return;
    // The fix must stay readable beside its plot: the plot goes next to this window, and where
    // the area is too small for that, at least off the position frame.
    const QRect schutz(m_positionRahmen->mapTo(bereich, QPoint(0, 0)), m_positionRahmen->size());
    plot->setGeometry(Platz_daneben(rahmen()->geometry(), m_positionRahmen->isVisible() ? schutz : QRect(),
                                    plot->size(), plot->minimumSize(), bereich->rect()));
}

void frmOrt_2H::grafikSchliessen()
{
    if (m_grafikfenster && m_grafikfenster->rahmen()) m_grafikfenster->rahmen()->close();
}

void frmOrt_2H::positionZuruecksetzen()
{
    for (QLabel* l : m_position) l->setText(KEIN_ERGEBNIS);
    m_label19->setText(Text(BV_BESCHRIFTUNG));
    m_grafik->setEnabled(false);
    m_fix = OrtErgebnis{};
    warnungSetzen(QString());
}

QString frmOrt_2H::statuszeile() const
{
    return m_warnung.isEmpty() ? Almanachvermerk(Statustext(m_n), abschnitt()) : m_warnung;
}

void frmOrt_2H::warnungSetzen(const QString& warnung)
{
    if (warnung == m_warnung) return;
    m_warnung = warnung;
    if (rahmen() && rahmen() == rahmen()->mdiArea()->activeSubWindow()) dienste().Statustext_setzen(statuszeile());
}

void frmOrt_2H::linieZuruecksetzen(int linie)
{
    for (QLabel* l : m_linie[std::size_t(linie)].ergebnis) l->setText(KEIN_ERGEBNIS);
}

void frmOrt_2H::geaendert(int linie, bool schliessen)
{
    if (schliessen) grafikSchliessen();
    positionZuruecksetzen();
    linieZuruecksetzen(linie);
}

void frmOrt_2H::cmdWeiter_Click()
{
    grafikSchliessen();
    positionZuruecksetzen();
    if (m_n < 3) Standlinien_zeigen(m_n + 1);
}

void frmOrt_2H::cmdZurueck_Click()
{
    grafikSchliessen();
    positionZuruecksetzen();
    if (m_n > 1) Standlinien_zeigen(m_n - 1);
}

// ---------------------------------------------------------------- one line

StandlinienEingaben frmOrt_2H::eingaben(int linie) const
{
    const Linie& l = m_linie[std::size_t(linie)];
    StandlinienEingaben e;
    e.gestirn = l.gestirn->currentIndex();
    e.datum = U8(l.datum->anzeige());
    e.uhrzeit = U8(l.uhrzeit->anzeige());
    e.breite = U8(l.breite->anzeige());
    e.breiteVz = U8(l.vzPhi->buchstabe());
    e.laenge = U8(l.laenge->anzeige());
    e.laengeVz = U8(l.vzLambda->buchstabe());
    e.sextant = U8(l.sextant->anzeige());
    e.augeshoehe = U8(l.augeshoehe->text());
    e.index = U8(l.index->text());
    return e;
}

void frmOrt_2H::eingabenSetzen(int linie, const StandlinienEingaben& e)
{
    Linie& l = m_linie[std::size_t(linie)];
    // Only what differs is written, so that the change rules see the changes the user would see.
    auto maske = [](Maskenfeld* f, const std::string& t) {
        if (f->anzeige() != Text(t)) f->setzen(Text(t));
    };
    auto zahl = [](Zahlenfeld* f, const std::string& t) {
        if (f->text() != Text(t)) f->setText(Text(t));
    };
    auto buchstabe = [&](Hemisphaere* h, const std::string& t) {
        if (h->buchstabe() == Text(t)) return;
        h->setzen(Text(t));
        geaendert(linie, true);
    };
    if (l.gestirn->currentIndex() != e.gestirn) l.gestirn->setCurrentIndex(e.gestirn);
    maske(l.datum, e.datum);
    maske(l.uhrzeit, e.uhrzeit);
    maske(l.breite, e.breite);
    buchstabe(l.vzPhi, e.breiteVz);
    maske(l.laenge, e.laenge);
    buchstabe(l.vzLambda, e.laengeVz);
    maske(l.sextant, e.sextant);
    zahl(l.augeshoehe, e.augeshoehe);
    zahl(l.index, e.index);
}

void frmOrt_2H::cmdBerechnen_Click(int k)
{
    if (k < 1 || k > 3) return;
    const int i = k - 1;
    Fehlerfalle(QStringLiteral(" cmdBerechnen%1_Click").arg(k), [this, i] {
        Standardknopf_setzen(i);
        Linie& l = m_linie[std::size_t(i)];
        const StandlinienErgebnis r = Standlinie_berechnen(eingaben(i), m_arbeitswerte, m_fehlschritt);
        m_arbeitswerte = r.werte;
        m_werte[std::size_t(i)] = Standlinie{r.werte.phi, r.werte.lambda, r.deltaH_Minuten(), r.werte.Az, r.berechnet};

        // The boxes show the values that were used: completed masks, the index correction rewritten.
        eingabenSetzen(i, r.eingaben);

        // A failed step is reported with what the steps before it found already on screen.
        bool gezeigt = false;
        auto zeigen = [&] {
            gezeigt = true;
            if (r.zuruecksetzen) geaendert(i, true);
            if (r.berechnet || r.zuruecksetzen)
                for (std::size_t z = 0; z < 7; ++z) l.ergebnis[z]->setText(Text(r.ergebnisse[z]));
        };
        QWidget* fokus = l.datum;
        for (const Standlinienmeldung& m : r.meldungen) {
            if (m.nummer == 100 && !gezeigt) zeigen();
            Fehlermeldung(m.nummer, Text(m.text), this);
            switch (m.fokus) {
            case Standlinienfeld::Datum: fokus = l.datum; break;
            case Standlinienfeld::Uhrzeit: fokus = l.uhrzeit; break;
            case Standlinienfeld::Breite: fokus = l.breite; break;
            case Standlinienfeld::Laenge: fokus = l.laenge; break;
            case Standlinienfeld::Sextant: fokus = l.sextant; break;
            case Standlinienfeld::Augeshoehe: fokus = l.augeshoehe; break;
            case Standlinienfeld::Index: fokus = l.index; break;
            case Standlinienfeld::Keines: break;
            }
        }
        if (!gezeigt) zeigen();
        fokus->setFocus(Qt::OtherFocusReason);
    }, this);
}

// ---------------------------------------------------------------- the fix and the plot

namespace {

// A line whose reduction failed part-way still shows its hour angle; without an intercept it
// gives no position line.
bool Linie_fertig(const frmOrt_2H::Linie& l)
{
    return l.ergebnis[1]->text() != KEIN_ERGEBNIS && l.ergebnis[5]->text() != KEIN_ERGEBNIS;
}

}  // namespace

void frmOrt_2H::cmdPosition2_Click()
{
    if (!Linie_fertig(m_linie[0]) || !Linie_fertig(m_linie[1])) {
        Fehlermeldung(14, {}, this);
        return;
    }
    Position_berechnen(2);
}

void frmOrt_2H::cmdPosition3_Click()
{
    for (const Linie& l : m_linie)
        if (!Linie_fertig(l)) {
            Fehlermeldung(14, {}, this);
            return;
        }
    Position_berechnen(3);
}

void frmOrt_2H::Position_berechnen(int linien)
{
    if (m_n != linien) Standlinien_zeigen(linien);
    Fehlerfalle(QStringLiteral(" cmdPosition"), [this, linien] {
        std::array<Standlinie, 3> l = m_werte;
        for (std::size_t k = 0; k < 3; ++k) l[k].hatErgebnis = Linie_fertig(m_linie[k]);
        const OrtErgebnis r = pelagrix::Position_berechnen(linien, l);
        // Without a fix, the labels must not go on showing an earlier one beneath a new caption.
        m_label19->setText(Text(r.beschriftung));
        m_position[0]->setText(Text(r.breite));
        m_position[1]->setText(Text(r.laenge));
        m_position[2]->setText(Text(r.bv));
        m_grafik->setEnabled(r.berechnet);
        m_fix = r;
        // A glancing cut gives a fix without a message: the status line says so.
        warnungSetzen(Text(Fix_Guete(r, l).warnung));
        if (r.meldung != 0) Fehlermeldung(r.meldung, Text(r.meldungstext), this);
    }, this);
}

void frmOrt_2H::cmdGrafik_Click()
{
    Fehlerfalle(QStringLiteral(" cmdGrafik_Click"), [this] {
        if (!m_fix.berechnet) return;
        BVZeichnung z = BV_Grafik(m_fix, m_werte);
        BV_Guete(z, m_fix, Fix_Guete(m_fix, m_werte));
        const BVZeichnung details = BV_Details(z, m_fix, m_werte);
        auto* g = qobject_cast<frmBVGrafik*>(dienste().Fenster_oeffnen(QStringLiteral("frmBVGrafik")));
        if (!g) return;
        m_grafikfenster = g;
        g->zeichnen(z);
        g->detailsSetzen(details);
        grafikPlatzieren();
        g->setFocus(Qt::OtherFocusReason);
    }, this);
}

// ---------------------------------------------------------------- running fix, copy arrows, clearing

void frmOrt_2H::cmdVersegelung_Click(int index)
{
    if (index < 0 || index > 2) return;
    Fehlerfalle(QStringLiteral(" cmdVersegelung_Click"), [this, index] {
        const Linie& start = m_linie[0];
        QPointer<frmVersegelung> d = new frmVersegelung(start.breite->anzeige(), start.vzPhi->buchstabe(),
                                                        start.laenge->anzeige(), start.vzLambda->buchstabe(), window());
        Dialogdienst::instanz().modal(d);
        if (!d) return;
        const VersegelungErgebnis r = d->ergebnis();
        delete d;
        if (!r.uebernommen) return;
        StandlinienEingaben e = eingaben(index);
        e.breite = r.breite;
        e.breiteVz = r.breiteVz;
        e.laenge = r.laenge;
        e.laengeVz = r.laengeVz;
        eingabenSetzen(index, e);
        Standardknopf_setzen(index);
        m_linie[std::size_t(index)].breite->setFocus(Qt::OtherFocusReason);
    }, this);
}

void frmOrt_2H::lblDaten_Click(int i)
{
    const int ziel = i / 10 + 1;
    if (ziel < 1 || ziel > 2 || i % 10 > 2) return;
    const Linie& nach = m_linie[std::size_t(ziel)];
    StandlinienEingaben e = eingaben(ziel);
    const StandlinienEingaben q = eingaben(ziel - 1);
    QWidget* fokus = nullptr;
    switch (i % 10) {
    case 0:
        e.datum = q.datum;
        fokus = nach.datum;
        // From line 2 to line 3 the time goes with the date: the sights follow one another.
        if (ziel == 2) {
            e.uhrzeit = q.uhrzeit;
            fokus = nach.uhrzeit;
        }
        break;
    case 1:
        e.breite = q.breite;
        e.breiteVz = q.breiteVz;
        e.laenge = q.laenge;
        e.laengeVz = q.laengeVz;
        fokus = nach.breite;
        break;
    case 2:
        e.augeshoehe = q.augeshoehe;
        e.index = q.index;
        fokus = nach.augeshoehe;
        break;
    }
    eingabenSetzen(ziel, e);
    Standardknopf_setzen(ziel);
    fokus->setFocus(Qt::OtherFocusReason);
}

void frmOrt_2H::cmdLoeschen_Click()
{
    for (int i = 0; i < 3; ++i) {
        StandlinienEingaben e;
        e.gestirn = GESTIRN_KEINES;
        e.datum = LEER_DATUM;
        e.uhrzeit = LEER_UHRZEIT;
        e.breite = LEER_BREITE;
        e.breiteVz = "N";
        e.laenge = LEER_LAENGE;
        e.laengeVz = "W";
        e.sextant = LEER_BREITE;
        eingabenSetzen(i, e);
    }
    Standlinien_zeigen(1);
}

// ---------------------------------------------------------------- protocol

void frmOrt_2H::cmdProtokoll_Click()
{
    Fehlerfalle(QStringLiteral(" cmdProtokoll_Click"), [this] {
        OrtProtokollTexte t;
        t.linien = m_n;
        for (std::size_t k = 0; k < 3; ++k) {
            const Linie& l = m_linie[k];
            const StandlinienEingaben e = eingaben(int(k));
            OrtProtokollLinie& p = t.linie[k];
            p.datum = e.datum;
            p.breite = e.breite;
            p.breiteVz = e.breiteVz;
            p.laenge = e.laenge;
            p.laengeVz = e.laengeVz;
            p.uhrzeit = e.uhrzeit;
            p.gestirn = Gestirntext(e.gestirn);
            p.sextant = e.sextant;
            p.augeshoehe = e.augeshoehe;
            p.index = e.index;
            for (std::size_t z = 0; z < 7; ++z) p.ergebnisse[z] = U8(l.ergebnis[z]->text());
        }
        t.breite = U8(m_position[0]->text());
        t.laenge = U8(m_position[1]->text());
        t.bv = U8(m_position[2]->text());
        const OrtProtokoll satz = Ort_Protokoll(t);
        if (satz.meldung != 0) {
            Fehlermeldung(satz.meldung, {}, this);
            return;
        }
        Protokolldatei datei;
        dienste().Protokoll_vorbereiten(Protokoll_Pfadname());
        if (Protokoll_oeffnen(datei) == PFAD_NICHT_GEFUNDEN) return;
        datei.zeile(QString());
        datei.zeile(QString());
        datei.zeile(Protokoll_Titelzeile(Almanachvermerk(Text(ORT_PROTOKOLLTITEL), abschnitt())));
        datei.zeilen(Zeilen(satz.zeilen));
        datei.schliessen();
        dienste().Editor_laden(Protokollpfad());
    }, this);
}

// ---------------------------------------------------------------- position-line file

void frmOrt_2H::MenuDatei_Click(int eintrag)
{
    cmdDatei_Click(eintrag);
}

void frmOrt_2H::cmdDatei_Click(int eintrag)
{
    if (eintrag != 1 && eintrag != 3) return;
    Fehlerfalle(QStringLiteral(" cmdDatei_Click"), [this, eintrag] {
        Dateiauswahl a;
        a.ordner = Datenordner();
        a.filter = {QStringLiteral("Standlinien (*.o2h)"), QStringLiteral("Alle Dateien (*.*)")};
        a.standardEndung = QStringLiteral("o2h");
        if (eintrag == 1) {
            a.titel = QStringLiteral("Standlinien öffnen");
            const QString pfad = Dialogdienst::instanz().dateiOeffnen(this, a);
            if (!pfad.isEmpty()) Standlinien_lesen(pfad);
        } else {
            a.titel = QStringLiteral("Standlinien speichern unter");
            const QString vorschlag = Text(Standlinien_Dateivorschlag(U8(m_linie[0].datum->anzeige())));
            if (!vorschlag.isEmpty()) a.vorschlag = vorschlag + QStringLiteral(".o2h");
            const QString pfad = Dialogdienst::instanz().dateiSpeichern(this, a);
            if (!pfad.isEmpty()) Standlinien_speichern(pfad);
        }
    }, this);
}

bool frmOrt_2H::Standlinien_lesen(const QString& pfad)
{
    // The reader takes the whole file or nothing, so a damaged file leaves the window as it was.
    StandlinienLesung lesung;
    lesung.meldung = STANDLINIENDATEI_MELDUNG;
    QFile f(pfad);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = f.read(8192);
        if (f.error() == QFileDevice::NoError) lesung = Standlinien_lesen_bytes(bytes.toStdString());
    }
    if (lesung.meldung != 0) {
        Fehlermeldung(lesung.meldung, {}, this);
        return false;
    }
    const int n = int(lesung.datei.linien.size());
    Standlinien_zeigen(n);
    for (int i = 0; i < n; ++i) {
        eingabenSetzen(i, lesung.datei.linien[std::size_t(i)]);
        cmdBerechnen_Click(i + 1);
    }
    Standardknopf_setzen(0);
    m_linie[0].datum->setFocus(Qt::OtherFocusReason);
    const QString titel = Text(Standlinien_Fenstertitel(U8(QFileInfo(pfad).fileName())));
    setWindowTitle(titel);
    if (rahmen()) rahmen()->setWindowTitle(titel);
    return true;
}

bool frmOrt_2H::Standlinien_speichern(const QString& pfad)
{
    Standliniendatei d;
    for (int i = 0; i < m_n; ++i) d.linien.push_back(eingaben(i));
    const StandlinienSpeicherung s = pelagrix::Standlinien_speichern(d);
    QString grund = Text(s.fehler);
    if (s.ok && Textdatei_schreiben(pfad, Cp1252_dekodieren(QByteArray::fromStdString(s.bytes)), &grund)) {
        const QString titel = Text(Standlinien_Fenstertitel(U8(QFileInfo(pfad).fileName())));
        setWindowTitle(titel);
        if (rahmen()) rahmen()->setWindowTitle(titel);
        return true;
    }
    Meldung m;
    m.titel = QStringLiteral("Pelagrix");
    m.text = QStringLiteral("Die Standlinien konnten nicht gespeichert werden. Grund: ") + grund;
    m.symbol = Symbol::Warnung;
    m.knoepfe = Ok;
    Dialogdienst::instanz().meldung(this, m);
    return false;
}

// ---------------------------------------------------------------- keys

bool frmOrt_2H::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QVariant pfeil = objekt->property("pelagrixPfeil");
    if (pfeil.isValid() && ereignis->type() == QEvent::MouseButtonPress) {
        lblDaten_Click(pfeil.toInt());
        return true;
    }
    const QVariant linie = objekt->property(LINIE);
    if (linie.isValid()) {
        if (ereignis->type() == QEvent::FocusIn) Standardknopf_setzen(linie.toInt());
        if (ereignis->type() == QEvent::KeyPress) {
            const int taste = static_cast<QKeyEvent*>(ereignis)->key();
            // Enter must reach "Rechne" also while a masked box is incomplete.
            if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
                m_linie[std::size_t(m_standard)].rechne->click();
                return true;
            }
            if (taste == Qt::Key_Escape) {
                m_schliessen->click();
                return true;
            }
        }
    }
    return Werkzeugfenster::eventFilter(objekt, ereignis);
}

void frmOrt_2H::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        m_linie[std::size_t(m_standard)].rechne->click();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        m_schliessen->click();
        return;
    }
    Werkzeugfenster::keyPressEvent(e);
}

}  // namespace pelagrix

/*
 * The window for position lines and a fix from up to three observations. cmdBerechnen_Click
 * reduces one line with Standlinie_berechnen; it carries the working values from line to line in
 * m_arbeitswerte and keeps each line's position-line data in m_werte. cmdPosition2_Click and
 * cmdPosition3_Click check that the needed lines are finished and then compute the fix. The fix is
 * kept in m_fix for the plot window that cmdGrafik_Click opens and places beside this window.
 * Changing a line resets the fix, and Standlinien_zeigen shows one to three lines and adjusts the
 * buttons, size and focus.
 */
#include "celestial/frmOrt_2H.h"
#include "celestial/frmOrt_2H_Felder.h"
#include "core/modAlmanachvermerk.h"

#include "celestial/frmBVGrafik.h"
#include "celestial/frmVersegelung.h"
#include "celestial/modBVGrafik.h"
#include "celestial/modFixguete.h"
#include "core/Dialogdienst.h"
#include "core/Formatierung.h"
#include "core/Hauptfensterdienste.h"
#include "core/Nebenplatz.h"
#include "core/modFehlerbehandlung.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace pelagrix {

namespace {

// Text of every result label without a value. Linie_fertig and uebungRechnen compare against it,
// so a real result with this text would count as missing.
const QString KEIN_ERGEBNIS = QStringLiteral("---");

// Any count other than 2 or 3 gives the single-line text.
QString Statustext(int n)
{
    switch (n) {
    case 2: return QStringLiteral("Ort aus 2 Höhen");
    case 3: return QStringLiteral("Ort aus 3 Höhen");
    default: return QStringLiteral("Standlinie berechnen");
    }
}

}  // namespace

void frmOrt_2H::geschlossen()
{
    // Closing this window also closes its plot and clears the file-menu entries it set.
    grafikSchliessen();
    dienste().Dateimenue_setzen(QString(), false, false, false);
}

void frmOrt_2H::aktiviert()
{
    dienste().Dateimenue_setzen(QStringLiteral("Ort"), true, false, true);
    dienste().Statustext_setzen(statuszeile());
    // A click into the window keeps the focus where the click put it.
    const QWidget* fokus = QApplication::focusWidget();
    // Focus stays put only when a mouse button is down and the focus is already inside this
    // window. Activation any other way moves it to the date box of the last shown line.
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
    // Without a frame there is nothing to update. The status text is set only when this window is
    // the active subwindow.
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
        // The old size limits are released before the frame is fixed to its new size hint, so the
        // window can shrink as well as grow.
        rahmen()->setMinimumSize(0, 0);
        rahmen()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        rahmen()->adjustSize();
        rahmen()->setFixedSize(rahmen()->sizeHint());
    }
}

void frmOrt_2H::Standardknopf_setzen(int linie)
{
    m_standard = linie;
    standardknopfSetzen(m_linie[std::size_t(linie)].rechne);
}

void frmOrt_2H::grafikPlatzieren()
{
    QMdiSubWindow* plot = m_grafikfenster ? m_grafikfenster->rahmen() : nullptr;
    QWidget* bereich = rahmen() ? rahmen()->parentWidget() : nullptr;
    // Nothing moves unless the plot is open and shares this window's MDI area.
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
    // After this reset, cmdGrafik_Click has nothing to draw until a new fix is computed.
    m_fix = OrtErgebnis{};
    warnungSetzen(QString());
}

QString frmOrt_2H::statuszeile() const
{
    // A set warning replaces the normal status text.
    return m_warnung.isEmpty() ? Almanachvermerk(Statustext(m_n), abschnitt()) : m_warnung;
}

void frmOrt_2H::warnungSetzen(const QString& warnung)
{
    // An unchanged warning leaves the status line alone.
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
    // The caller chooses whether the plot is closed as well.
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

void frmOrt_2H::cmdBerechnen_Click(int k)
{
    // k is the 1-based line number; any value outside 1..3 is ignored.
    if (k < 1 || k > 3) return;
    const int i = k - 1;
    falle(QStringLiteral(" cmdBerechnen%1_Click").arg(k), [this, i] {
        Standardknopf_setzen(i);
        Linie& l = m_linie[std::size_t(i)];
        // m_arbeitswerte goes in and comes back out, so each reduction starts from the working
        // values the previous one left.
        const StandlinienErgebnis r = Standlinie_berechnen(eingaben(i), m_arbeitswerte, m_fehlschritt);
        m_arbeitswerte = r.werte;
        // The fix is computed from these stored values, not from the label texts.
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
            // The results are shown before message 100 appears, so the user sees them while
            // reading it. Otherwise they are shown once, after all the messages.
            if (m.nummer == 100 && !gezeigt) zeigen();
            Fehlermeldung(m.nummer, Text(m.text), this);
            // The last message that names a box decides where the focus goes. If none names one,
            // the focus goes to the line's date box.
            if (QWidget* f = ortlinie::Box(l, m.fokus)) fokus = f;
        }
        if (!gezeigt) zeigen();
        fokus->setFocus(Qt::OtherFocusReason);
    });
}

// ---------------------------------------------------------------- the fix and the plot

namespace {

// A line whose reduction failed part-way still shows its hour angle; without an intercept it
// gives no position line.
bool Linie_fertig(const frmOrt_2H::Linie& l)
{
    // A line counts as finished only if both result 1 and result 5 hold a value.
    return l.ergebnis[1]->text() != KEIN_ERGEBNIS && l.ergebnis[5]->text() != KEIN_ERGEBNIS;
}

}  // namespace

void frmOrt_2H::cmdPosition2_Click()
{
    if (!Linie_fertig(m_linie[0]) || !Linie_fertig(m_linie[1])) {
        // Message 14 is shown and no fix is attempted.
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
    // The view is first set to the number of lines the fix uses, so the shown lines match the fix.
    if (m_n != linien) Standlinien_zeigen(linien);
    falle(QStringLiteral(" cmdPosition"), [this, linien] {
        std::array<Standlinie, 3> l = m_werte;
        // This copy marks lines that lack a result, so they are passed to the fix as having none.
        for (std::size_t k = 0; k < 3; ++k) l[k].hatErgebnis = Linie_fertig(m_linie[k]);
        const OrtErgebnis r = pelagrix::Position_berechnen(linien, l);
        // Without a fix, the labels must not go on showing an earlier one beneath a new caption.
        m_label19->setText(Text(r.beschriftung));
        m_position[0]->setText(Text(r.breite));
        m_position[1]->setText(Text(r.laenge));
        m_position[2]->setText(Text(r.bv));
        // The plot button works only with a computed fix, and the whole result is kept for the
        // plot.
        m_grafik->setEnabled(r.berechnet);
        m_fix = r;
        // A glancing cut gives a fix without a message: the status line says so.
        warnungSetzen(Text(Fix_Guete(r, l).warnung));
        if (r.meldung != 0) Fehlermeldung(r.meldung, Text(r.meldungstext), this);
    });
}

void frmOrt_2H::cmdGrafik_Click()
{
    falle(QStringLiteral(" cmdGrafik_Click"), [this] {
        if (!m_fix.berechnet) return;
        BVZeichnung z = BV_Grafik(m_fix, m_werte);
        BV_Guete(z, m_fix, Fix_Guete(m_fix, m_werte));
        const BVZeichnung details = BV_Details(z, m_fix, m_werte);
        // If the returned window is not a frmBVGrafik, nothing is drawn.
        auto* g = qobject_cast<frmBVGrafik*>(dienste().Fenster_oeffnen(QStringLiteral("frmBVGrafik")));
        if (!g) return;
        m_grafikfenster = g;
        g->zeichnen(z);
        g->detailsSetzen(details);
        // The plot is placed after its content is set, using the size its frame has at that point.
        grafikPlatzieren();
        g->setFocus(Qt::OtherFocusReason);
    });
}

// ---------------------------------------------------------------- protocol

OrtProtokollTexte frmOrt_2H::protokolltexte() const
{
    OrtProtokollTexte t;
    // All three lines are written out, and t.linien says how many of them are shown.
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
    return t;
}

void frmOrt_2H::cmdProtokoll_Click()
{
    falle(QStringLiteral(" cmdProtokoll_Click"), [this] {
        const OrtProtokoll satz = Ort_Protokoll(protokolltexte());
        // A nonzero code from Ort_Protokoll stops the writing and is reported.
        if (satz.meldung != 0) {
            Fehlermeldung(satz.meldung, {}, this);
            return;
        }
        protokollSchreiben(Text(ORT_PROTOKOLLTITEL), Zeilen(satz.zeilen));
    });
}

// ---------------------------------------------------------------- practice

bool frmOrt_2H::uebungRechnen()
{
    // Practice runs the same commands as the buttons, in order: each shown line first, then the
    // fix.
    for (int k = 1; k <= m_n; ++k) cmdBerechnen_Click(k);
    if (m_n == 2) cmdPosition2_Click();
    if (m_n == 3) cmdPosition3_Click();
    for (int i = 0; i < m_n; ++i)
        for (const QLabel* l : m_linie[std::size_t(i)].ergebnis)
            if (l->text() == KEIN_ERGEBNIS) return false;
    // Success needs every result of every shown line and, with two or three lines, a computed fix.
    return m_n < 2 || m_fix.berechnet;
}

QStringList frmOrt_2H::uebungsloesung() const
{
    const OrtProtokoll satz = Ort_Protokoll(protokolltexte());
    // The answer is empty when the protocol cannot be built.
    return satz.meldung != 0 ? QStringList() : Zeilen(satz.zeilen);
}

// ---------------------------------------------------------------- keys

bool frmOrt_2H::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const QVariant pfeil = objekt->property("pelagrixPfeil");
    // Objects marked with pelagrixPfeil act as buttons: a press calls lblDaten_Click with the
    // stored number and goes no further.
    if (pfeil.isValid() && ereignis->type() == QEvent::MouseButtonPress) {
        lblDaten_Click(pfeil.toInt());
        return true;
    }
    const QVariant linie = objekt->property(ortlinie::LINIENFELD);
    // Focus entering a line's box makes that line's Rechne button the default.
    if (linie.isValid() && ereignis->type() == QEvent::FocusIn) Standardknopf_setzen(linie.toInt());
    // Enter presses the "Rechne" of the line last worked in, also while a masked box is incomplete.
    return Formfenster::eventFilter(objekt, ereignis);
}

}  // namespace pelagrix

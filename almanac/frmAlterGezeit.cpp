/*
 * Computes the age of the tide for a date, a time, a display offset to UTC and a spring delay in
 * days and hours. The delay can be typed or filled in from a chosen tidal reference place. The
 * constructor builds the boxes through the Rechnerfenster helpers. laden fills the place list and
 * attaches each place's delay to its entry. Choosing an entry copies its delay into the two delay
 * boxes, and typing in those boxes drops the choice again. berechnen hands the parsed inputs to
 * Alter_der_Gezeit_berechnen and writes its texts into the frame title and four labels, which
 * protokollZeilen reads back for the record.
 */
#include "almanac/frmAlterGezeit.h"

#include "almanac/modAlterGezeit.h"
#include "core/modDateien.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"
#include "core/modFormat.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QTime>

namespace pelagrix {

namespace {
// Dates are both written and parsed with this form, so the date box must hold day.month.year with
// leading zeros.
const QString DATUMSFORM = QStringLiteral("dd.MM.yyyy");
}

frmAlterGezeit::frmAlterGezeit(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmAlterGezeit"), eltern)
{
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    // Date and time start at the current local date and time.
    m_datum->setzen(QDate::currentDate().toString(DATUMSFORM));
    m_uhrzeit = maske(QStringLiteral("Uhrzeit"), feld::Uhrzeit);
    m_uhrzeit->setzen(QTime::currentTime().toString(QStringLiteral("HH:mm")));
    // The offset starts at the zone stored in the settings.
    m_utc = zahl(QStringLiteral("Anzeige in UTC ±"), QStringLiteral("h"), feld::Zeitversatz, Einstellungen().Zeitzone);
    meldungsname(m_utc, QStringLiteral("UTC"));
    trennlinie();

    m_bezugsort = new QComboBox(this);
    m_bezugsort->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_bezugsort->setMinimumContentsLength(16);
    eigeneZeile(QStringLiteral("Bezugsort"), m_bezugsort);
    m_spring[0] = zahl(QStringLiteral("Springverspätung"), QStringLiteral("d"), feld::Springverspaetung);
    // The hours box has an empty row label, so it gets the name "Springverspätung" through
    // meldungsname.
    m_spring[1] = zahl(QString(), QStringLiteral("h"), feld::Springverspaetung);
    meldungsname(m_spring[1], QStringLiteral("Springverspätung"));
    for (Zahlenfeld* f : {m_utc, m_spring[0], m_spring[1]}) f->setAlignment(Qt::AlignRight);

    ergebnisrahmen()->setTitle(QStringLiteral(" Alter der Gezeit "));
    auto* gitter = qobject_cast<QGridLayout*>(ergebnisrahmen()->layout());
    // The sentence label is created with an empty caption. The block below hides that caption and
    // re-adds the label across both columns of its row.
    m_ergebnis[0] = ergebnis(QString());
    // The sentence reads across the whole frame.
    if (gitter) {
        int zeile = 0, spalte = 0, hoehe = 0, breite = 0;
        // Reads the row the label was placed in so it can be put back there with a column span of
        // 2.
        gitter->getItemPosition(gitter->indexOf(m_ergebnis[0]), &zeile, &spalte, &hoehe, &breite);
        if (QLabel* leer = ergebnisbeschriftung(m_ergebnis[0])) leer->hide();
        gitter->removeWidget(m_ergebnis[0]);
        gitter->addWidget(m_ergebnis[0], zeile, 0, 1, 2);
        m_ergebnis[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_ergebnis[1] = ergebnis(QStringLiteral("Beginn"));
    m_ergebnis[2] = ergebnis(QStringLiteral("Mitte"));
    m_ergebnis[3] = ergebnis(QStringLiteral("Ende"));
    // The minimum width fits the longest sentence shown here, the one saying no tidal period can
    // be determined.
    const int breit = m_ergebnis[0]->fontMetrics().horizontalAdvance(
        QStringLiteral("Am 00.00.0000 um 00:00 ist keine Gezeitenperiode bestimmbar"));
    m_ergebnis[0]->setMinimumWidth(breit + 6);

    connect(m_bezugsort, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 means no place is chosen, which is what typing a delay sets. It leaves the
        // delay boxes as they are. Entries whose data holds fewer than two strings are ignored as
        // well.
        if (i < 0) return;
        Fehlerfalle(QStringLiteral(" cboBezugsort_Click"), [&] {
            const QStringList satz = m_bezugsort->itemData(i).toStringList();
            if (satz.size() < 2) return;
            m_spring[0]->setText(satz[0]);
            m_spring[1]->setText(satz[1]);
        }, this);
    });
}

void frmAlterGezeit::laden()
{
    {
        // The blocker keeps the refill and the reset to no choice from reaching the handler.
        // Listeneintrag_waehlen runs after the blocker ends, so the stored place it selects does
        // go through the handler.
        const QSignalBlocker sperre(m_bezugsort);
        m_bezugsort->clear();
        Bezugsorte_lesen(m_bezugsort);
        // Each entry keeps its own record: another window's read rebuilds the shared list.
        const auto& bo = Bezugsortliste();
        // The i-th entry gets the i-th record's days and hours, up to the shorter of the two
        // lists.
        for (int i = 0; i < m_bezugsort->count() && i < bo.size(); ++i)
            m_bezugsort->setItemData(i, QStringList{bo[i].Tage, bo[i].Stunden});
        m_bezugsort->setCurrentIndex(-1);
    }
    Liste_Breite_anpassen(m_bezugsort, this);
    Listeneintrag_waehlen(m_bezugsort, Einstellungen().Bezugsort);
}

bool frmAlterGezeit::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // A delay typed by hand no longer is the chosen place's.
    if (ereignis->type() == QEvent::KeyPress && (objekt == m_spring[0] || objekt == m_spring[1])) {
        const auto* k = static_cast<QKeyEvent*>(ereignis);
        const int t = k->key();
        const bool befehl = t == Qt::Key_Return || t == Qt::Key_Enter || t == Qt::Key_Escape
            || t == Qt::Key_Tab || t == Qt::Key_Backtab;
        if (!befehl && (!k->text().isEmpty() || t == Qt::Key_Delete || t == Qt::Key_Backspace))
            m_bezugsort->setCurrentIndex(-1);
    }
    return Rechnerfenster::eventFilter(objekt, ereignis);
}

QString frmAlterGezeit::rahmentitel() const
{
    return ergebnisrahmen()->title();
}

void frmAlterGezeit::berechnen()
{
    // The date must match DATUMSFORM exactly; otherwise the date box is reported through
    // eingabefehler.
    const QDate d = QDate::fromString(m_datum->anzeige(), DATUMSFORM);
    if (!d.isValid()) eingabefehler(m_datum);
    AlterGezeitEingabe e;
    e.versatzStunden = zahlLesen(m_utc);
    // The completed time text is both parsed into hour and minute and kept as zeitText for the
    // result's wording.
    std::string zeit = U8(m_uhrzeit->vervollstaendigen());
    if (!Gezeit_Uhrzeit_lesen(zeit, e.stunde, e.minute)) eingabefehler(m_uhrzeit);
    e.verspaetungTage = zahlLesen(m_spring[0]);
    e.verspaetungStunden = zahlLesen(m_spring[1]);
    e.jahr = d.year();
    e.monat = d.month();
    e.tag = d.day();
    e.datumText = U8(m_datum->anzeige());
    e.zeitText = zeit;

    const AlterGezeitErgebnis r = Alter_der_Gezeit_berechnen(e);
    // The computed title replaces the frame title, and rahmentitel returns that title for the
    // record.
    ergebnisrahmen()->setTitle(Text(r.titel));
    m_ergebnis[0]->setText(Text(r.lblErgebnis5));
    m_ergebnis[1]->setText(Text(r.lblErgebnis6));
    m_ergebnis[2]->setText(Text(r.lblErgebnis7));
    m_ergebnis[3]->setText(Text(r.lblErgebnis8));
}

QString frmAlterGezeit::protokollTitel() const
{
    return QString::fromUtf8(ALTERGEZEIT_PROTOKOLLTITEL);
}

QStringList frmAlterGezeit::protokollZeilen() const
{
    // The record is built from what the window shows now (place, delay texts, title and the four
    // labels), not from a fresh computation.
    AlterGezeitTexte t;
    t.bezugsort = U8(m_bezugsort->currentText());
    t.tageText = U8(m_spring[0]->text());
    t.stundenText = U8(m_spring[1]->text());
    t.titel = U8(rahmentitel());
    t.satz = U8(m_ergebnis[0]->text());
    t.beginn = U8(m_ergebnis[1]->text());
    t.mitte = U8(m_ergebnis[2]->text());
    t.ende = U8(m_ergebnis[3]->text());
    return Zeilen(Alter_der_Gezeit_Protokoll(t));
}

}  // namespace pelagrix

/*
 * Shows the moon phases around a date. The date box and the display-offset box feed
 * Mondphasenfenster_berechnen, whose title and five texts fill the frame title and the five result
 * labels. protokollZeilen reads those labels and the title back, so the record shows whatever the
 * last computation or the initial state left there.
 */
#include "almanac/frmMondphasen.h"

#include "almanac/modMondphasenfenster.h"
#include "core/modDatenmodul.h"

#include <QDate>
#include <QGroupBox>
#include <QLabel>

namespace pelagrix {

namespace {
const QString DATUMSFORM = QStringLiteral("dd.MM.yyyy");
}

frmMondphasen::frmMondphasen(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmMondphasen"), eltern)
{
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    m_datum->setzen(QDate::currentDate().toString(DATUMSFORM));
    trennlinie();
    // The offset starts at the zone stored in the settings; the date starts at today.
    m_utc = zahl(QStringLiteral("Anzeige in UTC ±"), QStringLiteral("h"), feld::Zeitversatz, Einstellungen().Zeitzone);
    m_utc->setAlignment(Qt::AlignRight);
    meldungsname(m_utc, QStringLiteral("UTC"));

    ergebnisrahmen()->setTitle(QStringLiteral(" Mondphasen "));
    // Room for a whole date and time from the start, so that the window does not change its size
    // with the first result.
    for (std::size_t i = 0; i < m_ergebnis.size(); ++i) {
        // MONDPHASEN_BESCHRIFTUNG is indexed for all five labels, so it needs at least five
        // captions.
        m_ergebnis[i] = ergebnis(QString::fromUtf8(MONDPHASEN_BESCHRIFTUNG[i]));
        QLabel* l = m_ergebnis[i];
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00.00.0000   00:00")) + 2 * l->margin() + 6);
    }
}

QString frmMondphasen::rahmentitel() const
{
    return ergebnisrahmen()->title();
}

void frmMondphasen::berechnen()
{
    const QDate d = QDate::fromString(m_datum->anzeige(), DATUMSFORM);
    // The date must be in dd.MM.yyyy form; otherwise the date box is reported.
    if (!d.isValid()) eingabefehler(m_datum);
    const double versatz = zahlLesen(m_utc);

    const MondphasenfensterErgebnis r = Mondphasenfenster_berechnen(d.year(), d.month(), d.day(), versatz);
    ergebnisrahmen()->setTitle(Text(r.titel));
    for (std::size_t i = 0; i < m_ergebnis.size(); ++i) m_ergebnis[i]->setText(Text(r.lblErgebnis[i]));
}

QString frmMondphasen::protokollTitel() const
{
    return QString::fromUtf8(MONDPHASEN_PROTOKOLLTITEL);
}

QStringList frmMondphasen::protokollZeilen() const
{
    std::array<std::string, 5> werte;
    // The label texts go in index order, from the last new moon to the next new moon.
    for (std::size_t i = 0; i < werte.size(); ++i) werte[i] = U8(m_ergebnis[i]->text());
    return Zeilen(Mondphasenfenster_Protokoll(U8(rahmentitel()), werte));
}

}  // namespace pelagrix

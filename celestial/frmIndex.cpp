/*
 * The window for a sextant's index correction. Two readings in minutes and a date go to
 * Index_berechnen, which returns the correction and two semi-diameter texts: the Sun's radius for
 * the date and the radius as measured. The protocol takes the texts as they stand in the boxes and
 * labels, so it records the readings in the form berechnen rewrote them to.
 */
#include "celestial/frmIndex.h"

#include "celestial/modIndex.h"
#include "core/modFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLabel>

namespace pelagrix {

frmIndex::frmIndex(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmIndex"), eltern)
{
    m_vorbogen = zahl(QStringLiteral("Vorbogen in min"), QStringLiteral("'"), feld::Index);
    meldungsname(m_vorbogen, QStringLiteral("Vorbogen"));
    m_hauptbogen = zahl(QStringLiteral("Hauptbogen in min"), QStringLiteral("'"), feld::Index);
    meldungsname(m_hauptbogen, QStringLiteral("Hauptbogen"));
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    // Today's UTC date, written in the same dd.MM.yyyy form that berechnen parses.
    m_datum->setzen(QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("dd.MM.yyyy")));
    m_index = ergebnis(QStringLiteral("Indexberichtigung"), QStringLiteral("Ib"));
    m_radius = ergebnis(QStringLiteral("Radius der Sonne"));
    m_gemessen = ergebnis(QStringLiteral("Gemessener Radius der Sonne"));
}

void frmIndex::berechnen()
{
    // The readings are shown in their usual form even when the command stops at the date.
    for (Zahlenfeld* f : {m_vorbogen, m_hauptbogen}) {
        double v = 0;
        // Only a reading that parses as a number is rewritten. A box that cannot be read keeps its
        // text, so zahlLesen below can report it.
        if (Zahl_lesen(U8(f->text()), v)) f->setText(Text(Ablesung_Boxtext(v)));
    }
    const QDate d = QDate::fromString(m_datum->anzeige(), QStringLiteral("dd.MM.yyyy"));
    // An unparsable date stops the command here, after both readings have already been rewritten.
    if (!d.isValid()) eingabefehler(m_datum);
    const double V = zahlLesen(m_vorbogen);
    const double H = zahlLesen(m_hauptbogen);
    // Only day and month are passed, so the year does not enter the calculation.
    const IndexErgebnis r = Index_berechnen(V, H, d.day(), d.month());
    m_index->setText(Text(r.index));
    m_radius->setText(Text(r.radiusText));
    m_gemessen->setText(Text(r.gemessenText));
}

QString frmIndex::protokollTitel() const
{
    return Text(INDEX_PROTOKOLLTITEL);
}

QStringList frmIndex::protokollZeilen() const
{
    IndexTexte t;
    t.vorbogen = U8(m_vorbogen->text());
    t.hauptbogen = U8(m_hauptbogen->text());
    t.index = U8(m_index->text());
    t.radius = U8(m_radius->text());
    t.gemessen = U8(m_gemessen->text());
    return Zeilen(Index_Protokoll(t));
}

}  // namespace pelagrix

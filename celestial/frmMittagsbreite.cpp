/*
 * The noon-latitude window. The date, the longitude with its E/W letter, the culmination altitude
 * and the meridian the Sun stands in go to Mittagsbreite_berechnen, whose five texts fill the
 * result labels. Changing the meridian choice clears the results. The protocol reads the inputs
 * and results as they are shown.
 */
#include "celestial/frmMittagsbreite.h"

#include "celestial/modMittagsbreite.h"

#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace pelagrix {

frmMittagsbreite::frmMittagsbreite(Hauptfensterdienste& dienste, QWidget* eltern)
    : Rechnerfenster(dienste, QStringLiteral("frmMittagsbreite"), eltern)
{
    m_datum = maske(QStringLiteral("Datum"), feld::Datum);
    // The date starts at today's UTC date, in the dd.MM.yyyy form berechnen parses.
    m_datum->setzen(QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("dd.MM.yyyy")));
    m_laenge = maske(QStringLiteral("Länge  λ"), feld::Laenge);
    meldungsname(m_laenge, QStringLiteral("Länge"));
    m_laengeVz = hemisphaere(QStringLiteral("E"), QStringLiteral("W"), QStringLiteral("E"));
    m_hoehe = maske(QStringLiteral("Kulminationshöhe  h0"), feld::Breite);
    meldungsname(m_hoehe, QStringLiteral("Kulminationshöhe"));

    auto* meridian = new QGroupBox(QStringLiteral(" Sonne steht im "));
    auto* l = new QHBoxLayout(meridian);
    m_sued = new QRadioButton(QStringLiteral("Südmeridian"), meridian);
    m_nord = new QRadioButton(QStringLiteral("Nordmeridian"), meridian);
    // Südmeridian is preset. Radio buttons with the same parent are mutually exclusive, so m_nord
    // alone carries the choice into berechnen.
    m_sued->setChecked(true);
    l->addWidget(m_sued);
    l->addWidget(m_nord);
    l->addStretch(1);
    bereich(meridian);
    // The name of the zenith distance follows the choice, so results of the other one are void.
    connect(m_sued, &QRadioButton::toggled, this, &frmMittagsbreite::ergebnisseZuruecksetzen);

    m_zenitdistanz = ergebnis(QStringLiteral("Zenitdistanz"), QStringLiteral("z0"));
    m_moz = ergebnis(QStringLiteral("T der Sonne"), QStringLiteral("MOZ"));
    m_utc = ergebnis(QStringLiteral("Kulminationszeit"), QStringLiteral("UTC"));
    m_deklination = ergebnis(QStringLiteral("Deklination"), QStringLiteral("δ"));
    m_breite = ergebnis(QStringLiteral("Breite"), QStringLiteral("φ"));
}

void frmMittagsbreite::berechnen()
{
    const QDate d = QDate::fromString(m_datum->anzeige(), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid()) eingabefehler(m_datum);
    const double lambda = winkelLesen(m_laenge, m_laengeVz->buchstabe(), GRENZE_LAENGE);
    // The culmination altitude has no hemisphere, so an empty letter is passed.
    const double h0 = winkelLesen(m_hoehe, QString(), GRENZE_KULMINATIONSHOEHE);
    const MittagsbreiteErgebnis r =
        Mittagsbreite_berechnen(Datum{d.year(), d.month(), d.day()}, lambda, h0, m_nord->isChecked());
    m_zenitdistanz->setText(Text(r.zenitdistanz));
    m_moz->setText(Text(r.moz));
    m_utc->setText(Text(r.utc));
    m_deklination->setText(Text(r.deklination));
    m_breite->setText(Text(r.breite));
}

QString frmMittagsbreite::protokollTitel() const
{
    return Text(MITTAGSBREITE_PROTOKOLLTITEL);
}

QStringList frmMittagsbreite::protokollZeilen() const
{
    MittagsbreiteTexte t;
    t.datum = U8(m_datum->anzeige());
    t.laenge = U8(m_laenge->anzeige());
    t.laengeVz = U8(m_laengeVz->buchstabe());
    t.hoehe = U8(m_hoehe->anzeige());
    t.zenitdistanz = U8(m_zenitdistanz->text());
    t.moz = U8(m_moz->text());
    t.utc = U8(m_utc->text());
    t.deklination = U8(m_deklination->text());
    t.breite = U8(m_breite->text());
    return Zeilen(Mittagsbreite_Protokoll(t));
}

}  // namespace pelagrix

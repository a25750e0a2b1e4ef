#include "terrestrial/frmPeilung.h"

#include "terrestrial/frmTerrestrisch.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace pelagrix {

frmPeilung::frmPeilung(Hauptfensterdienste& dienste, QWidget* eltern)
    : Kursfenster(dienste, QStringLiteral("frmPeilung"), eltern)
{
    // "&P" belongs to the relative bearing here.
    knopfProtokoll()->setText(QStringLiteral("Proto&koll"));
    using Z = Zeilenart;
    kursfeld(QStringLiteral("S&P"), Z::Option);
    kursfeld(QStringLiteral("MgK"), Z::Frei);
    trennlinie();
    kursfeld(QStringLiteral("&MgP"), Z::Option);
    kursfeld(QStringLiteral("+ &Abl"), Z::Ablenkung);
    trennlinie();
    kursfeld(QStringLiteral("mwP"), Z::Passiv);
    kursfeld(QStringLiteral("&+ Mw"), Z::Missweisung);
    trennlinie();
    kursfeld(QStringLiteral("&rwP"), Z::Option);
    ergebnisrahmen()->hide();  // every value stands in its field
    kurseFertig();
}

std::array<std::string, 7> frmPeilung::felder() const
{
    std::array<std::string, 7> f;
    const auto t = texte();
    std::copy(t.begin(), t.end(), f.begin());
    return f;
}

void frmPeilung::berechnen()
{
    Peilung_Eingabe e;
    e.felder = felder();
    e.gegeben = static_cast<GegebenePeilung>(gegeben());
    e.ablenkungAusTabelle = chkAbl()->isChecked();
    e.missweisungAusEinstellung = chkMw()->isChecked();
    e.mwWert = mwWert();
    e.ablenkungstabelle = ablenkungstabelle();
    const Peilung_Ausgang a = Peilung_Berechnen(e);
    Meldungen_zeigen(this, a.meldungen, {});
    if (a.berechnet) texteSetzen({a.felder.begin(), a.felder.end()});
}

bool frmPeilung::protokollBereit() const
{
    Rechenmeldungen m;
    Peilung_Protokollzeilen(felder(), m);
    return m.empty();
}

QString frmPeilung::protokollTitel() const
{
    return QString::fromUtf8(PEILUNG_TITEL);
}

QStringList frmPeilung::protokollZeilen() const
{
    Rechenmeldungen m;
    return Zeilen(Peilung_Protokollzeilen(felder(), m));
}

}  // namespace pelagrix

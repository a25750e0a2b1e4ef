#pragma once
// "Peilungsbeschickung": a bearing along SP + MgK = MgP + Abl = mwP + Mw = rwP, from the relative,
// compass or true bearing; the deviation comes from the deviation table at the ship's compass
// course.

#include "terrestrial/frmKursbeschickung.h"
#include "terrestrial/modPeilung.h"

namespace pelagrix {

class frmPeilung : public Kursfenster {
    Q_OBJECT
public:
    explicit frmPeilung(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Uebungsbeschreibung uebung() override;
    QStringList uebungsloesung() const override;

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;

private:
    std::array<std::string, 7> felder() const;
};

}  // namespace pelagrix

/*
 * Declares the sextant correction window. Its fields are made once in the constructor and exposed
 * through accessors, so that the practice tasks can fill them and press the body and limb buttons.
 * m_koerper follows the checked body button and decides which optional rows berechnen reads.
 */
#pragma once
// "Sextantenbeschickung": from a sextant reading to the observed altitude, step by step as in a
// sight form (index correction, dip, refraction, semi-diameter, parallax).

#include "core/Rechnerfenster.h"

#include "celestial/modSextant.h"

class QAbstractButton;
class QGroupBox;
class QRadioButton;

namespace pelagrix {

class frmSextanten : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmSextanten(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    using Rechnerfenster::ergebnisrahmen;
    Zahlenfeld* augeshoehe() const { return m_augeshoehe; }
    Zahlenfeld* index() const { return m_index; }
    Maskenfeld* sextant() const { return m_sextant; }
    Zahlenfeld* parallaxe() const { return m_parallaxe; }
    Maskenfeld* datum() const { return m_datum; }
    // optSonne, optMond, optPlaneten, optFixsterne
    QAbstractButton* koerperKnopf(Sextantkoerper k) const;
    QRadioButton* unterrand() const { return m_unterrand; }
    QRadioButton* oberrand() const { return m_oberrand; }
    Sextantkoerper koerper() const { return m_koerper; }

    Uebungsbeschreibung uebung() override;

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    QList<QLabel*> protokollPruefung() const override;

private:
    // Clears results and the parallax and resets row visibility; used only by koerperWaehlen.
    void Felder_loeschen();
    void koerperWaehlen(Sextantkoerper k);

    Zahlenfeld* m_augeshoehe;
    Zahlenfeld* m_index;
    Maskenfeld* m_sextant;
    Zahlenfeld* m_parallaxe;
    Maskenfeld* m_datum;
    // Body buttons in Sextantkoerper order, so koerperKnopf can index them by the enum value.
    QList<QAbstractButton*> m_koerperKnoepfe;
    QGroupBox* m_raender;
    QRadioButton* m_unterrand;
    QRadioButton* m_oberrand;
    // Sun here matches the first button, which the constructor checks once all widgets exist.
    Sextantkoerper m_koerper = Sextantkoerper::Sonne;
    QLabel* m_lblSextant;
    QLabel* m_lblIndex;
    QLabel* m_lblKimm;
    QLabel* m_lblGb;
    QLabel* m_lblHb;
};

}  // namespace pelagrix

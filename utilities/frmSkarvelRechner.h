#pragma once
// "SkarvelRechner": an adding machine for angles (modulo 360°) and times of day (whole days kept as
// a day offset). The machine itself is the value type Skarvel (modSkarvel.h); the window types into
// its entry box, passes the keys on and shows the entry, sign box, tape and total it reports.

#include "core/Formfenster.h"
#include "utilities/modSkarvel.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace pelagrix {

class Maskenfeld;

class frmSkarvelRechner : public Formfenster {
    Q_OBJECT
public:
    explicit frmSkarvelRechner(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // Command1(0) … Command1(19); index 11 does not exist (nullptr).
    QPushButton* knopf(int index) const;
    // Option1(0) "Winkel", Option1(1) "Uhrzeiten".
    QPushButton* modusknopf(int index) const { return m_modus[index]; }
    QPushButton* knopfSchliessen() const { return m_schliessen; }
    // The entry box of the current mode (mskEingabe(0)) and the sign box (txtVZ(0)).
    Maskenfeld* eingabe() const;
    QLineEdit* vorzeichen() const { return m_vz; }
    QTableWidget* band() const { return m_band; }      // MSFlexGrid1
    QTableWidget* summe() const { return m_summe; }    // MSFlexGrid2
    const Skarvel& rechner() const { return m_rechner; }

    // A key of the keypad as its click runs it.
    void Command1_Click(int index);
    void Option1_Click(int index);

protected:
    void fokusSetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void taste(SkarvelTaste t);
    void tippen(int taste, const QString& text);
    void anzeigen();

    Skarvel m_rechner;
    Maskenfeld* m_winkel;
    Maskenfeld* m_zeit;
    QLineEdit* m_vz;
    QTableWidget* m_band;
    QTableWidget* m_summe;
    std::array<QPushButton*, 20> m_tasten{};
    std::array<QPushButton*, 2> m_modus{};
    QPushButton* m_schliessen;
};

}  // namespace pelagrix

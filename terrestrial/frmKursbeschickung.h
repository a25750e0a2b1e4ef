#pragma once
// "Kursbeschickung": a course along MgK + Abl = mwK + Mw = rwK + BW = KdW + BS = KüG, from the
// course the user marks as given. Kursfenster holds what it shares with the bearing window: a
// column of whole-degree fields named by option buttons and check boxes, of which only the given
// course and the corrections typed by hand are editable.

#include "core/Rechnerfenster.h"
#include "terrestrial/modKursbeschickung.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QRadioButton;
class QToolButton;

namespace pelagrix {

class Kursfenster : public Rechnerfenster {
    Q_OBJECT
public:
    Zahlenfeld* kurs(int i) const { return m_kurs.at(i); }
    // The option button of a course field (nullptr for the other rows).
    QRadioButton* option(int i) const { return m_optionen.at(i); }
    QCheckBox* chkAbl() const { return m_chkAbl; }
    QCheckBox* chkMw() const { return m_chkMw; }
    QPushButton* knopfLoeschen() const { return m_loeschen; }
    // An editable field is framed and white and takes the focus; a passive one is flat and locked.
    bool aktiv(int i) const;

    // "&Löschen": every field empty, the first option given again.
    void cmdLoeschen_Click();

protected:
    enum class Zeilenart { Option, Ablenkung, Missweisung, Frei, Passiv };
    Kursfenster(Hauptfensterdienste& dienste, const QString& name, QWidget* eltern);

    // Declares the next field; the caption names it (with its accelerator for switches).
    Zahlenfeld* kursfeld(const QString& beschriftung, Zeilenart art);
    // After the last field: the first option is given.
    void kurseFertig();

    // The field whose option is selected.
    int gegeben() const;
    std::vector<std::string> texte() const;
    void texteSetzen(const std::vector<std::string>& t);
    // The tables and the variation as copied when the window opened.
    std::span<const double> ablenkungstabelle() const { return m_ablenkung; }
    std::span<const double> steuertabelle() const { return m_steuer; }
    std::string mwWert() const { return m_mwWert; }

    // Emptied fields; the window adds its own labels.
    virtual void leeren();

    void laden() override;
    void fokusSetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void optKurse_Click(int feld);
    void zustaendeAuffrischen();
    void zustandSetzen(int feld, bool aktiv, bool fett);

    QList<Zahlenfeld*> m_kurs;
    QList<QRadioButton*> m_optionen;
    QList<Zeilenart> m_arten;
    QCheckBox* m_chkAbl = nullptr;
    QCheckBox* m_chkMw = nullptr;
    QPushButton* m_loeschen = nullptr;
    std::array<double, TABELLENEINTRAEGE> m_ablenkung{};
    std::array<double, TABELLENEINTRAEGE> m_steuer{};
    std::string m_mwWert;
};

class frmKursbeschickung : public Kursfenster {
    Q_OBJECT
public:
    explicit frmKursbeschickung(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    QLabel* lblMgFw() const { return m_mgFw; }
    QLabel* lblBWS() const { return m_bws; }
    QToolButton* command1() const { return m_strom; }

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;
    void leeren() override;

private:
    std::array<std::string, 9> felder() const;

    QLabel* m_mgFw;
    QLabel* m_bws;
    QToolButton* m_strom;
};

}  // namespace pelagrix

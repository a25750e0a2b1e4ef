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

    // Practice: the values stand in the fields, so the chain is computed and kept for the
    // solution, and the fields show the task again (what was given) while the student works.
    bool uebungRechnen() override;
    // A field's value of the practice task as computed ("041°"), "---" before; a label of its
    // own, not shown in the window, that the practice answer stands beside.
    QLabel* loesung(int i) const { return m_loesung.at(i); }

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

    // Sets a practice task: the given course (or bearing) chosen as by a click, the deviation
    // from the tables or as typed, the variation always typed (the student sees every value),
    // and the field texts (empty for what is sought).
    void aufgabeSetzen(int gegeben, bool ablenkungAusTabelle, const QStringList& felder);
    // The field texts the practice task computed; empty before.
    const std::vector<std::string>& uebungstexte() const { return m_uebungstexte; }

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
    QList<QLabel*> m_loesung;
    std::vector<std::string> m_uebungstexte;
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

    Uebungsbeschreibung uebung() override;
    QStringList uebungsloesung() const override;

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

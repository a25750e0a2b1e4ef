#pragma once
// "Stromberechnungen": the three current problems of the vector triangle, with the drawing of the
// last result in a companion window.

#include "core/Rechnerfenster.h"
#include "terrestrial/modStrom.h"

#include <QPointer>

#include <array>

class QAbstractButton;

namespace pelagrix {

class frmStromGrafik;

class frmStrom : public Rechnerfenster {
    Q_OBJECT
public:
    explicit frmStrom(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    Stromaufgabe aufgabe() const { return m_aufgabe; }
    Zahlenfeld* eingabe(int i) const { return m_eingabe.at(std::size_t(i)); }
    QLabel* ergebnisLabel(int i) const { return m_ergebnis.at(std::size_t(i)); }
    // The caption of an input (0 ... 3) or of a result (4 ... 6): long text and short sign.
    QString langtext(int i) const;
    QString kurzzeichen(int i) const;
    QAbstractButton* option(int aufgabe) const { return m_option.at(std::size_t(aufgabe - 1)); }
    QPushButton* knopfGrafik() const { return m_grafik; }
    frmStromGrafik* grafikfenster() const;

    Uebungsbeschreibung uebung() override;

    // Choosing a task empties the inputs and renames the rows.
    void Aufgabe_waehlen(Stromaufgabe aufgabe);
    // "&Grafik": the drawing of the last result.
    void cmdGrafik_Click();

protected:
    void berechnen() override;
    QString protokollTitel() const override;
    QStringList protokollZeilen() const override;
    bool protokollBereit() const override;

private:
    void eingabeGeaendert();
    std::array<std::string, 4> felder() const;
    std::array<std::string, 3> ergebnistexte() const;

    Stromaufgabe m_aufgabe = Stromaufgabe::Erste;
    std::array<Zahlenfeld*, 4> m_eingabe{};
    std::array<QLabel*, 7> m_lang{};
    std::array<QLabel*, 7> m_kurz{};
    std::array<QLabel*, 3> m_ergebnis{};
    std::array<QAbstractButton*, 3> m_option{};
    QPushButton* m_grafik;
    Stromwerte m_werte;
    QPointer<frmStromGrafik> m_grafikfenster;
};

}  // namespace pelagrix

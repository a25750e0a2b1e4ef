#pragma once
// "Optionen": the modal dialog that edits every program-wide setting. "Ok" and "Übernehmen" save
// all of them and reload the settings record; windows already open keep the values they copied.
// What the dialog decides (the save check, the order of the writes, list selections, the arrow
// keys of the tables) lives in modOptionenpruefung.h.

#include "core/Formfenster.h"
#include "utilities/modOptionenpruefung.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace pelagrix {

class Hauptfensterdienste;
class Zahlenfeld;

// The property of a table box that holds its place in the table (0 .. TABELLENKURSE - 1).
inline constexpr const char* OPTIONEN_TABELLENINDEX = "pelagrixTabellenindex";

class frmOptionen : public QDialog {
    Q_OBJECT
public:
    explicit frmOptionen(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);
    ~frmOptionen() override;

    // Copies the settings record into the controls and selects the default list entries.
    void Optionen_anzeigen();
    // Writes every setting (no check) with one write of the store. False when the store could
    // not be written (nothing of it saved); fehler then says why.
    bool Optionen_speichern(QString* fehler = nullptr);
    // The entries as the controls hold them.
    Optionseintraege eintraege() const;

    // The buttons as their clicks run them. cmdUebernehmen_Click() returns false when an entry
    // was refused or the store could not be written (message shown, nothing saved); "Ok" then
    // leaves the dialog open.
    void cmdOk_Click();
    bool cmdUebernehmen_Click();

    QTabWidget* reiter() const { return m_reiter; }
    QLineEdit* ablenkung(int i) const { return m_abl[i]; }
    QLineEdit* steuer(int i) const { return m_steuer[i]; }
    QCheckBox* ablenkungstabelleVerwenden() const { return m_chkAbl; }
    QCheckBox* missweisungVerwenden() const { return m_chkMw; }
    Zahlenfeld* missweisung() const { return m_mw; }
    QLineEdit* augeshoehe() const { return m_ah; }
    QLineEdit* indexberichtigung() const { return m_ib; }
    QLineEdit* zeitzone() const { return m_zz; }
    QCheckBox* binnen() const { return m_binnen; }
    QRadioButton* protokollTaeglich() const { return m_optTaeglich; }
    QRadioButton* protokollDatei() const { return m_optDatei; }
    QLineEdit* protokolldatei() const { return m_protokolldatei; }
    QLineEdit* protokollschriftgrad() const { return m_schriftgrad; }
    QLineEdit* wegpunktdatei() const { return m_wegpunktdatei; }
    QComboBox* wegpunkt() const { return m_wegpunkt; }
    QLineEdit* bezugsortdatei() const { return m_bezugsortdatei; }
    QComboBox* bezugsort() const { return m_bezugsort; }
    QPushButton* knopfOk() const { return m_ok; }
    QPushButton* knopfUebernehmen() const { return m_uebernehmen; }
    QPushButton* knopfAbbrechen() const { return m_abbrechen; }
    QPushButton* knopfProtokollAuswahl() const { return m_prAuswahl; }
    QPushButton* knopfWegpunktAuswahl() const { return m_wpAuswahl; }
    QPushButton* knopfBezugsortAuswahl() const { return m_boAuswahl; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    QWidget* allgemeinSeite();
    QWidget* dateienSeite();
    QWidget* tabellenSeite(const QString& titel, const QString& kopf, std::array<QLineEdit*, TABELLENKURSE>& boxen);
    // "..." beside a file name: the chosen file's name without its folder goes into the box.
    void dateiWaehlen(QLineEdit* box, const QString& filter);

    Hauptfensterdienste& m_dienste;
    Befehlstasten m_tasten;
    QTabWidget* m_reiter;
    std::array<QLineEdit*, TABELLENKURSE> m_abl{};
    std::array<QLineEdit*, TABELLENKURSE> m_steuer{};
    QCheckBox* m_chkAbl;
    QCheckBox* m_chkMw;
    Zahlenfeld* m_mw;
    QLineEdit* m_ah;
    QLineEdit* m_ib;
    QLineEdit* m_zz;
    QCheckBox* m_binnen;
    QRadioButton* m_optTaeglich;
    QRadioButton* m_optDatei;
    QLineEdit* m_protokolldatei;
    QLineEdit* m_schriftgrad;
    QLineEdit* m_wegpunktdatei;
    QComboBox* m_wegpunkt;
    QLineEdit* m_bezugsortdatei;
    QComboBox* m_bezugsort;
    QPushButton* m_ok;
    QPushButton* m_uebernehmen;
    QPushButton* m_abbrechen;
    QPushButton* m_prAuswahl;
    QPushButton* m_wpAuswahl;
    QPushButton* m_boAuswahl;
    bool m_zentriert = false;
};

}  // namespace pelagrix

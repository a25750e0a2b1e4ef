#pragma once
// "Ort aus 2 oder 3 Höhen": up to three position lines, each reduced from one sight by its own
// "Rechne", the fix from two or three of them with its offset from the DR position, the running fix
// ("&V"), the plot, the position-line file through the main window's "&Datei" menu, and the
// protocol. Its three columns of lines do not fit the calculator frame's single grid, so the window
// lays out its own boxes, built line by line from one table of field kinds, on the form frame.

#include "celestial/modOrt.h"
#include "celestial/modStandlinie.h"
#include "core/Formfenster.h"

#include <QPointer>

#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;
class Zahlenfeld;
class frmBVGrafik;

class frmOrt_2H : public Formfenster {
    Q_OBJECT
public:
    explicit frmOrt_2H(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);

    // The controls of one position line (k = 1, 2, 3 is linie(k - 1)).
    struct Linie {
        Maskenfeld* datum = nullptr;    // mskEingabe(b)
        Maskenfeld* uhrzeit = nullptr;  // mskEingabe(b+1)
        Maskenfeld* breite = nullptr;   // mskEingabe(b+2)
        Maskenfeld* laenge = nullptr;   // mskEingabe(b+3)
        Maskenfeld* sextant = nullptr;  // mskEingabe(b+4)
        Hemisphaere* vzPhi = nullptr;
        Hemisphaere* vzLambda = nullptr;
        QComboBox* gestirn = nullptr;
        Zahlenfeld* augeshoehe = nullptr;  // txtEingabe(b)
        Zahlenfeld* index = nullptr;       // txtEingabe(b+1)
        QPushButton* rechne = nullptr;     // cmdBerechnen1..3
        QPushButton* versegelung = nullptr;  // cmdVersegelung(k-1)
        std::array<QLabel*, 7> ergebnis{};   // lblErgebnis(b) .. (b+6)
        std::array<QLabel*, 3> pfeil{};      // lblDaten(b), (b+1), (b+2); none on line 1
        QGroupBox* eingabeRahmen = nullptr;
        QGroupBox* ergebnisRahmen = nullptr;
    };
    const Linie& linie(int i) const { return m_linie.at(std::size_t(i)); }
    int linien() const { return m_n; }
    // The line whose "Rechne" Enter presses (0, 1, 2).
    int standardlinie() const { return m_standard; }

    QLabel* positionBreite() const { return m_position[0]; }  // lblErgebnis(7)
    QLabel* positionLaenge() const { return m_position[1]; }  // lblErgebnis(8)
    QLabel* positionBV() const { return m_position[2]; }      // lblErgebnis(9)
    QLabel* Label19() const { return m_label19; }
    QPushButton* knopfWeiter() const { return m_weiter; }
    QPushButton* knopfZurueck() const { return m_zurueck; }
    QPushButton* knopfPosition2() const { return m_position2; }
    QPushButton* knopfPosition3() const { return m_position3; }
    QPushButton* knopfGrafik() const { return m_grafik; }
    QPushButton* knopfProtokoll() const { return m_protokoll; }
    QPushButton* knopfLoeschen() const { return m_loeschen; }
    QPushButton* knopfSchliessen() const { return abbruchknopf(); }
    frmBVGrafik* grafikfenster() const { return m_grafikfenster; }
    // The status-bar text while the window is active.
    QString statuszeile() const;
    // What the window keeps of each line after its "Rechne" (DR position, intercept in sm, azimuth).
    const std::array<Standlinie, 3>& standlinien() const { return m_werte; }

    // The commands as the buttons run them.
    void cmdBerechnen_Click(int k);  // "Rechne" of line k = 1, 2, 3
    void cmdWeiter_Click();
    void cmdZurueck_Click();
    void cmdPosition2_Click();
    void cmdPosition3_Click();
    void cmdGrafik_Click();
    void cmdProtokoll_Click();
    void cmdLoeschen_Click();
    void cmdVersegelung_Click(int index);  // "&V" of line index + 1
    void lblDaten_Click(int i);            // copy arrows 0, 1, 2, 10, 11, 12
    void Standlinien_zeigen(int n);
    // A sight planned elsewhere: the first free line (no body chosen, nothing in its sextant box)
    // gets the body, date, time and DR position, shown if it was hidden and its "Rechne" made the
    // default; the sextant reading is left to the user. The line (0, 1, 2), or -1 when none is free.
    int Gestirn_uebernehmen(const StandlinienEingaben& e);
    // For tests: the reduction step of that name (" Step_drei") fails in every "Rechne" to come.
    void schrittfehlerEinschleusen(const QString& schritt) { m_fehlschritt = schritt.toStdString(); }

    // The position-line file: entry 1 opens, 3 saves under a name.
    void MenuDatei_Click(int eintrag) override;
    void cmdDatei_Click(int eintrag);
    // Reads and writes a file without a dialog; false when nothing changed or nothing was written
    // (the message has been shown).
    bool Standlinien_lesen(const QString& pfad);
    bool Standlinien_speichern(const QString& pfad);

    void aktiviert() override;
    void deaktiviert() override;

    // Practice: the lines shown are reduced and the fix made from them, as their buttons would.
    Uebungsbeschreibung uebung() override;
    bool uebungRechnen() override;
    QStringList uebungsloesung() const override;

protected:
    void laden() override;
    void geschlossen() override;
    void fokusSetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void linieAnlegen(int i);
    void eingabenAnlegen(int i);
    void ergebnisseAnlegen(int i);
    void pfeileAnlegen(int i);
    void positionAnlegen();
    void knoepfeAnlegen();
    void linienfeld(QWidget* feld, int linie, const std::function<void()>& geaendert);

    void Standardknopf_setzen(int linie);
    // The change rules: 1 closes the plot, 2 resets the position, 3 clears the line's results.
    void grafikSchliessen();
    // Puts the open plot beside this window, off the position frame.
    void grafikPlatzieren();
    void positionZuruecksetzen();
    void warnungSetzen(const QString& warnung);
    void linieZuruecksetzen(int linie);
    void geaendert(int linie, bool grafikSchliessen);

    StandlinienEingaben eingaben(int linie) const;
    void eingabenSetzen(int linie, const StandlinienEingaben& e);
    void Position_berechnen(int linien);
    // The texts of the protocol record as the window stands.
    OrtProtokollTexte protokolltexte() const;
    void fensterAnpassen();

    std::array<Linie, 3> m_linie;
    std::array<Standlinie, 3> m_werte{};
    Standlinienwerte m_arbeitswerte;  // the working values the last reduction left
    std::string m_fehlschritt;
    OrtErgebnis m_fix;
    // "Schleifender Schnitt – Ort unsicher" while the fix shown has a glancing cut; it then
    // stands in the status line instead of the number of lines.
    QString m_warnung;
    int m_n = 1;
    int m_standard = 0;

    std::array<QLabel*, 3> m_position{};
    QLabel* m_label19 = nullptr;
    QGroupBox* m_positionRahmen = nullptr;
    QFrame* m_platzhalter = nullptr;
    QPushButton* m_weiter = nullptr;
    QPushButton* m_zurueck = nullptr;
    QPushButton* m_position2 = nullptr;
    QPushButton* m_position3 = nullptr;
    QPushButton* m_grafik = nullptr;
    QPushButton* m_protokoll = nullptr;
    QPushButton* m_loeschen = nullptr;
    QPointer<frmBVGrafik> m_grafikfenster;
};

}  // namespace pelagrix

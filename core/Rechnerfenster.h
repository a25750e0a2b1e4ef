#pragma once
// The declarative frame of a calculator window. A tool states its fields (caption, unit, field
// kind or mask, default), its result labels, its calculation and its protocol lines; the frame
// lays them out and wires key filter (typed and pasted), select-all, arrow keys, Enter/Escape, the
// "---" reset, the buttons "&Berechnen", "&Protokoll", "&Schließen" and help, saved switches,
// re-fitting when rows show or hide, and the error traps.
//
// How to add a window: one row in the window catalogue (shell/Fensterkatalog.cpp: name, menu,
// caption, status title, help topic, pictogram, how it is created), a help page, and these files.
// The calculation is a plain function beside the window (mod*.h, no Qt), tested without widgets.
//
//   // terrestrial/frmBeispiel.h
//   class frmBeispiel : public Rechnerfenster {
//       Q_OBJECT
//   public:
//       explicit frmBeispiel(Hauptfensterdienste& d, QWidget* eltern = nullptr)
//           : Rechnerfenster(d, QStringLiteral("frmBeispiel"), eltern)
//       {
//           m_auge = augeshoeheFeld();                                    // preset "AH Wert"
//           m_breite = maske(QStringLiteral("Breite"), feld::Breite);   // "__°__,_'"
//           m_vz = hemisphaere(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"));
//           m_kimm = ergebnis(QStringLiteral("Kimmentfernung"));
//       }
//   protected:
//       void berechnen() override
//       {
//           const double h = zahlLesen(m_auge);                       // message 1 when not numeric
//           const double b = winkelLesen(m_breite, m_vz->buchstabe(), 90);
//           setzen(m_kimm, Kimm(h, b), ergebnismaske::Seemeilen);    // NaN goes to the trap
//       }
//       QString protokollTitel() const override { return QStringLiteral("Beispiel"); }
//       QStringList protokollZeilen() const override
//       {
//           return Zeilen(Protokollsatz(40)
//                             .eingabe("Augeshöhe", U8(m_auge->text()) + " m")
//                             .ergebnis("Kimmentfernung =", U8(m_kimm->text()))
//                             .zeilen());
//       }
//   private:
//       Zahlenfeld* m_auge;
//       Maskenfeld* m_breite;
//       Hemisphaere* m_vz;
//       QLabel* m_kimm;
//   };
//
// A window whose layout does not fit the grid (lines side by side, a chart beside a panel) sits on
// the form frame below the calculator frame (core/Formfenster.h): it lays out its own widgets and
// declares to the frame which of them are its fields, its default and closing buttons and its
// commands; Enter, Escape, the traps, help and the protocol record then work as everywhere.
//
//   class frmTafel : public Formfenster {
//   public:
//       explicit frmTafel(Hauptfensterdienste& d, QWidget* eltern = nullptr)
//           : Formfenster(d, QStringLiteral("frmTafel"), eltern)
//       {
//           auto* gitter = new QGridLayout(this);
//           for (int i = 0; i < 2; ++i) {                             // one row per line, from a table
//               m_hoehe[i] = new Zahlenfeld(feld::Hoehe, this);
//               gitter->addWidget(m_hoehe[i], i, 0);
//               feldAnmelden(m_hoehe[i], [this] { m_summe->setText("---"); });  // the change rule
//           }
//           auto* rechne = befehlsknopf(QStringLiteral("&Rechne"), {}, [this] {
//               falle(QStringLiteral(" cmdRechne_Click"), [this] { rechnen(); });   // message 100 on a throw
//           });
//           standardknopfSetzen(rechne);                               // Enter; Escape closes:
//           gitter->addWidget(rechne, 0, 1);
//           gitter->addWidget(schliessenknopf(), 1, 1);
//           gitter->addWidget(hilfeknopf(), 2, 1);
//           // a record: falle(" cmdProtokoll_Click", [&] { protokollSchreiben(titel, zeilen); });
//       }
//   };
//
// A drawing window (core/Zeichenfenster.h) is nothing but its drawing: a Zeichenbild with one
// render() that paints the screen, the printed page and the PNG, SVG and PDF pictures; the frame
// keeps it square and centred within the window's size limits and gives it the context menu
// "Als Bild speichern..." / "Drucken...". A window with fields and a drawing (the limiting courses,
// the star chart) puts a Zeichenbild into its own layout instead.
//
//   class Kursbild : public Zeichenbild {
//   public:
//       void zeigen(double kurs) { m_kurs = kurs; update(); }
//       void render(QPainter& p, const QRectF& ziel) const override
//       {
//           p.fillRect(ziel, Qt::white);                        // everything scales with ziel
//           const QPointF mitte = ziel.center();
//           const double r = ziel.width() / 2 * 0.8, a = qDegreesToRadians(m_kurs);
//           p.drawLine(mitte, mitte + QPointF(r * std::sin(a), -r * std::cos(a)));
//       }
//   private:
//       double m_kurs = 0;
//   };
//   class frmKursbild : public Zeichenfenster {
//   public:
//       explicit frmKursbild(Hauptfensterdienste& d, QWidget* eltern = nullptr)
//           : Zeichenfenster(d, QStringLiteral("frmKursbild"), {131, 150, 631, 650, 5650, 5940}, eltern)
//       {
//           bildSetzen(m_bild = new Kursbild);                  // size limits in pixels, opening size in twips
//           m_bild->werteSetzen([] { return QStringLiteral("KdW 045°"); });  // the caption's key values
//       }
//   private:
//       Kursbild* m_bild;
//   };

#include "core/Eingabefelder.h"
#include "core/Feldarten.h"
#include "core/Formatierung.h"
#include "core/Formfenster.h"
#include "core/modProtokollsatz.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelagrix {

class Rechnerfenster : public Formfenster {
    Q_OBJECT
public:
    Rechnerfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern = nullptr);

    QPushButton* knopfBerechnen() const { return m_berechnen; }
    QPushButton* knopfProtokoll() const { return m_protokoll; }
    QPushButton* knopfSchliessen() const { return m_schliessen; }
    const QList<QLabel*>& ergebnisse() const { return m_ergebnisse; }

    // The commands as the buttons run them (with their traps).
    void cmdBerechnen_Click();
    void cmdProtokoll_Click();

    // Every result label back to "---".
    void ergebnisseZuruecksetzen();

    // Practice mode: "Berechnen" under its trap, true when no result reads "---"; the solution is
    // the protocol record's lines.
    bool uebungRechnen() override;
    QStringList uebungsloesung() const override;

protected:
    // ---- declaring the window (in the constructor) ----
    // A numeric text box: caption, unit beside it, Taste_Filter limits, initial text.
    Zahlenfeld* zahl(const QString& beschriftung, const QString& einheit, Filtergrenzen grenzen,
                     const QString& vorgabe = {});
    // The height-of-eye box ("m", field kind Hoehe) preset with the setting "AH Wert".
    Zahlenfeld* augeshoeheFeld(const QString& beschriftung = QStringLiteral("Augeshöhe"));
    // A masked box (degree-minute, date or time); the unit is part of the mask.
    Maskenfeld* maske(const QString& beschriftung, const QString& maske);
    // A hemisphere letter beside the last declared field ("N"/"S" or "E"/"W").
    Hemisphaere* hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang);
    // A check box. With a settings key it is saved in the window's section on closing ("1"/"0")
    // and restored on opening while placements are restored; a stored value that is not a whole
    // number fails the opening (" Form_Load"). Changing it resets the results.
    QCheckBox* schalter(const QString& text, const QString& schluessel = {}, bool vorgabe = false);
    // A result row in the frame " Ergebnisse: ": caption, bold right-aligned "---".
    QLabel* ergebnis(const QString& beschriftung);
    // Shows or hides the row of a declared field (caption, box and unit); the window re-fits.
    void zeileZeigen(QWidget* feld, bool sichtbar);
    // Fits the window's fixed size to its contents after rows appeared or vanished.
    void groesseAnpassen();

    // ---- what the tool computes ----
    // Reads, checks and computes; fills the results with setzen(). Input problems are reported
    // with eingabefehler(); anything thrown goes to the trap (message 100).
    virtual void berechnen() = 0;
    // The record title and lines after the heading (inputs and results as shown).
    virtual QString protokollTitel() const = 0;
    virtual QStringList protokollZeilen() const = 0;
    // Labels that must not read "---" before a record may be written (default: the first).
    virtual QList<QLabel*> protokollPruefung() const;

    // ---- helpers for berechnen() ----
    // Message 1 with " 'caption'", focus to the field, and the command ends (throws Abbruch).
    [[noreturn]] void eingabefehler(QWidget* feld) const;
    // The field's number, or eingabefehler() when the text is not numeric.
    double zahlLesen(Zahlenfeld* feld) const;
    // The one reader of degree-minute boxes: completes the mask with "0", writes it back and checks
    // it (at most `grenze`, minutes below 60, and not 0 unless `nullErlaubt`); message 1 otherwise.
    // gradMinutenLesen() returns the checked degree-minute number (54°30,5' is 54.305),
    // winkelLesen() the signed decimal degrees ("S" and "W" negative).
    double gradMinutenLesen(Maskenfeld* feld, double grenze, bool nullErlaubt = true) const;
    double winkelLesen(Maskenfeld* feld, const QString& buchstabe, double grenze, bool nullErlaubt = true) const;
    // Writes a value through a format mask; a non-finite value goes to the trap.
    void setzen(QLabel* ergebnis, double wert, const QString& formatmaske);

    QString beschriftung(QWidget* feld) const;

    // ---- parts of a window's own ----
    // A widget of the window's own (option buttons, a list) below the inputs and switches.
    void bereich(QWidget* inhalt);
    // The result frame: its caption may name the chosen body, and a window may lay out rows of its
    // own in its grid.
    QGroupBox* ergebnisrahmen() const { return m_ergebnisRahmen; }
    // A result row with a short sign between caption and value ("Kimmabstand", "Ka").
    QLabel* ergebnis(const QString& beschriftung, const QString& zeichen);
    // A horizontal line across the result frame below the rows declared so far.
    void ergebnislinie();
    // The name message 1 gives a field whose caption says more (" 'Breite'" for the box
    // "Breite des Koppelortes").
    void meldungsname(QWidget* feld, const QString& name);
    // Whether a record may be written; false shows message 2. Default: no label of
    // protokollPruefung() reads "---".
    virtual bool protokollBereit() const;
    // An option button or check box of the window's own in place of a field's caption (the switch
    // names the field); the caption text stays the field's name in message 1.
    void beschriftungErsetzen(QWidget* feld, QWidget* schalter);
    // A widget beside the last declared field (a short sign, a small button).
    void daneben(QWidget* teil);
    // A horizontal rule across the input rows below those declared so far.
    void trennlinie();
    // A further button in the button column, above "&Schließen".
    QPushButton* knopf(const QString& text, const QString& tipp = {});
    // A widget of the window's own (a drawing) between the inputs and the button column.
    void seitenbereich(QWidget* inhalt);
    // A widget of the window's own (a task or mode switch) above the inputs.
    void kopfbereich(QWidget* inhalt);
    // A row of the window's own in the input grid (a check box, a list); zeileZeigen(inhalt)
    // shows and hides it with its caption.
    void eigeneZeile(const QString& beschriftung, QWidget* inhalt);
    // The caption label of a result row (teil 0) or its short sign (teil 1); nullptr if none.
    QLabel* ergebnisbeschriftung(QLabel* ergebnis, int teil = 0) const;
    // A waypoint list in a row of its own, bound to a position: choosing an entry copies the
    // waypoint's latitude and longitude texts and letters into the boxes (each on its own; one
    // that does not fit is left out) under the trap " cboWegpunkt_Click" and resets the results;
    // typing in one of the two boxes or toggling one of the letters clears the choice. Fill it in
    // laden() with wegpunkteLesen().
    QComboBox* wegpunktliste(const QString& beschriftung, Maskenfeld* breite, Hemisphaere* vzPhi,
                             Maskenfeld* laenge, Hemisphaere* vzLambda);

    void rahmenLaden() override;
    void rahmenGeschlossen() override;
    // A stored switch ("1" checked, "0" not); anything but a whole number throws, so that the
    // window fails its opening (" Form_Load").
    static bool Schalterzustand(const QString& text);

private:
    void zeileAnmelden(QWidget* feld, const QString& beschriftung, QWidget* zeilenInhalt);

    QGridLayout* m_eingaben;
    QGroupBox* m_ergebnisRahmen;
    QGridLayout* m_ergebnisGitter;
    QVBoxLayout* m_schalter;
    QPushButton* m_berechnen;
    QPushButton* m_protokoll;
    QPushButton* m_schliessen;
    QList<QLabel*> m_ergebnisse;
    struct Zeile {
        QWidget* feld;
        QString beschriftung;
        QList<QWidget*> teile;
    };
    QList<Zeile> m_zeilen;
    struct GespeicherterSchalter {
        QCheckBox* schalter;
        QString schluessel;
    };
    QList<GespeicherterSchalter> m_gespeichert;
};

}  // namespace pelagrix

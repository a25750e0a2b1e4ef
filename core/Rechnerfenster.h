#pragma once
// The declarative frame of a calculator window. A tool states its fields (caption, unit, filter
// limits or mask, default), its result labels, its calculation and its protocol lines; the
// frame lays them out and wires key filter, select-all, arrow keys, Enter/Escape, the "---"
// reset, the buttons "&Berechnen", "&Protokoll", "&Schließen" and help, and the error traps.

#include "core/Eingabefelder.h"
#include "core/Werkzeugfenster.h"

#include <QList>
#include <QStringList>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace pelagrix {

class Rechnerfenster : public Werkzeugfenster {
    Q_OBJECT
public:
    Rechnerfenster(Hauptfensterdienste& dienste, const QString& abschnitt, const QString& titel,
                   int hilfethema, QWidget* eltern = nullptr);

    QPushButton* knopfBerechnen() const { return m_berechnen; }
    QPushButton* knopfProtokoll() const { return m_protokoll; }
    QPushButton* knopfSchliessen() const { return m_schliessen; }
    const QList<QLabel*>& ergebnisse() const { return m_ergebnisse; }

    // The commands as the buttons run them (with their traps).
    void cmdBerechnen_Click();
    void cmdProtokoll_Click();

    // Every result label back to "---".
    void ergebnisseZuruecksetzen();

protected:
    // ---- declaring the window (in the constructor) ----
    // A numeric text box: caption, unit beside it, Taste_Filter limits, initial text.
    Zahlenfeld* zahl(const QString& beschriftung, const QString& einheit, Filtergrenzen grenzen,
                     const QString& vorgabe = {});
    // A masked box (degree-minute, date or time); the unit is part of the mask.
    Maskenfeld* maske(const QString& beschriftung, const QString& maske);
    // A hemisphere letter beside the last declared field ("N"/"S" or "E"/"W").
    Hemisphaere* hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang);
    QCheckBox* schalter(const QString& text);
    // A result row in the frame " Ergebnisse: ": caption, bold right-aligned "---".
    QLabel* ergebnis(const QString& beschriftung);
    // Shows or hides the row of a declared field (caption, box and unit).
    void zeileZeigen(QWidget* feld, bool sichtbar);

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
    // Completes the mask with "0", writes it back, reads it by the degree-minute rule.
    double winkelLesen(Maskenfeld* feld, const QString& buchstabe, double grenze) const;
    // Writes a value through a format mask; a non-finite value goes to the trap.
    void setzen(QLabel* ergebnis, double wert, const QString& formatmaske);

    QString beschriftung(QWidget* feld) const;

    void fokusSetzen() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void feldAnmelden(QWidget* feld, const QString& beschriftung, QWidget* zeilenInhalt);

    QGridLayout* m_eingaben;
    QGroupBox* m_ergebnisRahmen;
    QGridLayout* m_ergebnisGitter;
    QVBoxLayout* m_schalter;
    QPushButton* m_berechnen;
    QPushButton* m_protokoll;
    QPushButton* m_schliessen;
    QPushButton* m_hilfe;
    QList<QLabel*> m_ergebnisse;
    QList<QWidget*> m_felder;
    struct Zeile {
        QWidget* feld;
        QString beschriftung;
        QList<QWidget*> teile;
    };
    QList<Zeile> m_zeilen;
};

}  // namespace pelagrix

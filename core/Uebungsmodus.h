#pragma once
// The one practice mechanism of the window frame. A window that declares practice tasks
// (Formfenster::uebung()) turns into its own exercise: the inputs are filled with a task and
// locked, the program computes quietly and hides its results ("?"), an answer box of the result's
// kind stands beside each answered result, "Prüfen" marks every answer right or wrong (a sign and
// a word), "Lösung" shows the results and the worked record, and "Übung beenden" - or closing the
// window - puts the window back exactly as it was.
//
//   if (auto* u = Uebungsmodus::beginnen(fenster, 4711, Uebungsstufe::Grundlagen))
//       connect(u, &Uebungsmodus::gewertet, this, [](int richtig, int falsch) { ... });

#include "core/Fensterzustand.h"
#include "core/Uebung.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pelagrix {

class Formfenster;
class Hemisphaere;

// The caption of a result label as its window shows it: the texts left of it in its row
// ("beobachtete Höhe hb"), without markup.
QString Ergebnisname(const QLabel* ergebnis);

// Whether a label's change by a computation made it a result: it read "---" or nothing before.
bool Ergebnis_gefuellt(const QString& vorher, const QString& nachher);

// The value an answer box holds in the kind's unit (Antwort_lesen), with its hemisphere letter;
// nothing when the box is empty.
std::optional<double> Antwortwert(Antwortart art, const QLineEdit* box, const Hemisphaere* buchstabe);

class Uebungsmodus : public QObject {
    Q_OBJECT
public:
    // Practice with task `nummer` of `stufe` in the window: a practice running there ends first.
    // nullptr, with the window as it was, when the window declares no tasks or the task does not
    // compute (its message has been shown).
    static Uebungsmodus* beginnen(Formfenster* fenster, std::uint32_t nummer, Uebungsstufe stufe);
    // The practice running in a window; nullptr when none.
    static Uebungsmodus* in(const QWidget* fenster);

    ~Uebungsmodus() override;

    struct Antwortfeld {
        Uebungsantwort antwort;
        QString name;       // the result's caption
        QString soll;       // the program's result text
        QLineEdit* box = nullptr;
        Hemisphaere* buchstabe = nullptr;
        QLabel* zeichen = nullptr;  // "✓ richtig" / "✗ falsch" after "Prüfen"
    };
    const QList<Antwortfeld>& antworten() const { return m_antworten; }
    std::uint32_t nummer() const { return m_nummer; }
    Uebungsstufe stufe() const { return m_stufe; }
    QString fallname() const { return m_fall; }
    QPushButton* knopfPruefen() const { return m_pruefen; }
    QPushButton* knopfLoesung() const { return m_loesung; }
    QPushButton* knopfBeenden() const { return m_beenden; }
    QPlainTextEdit* loesungsfeld() const { return m_loesungsfeld; }
    // The worked solution: the record's lines, or the results by caption for a window without one.
    QStringList loesungszeilen() const { return m_loesungszeilen; }

    // "Prüfen": marks each answer; the number of right answers.
    int pruefen();
    // "Lösung": the results and the worked record.
    void loesungZeigen();
    // "Übung beenden": the window as it was; the object goes.
    void beenden();

signals:
    // Once per task, at its first "Prüfen" (the answers as checked) or at "Lösung" shown before
    // any check (every answer wrong): the score of the task.
    void gewertet(int richtig, int falsch);
    void beendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Uebungsmodus(Formfenster* fenster, std::uint32_t nummer, Uebungsstufe stufe);
    bool aufbauen(const Uebungsbeschreibung& b);
    void sperren();
    QWidget* antwortzeile(Antwortfeld& a, QWidget* eltern);
    void groesseAnpassen();
    void werten(int richtig, int falsch);

    QPointer<Formfenster> m_fenster;
    std::unique_ptr<Fensterzustand> m_zustand;
    std::uint32_t m_nummer;
    Uebungsstufe m_stufe;
    QString m_fall;
    QList<Antwortfeld> m_antworten;
    QList<QLabel*> m_ergebnisse;  // every label the computation filled, hidden while practising
    QStringList m_ergebnistexte;
    QStringList m_loesungszeilen;
    QList<QPointer<QWidget>> m_eigene;  // the widgets practice added to the window
    QGroupBox* m_rahmen = nullptr;
    QPushButton* m_pruefen = nullptr;
    QPushButton* m_loesung = nullptr;
    QPushButton* m_beenden = nullptr;
    QPlainTextEdit* m_loesungsfeld = nullptr;
    bool m_ergebnisseStanden = false;  // the window showed its results when practice began
    bool m_gewertet = false;
    bool m_beendet = false;
};

}  // namespace pelagrix

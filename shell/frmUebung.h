#pragma once
// "Übungsaufgabe": the practice dialog. It chooses the tool (by its caption), the level and the
// task number (shown, and typed in to repeat a task: "Aufgabe 4711" is the same everywhere), sets
// the task in the tool's own window (practice mode, core/Uebungsmodus.h), prints or saves the
// class sheet of ten tasks from the shown number on, and keeps the session's score per tool,
// written into the protocol only when asked. It stays open beside the windows (modeless).

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class QComboBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace pelagrix {

class Hauptfensterdienste;
class Uebungsmodus;
enum class Uebungsstufe;

class frmUebung : public QDialog {
    Q_OBJECT
public:
    // werkzeuge: the windows offered, by name (default: every practice tool).
    explicit frmUebung(Hauptfensterdienste& dienste, QWidget* eltern = nullptr, const QStringList& werkzeuge = {});

    QComboBox* werkzeugliste() const { return m_werkzeug; }
    QRadioButton* optGrundlagen() const { return m_grundlagen; }
    QRadioButton* optPruefung() const { return m_pruefung; }
    QLineEdit* nummernfeld() const { return m_nummer; }
    QPushButton* knopfNeu() const { return m_neu; }
    QPushButton* knopfStellen() const { return m_stellen; }
    QPushButton* knopfDrucken() const { return m_drucken; }
    QPushButton* knopfPdf() const { return m_pdf; }
    QPushButton* knopfWertung() const { return m_wertungProtokoll; }
    QTableWidget* wertungstabelle() const { return m_tabelle; }

    QString werkzeug() const;  // the chosen window's name
    Uebungsstufe stufe() const;
    std::uint32_t nummer() const;

    // "Neue Aufgabe": a new number drawn and its task set.
    Uebungsmodus* neueAufgabe();
    // The shown number's task in the chosen tool's window; nullptr when it could not be set
    // (a message said why).
    Uebungsmodus* aufgabeStellen();
    // The sheet of ten tasks from the shown number on, through the printer dialog or into a PDF
    // file chosen in the save dialog; false when nothing was printed.
    bool blattDrucken();
    bool blattAlsPdf();
    bool blattAusgeben(QPrinter& drucker);

    struct Wertung {
        int richtig = 0;
        int falsch = 0;
    };
    Wertung wertung(const QString& werkzeug) const { return m_wertung.value(werkzeug); }
    // Writes the session's score into the protocol.
    void wertungProtokollieren();

private:
    void werten(const QString& werkzeug, int richtig, int falsch);
    void tabelleFuellen();
    void meldung(const QString& text);

    Hauptfensterdienste& m_dienste;
    QStringList m_namen;
    QComboBox* m_werkzeug;
    QRadioButton* m_grundlagen;
    QRadioButton* m_pruefung;
    QLineEdit* m_nummer;
    QPushButton* m_neu;
    QPushButton* m_stellen;
    QPushButton* m_drucken;
    QPushButton* m_pdf;
    QPushButton* m_wertungProtokoll;
    QTableWidget* m_tabelle;
    QHash<QString, Wertung> m_wertung;
};

}  // namespace pelagrix

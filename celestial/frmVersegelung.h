#pragma once
// "Versegelung": carries a DR position forward by course and distance run, so that each sight of a
// running fix gets the DR position of its own moment. A modal dialog of the position-line window,
// which reads the new position from it after "Übernehmen".

#include "celestial/modVersegelung.h"

#include <QDialog>

class QFrame;
class QPushButton;

namespace pelagrix {

class Hemisphaere;
class Maskenfeld;
class Zahlenfeld;

// The help topic of the dialog (the shell's topic table has the same number).
inline constexpr int VERSEGELUNG_HILFETHEMA = 308;

class frmVersegelung : public QDialog {
    Q_OBJECT
public:
    // The start position as line 1 of the position-line window shows it.
    frmVersegelung(const QString& breite, const QString& breiteVz, const QString& laenge, const QString& laengeVz,
                   QWidget* eltern = nullptr);

    Maskenfeld* breite() const { return m_breite; }
    Hemisphaere* vzPhi() const { return m_vzPhi; }
    Maskenfeld* laenge() const { return m_laenge; }
    Hemisphaere* vzLambda() const { return m_vzLambda; }
    Zahlenfeld* kurs() const { return m_kurs; }
    Zahlenfeld* distanz() const { return m_distanz; }
    QPushButton* knopfUebernehmen() const { return m_uebernehmen; }
    QPushButton* knopfAbbrechen() const { return m_abbrechen; }

    // "Übernehmen": on success the dialog closes and ergebnis() holds the new position.
    void cmdBerechnen_Click();
    const VersegelungErgebnis& ergebnis() const { return m_ergebnis; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    Maskenfeld* m_breite;
    Hemisphaere* m_vzPhi;
    Maskenfeld* m_laenge;
    Hemisphaere* m_vzLambda;
    Zahlenfeld* m_kurs;
    Zahlenfeld* m_distanz;
    QPushButton* m_uebernehmen;
    QPushButton* m_abbrechen;
    VersegelungErgebnis m_ergebnis;
};

}  // namespace pelagrix

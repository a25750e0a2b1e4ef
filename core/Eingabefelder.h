#pragma once
// The input boxes of the calculator windows.

#include <QLineEdit>
#include <QWidget>

class QLabel;
class QToolButton;

namespace pelagrix {

// Arrow up/down move the focus to the previous/next field as Shift+Tab/Tab would.
// Returns true when the key was one of the two.
bool Taste_HochRunter(QWidget* feld, int taste);

struct Filtergrenzen {
    short ganz = 6;      // integer places (a sign counts as one)
    short dezimalen = 2;
    bool negativ = false;
    int maxLaenge = 7;
};

// A numeric text box filtered by Taste_Filter; refused keys beep through the dialog seam.
class Zahlenfeld : public QLineEdit {
    Q_OBJECT
public:
    explicit Zahlenfeld(Filtergrenzen grenzen, QWidget* eltern = nullptr);
    Filtergrenzen grenzen() const { return m_grenzen; }

    // Pasted or dropped text goes through the keystroke filter character by character, as if it
    // were typed; refused characters are left out with one beep.
    void einfuegen(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    // One typed character through Taste_Filter; false when refused (the caller beeps).
    bool zeichenEingeben(QChar zeichen);

    Filtergrenzen m_grenzen;
};

// A masked box ("##°##\,#'", "##.##.####", "##:##:##"); the prompt character is "_".
// Enter is handled by the window even while the mask is incomplete.
class Maskenfeld : public QLineEdit {
    Q_OBJECT
public:
    // maske in the program's notation: "#" a digit, "\," a literal comma, other characters literal.
    explicit Maskenfeld(const QString& maske, QWidget* eltern = nullptr);
    // The box text as shown, "_" where nothing was typed.
    QString anzeige() const;
    // Replaces every "_" by "0", writes it back into the box and returns it.
    QString vervollstaendigen();
    // Sets a text that fits the mask; false (box unchanged) when it does not.
    bool setzen(const QString& text);
    QString maske() const { return m_maske; }

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    QString m_maske;
};

// A hemisphere letter ("N"/"S", "E"/"W") in a bordered label with an up-down spinner; a click on
// the label or either arrow toggles it.
class Hemisphaere : public QWidget {
    Q_OBJECT
public:
    Hemisphaere(const QString& erster, const QString& zweiter, const QString& anfang, QWidget* eltern = nullptr);
    QString buchstabe() const;
    void setzen(const QString& buchstabe);
    void umschalten();

signals:
    void umgeschaltet();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QString m_erster, m_zweiter;
    QLabel* m_label;
};

}  // namespace pelagrix

#pragma once
// The about box, which at program start also serves as the splash screen.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace pelagrix {

class frmInfo : public QDialog {
    Q_OBJECT
public:
    // mitOk: the about box with its "&OK" button; without it the window is the splash screen.
    explicit frmInfo(bool mitOk, QWidget* eltern = nullptr);

    // Shows the splash screen for one second without blocking, then runs `danach` (which shows
    // the main window) and closes.
    static void Als_Splash_zeigen(std::function<void()> danach);
    // The modal about box from the "?" menu.
    static void Info_zeigen(QWidget* eltern);
    // True when `w` is one of the program's existing windows.
    static bool IsFormLoaded(const QWidget* w);

    // The logo: a compass rose, drawn rather than shipped as a picture.
    static QPixmap Logo(int kantenlaenge, qreal pixelverhaeltnis = 1.0);

    static constexpr int Splashdauer = 1000;  // ms

    // The splash cannot be closed by the user (Escape, the window manager's close): until the
    // main window stands, it may be the program's only window, and closing it would end the program.
    void reject() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void aufbauen(bool mitOk);
    void zentrieren();

    QLabel* m_mail = nullptr;
    QLabel* m_site = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_splash = false;        // shown without "&OK" at program start
    bool m_splashFertig = false;  // the main window has been shown: the splash may close
};

}  // namespace pelagrix

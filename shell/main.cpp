// Pelagrix: the program. The info window stands for one second as the splash screen, then the
// main window opens.

#include "shell/Sprache.h"
#include "shell/frmInfo.h"
#include "shell/frmMain.h"

#include <QApplication>
#include <QLocale>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelagrix"));
    QApplication::setOrganizationName(QStringLiteral("Pelagrix"));
    QApplication::setApplicationVersion(QStringLiteral(PELAGRIX_VERSION));
    // The whole interface is German, whatever the system's language: the standard buttons of
    // Qt's dialogs too ("Ja", "Nein", "Abbrechen").
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    pelagrix::Qt_Uebersetzungen_laden();

    // The main window loads the settings itself as it is built, after the splash.
    std::unique_ptr<pelagrix::frmMain> hauptfenster;
    pelagrix::frmInfo::Als_Splash_zeigen([&hauptfenster] {
        hauptfenster = std::make_unique<pelagrix::frmMain>();
        hauptfenster->show();
    });
    return app.exec();
}

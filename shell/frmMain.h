#pragma once
// The application frame: the multi-document window "Pelagrix" with its menus, the four toolbars,
// the status bar with the two clocks, the tiled background and the window menu. Tool windows,
// the editor and the plots open as its children.

#include "core/Hauptfensterdienste.h"
#include "shell/Fensterkatalog.h"
#include "shell/modZeitzone.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace pelagrix {

class BackPic;
class Editor;
class Hilfesystem;
class Werkzeugfenster;

class frmMain : public QMainWindow, public Hauptfensterdienste {
    Q_OBJECT
public:
    explicit frmMain(QWidget* eltern = nullptr);
    ~frmMain() override;

    // ---- what the child windows ask of the frame ----
    void Statustext_setzen(const QString& text) override;
    void Editor_laden(const QString& pfad) override;
    void Protokoll_vorbereiten(const QString& pfad) override;
    bool Fenstereinstellungen() const override;
    QRect Clientbereich() const override;
    void Dateimenue_setzen(const QString& tag, bool oeffnen, bool speichern, bool speichernUnter) override;
    Werkzeugfenster* Fenster_oeffnen(const QString& fenstername) override;

    // ---- commands, as the menus and buttons run them ----
    // Opens the tool window of that name, or brings it to the front when it is open already.
    // nullptr for a window the program does not have (yet).
    Werkzeugfenster* Werkzeug_oeffnen(const QString& fenstername);
    // Whether a window of that name can be opened.
    static bool Werkzeug_vorhanden(const QString& fenstername);
    // The open window of that name, or nullptr.
    Werkzeugfenster* Werkzeug(const QString& fenstername) const;
    // Shows the editor (creating it when needed) and gives it the focus.
    Editor* Editor_zeigen();
    Editor* editor() const;

    // "&Datei" entries: 1 open, 2 save, 3 save as, 5 print, 7 end.
    void MenuDatei_Click(int eintrag);
    void Ueberlappend();
    void Untereinander();
    void Nebeneinander();
    void Protokolldatei_zeigen();
    void Zeitzoneninformation_zeigen();
    // One tick of the clock: panel 3 local time, panel 2 UTC.
    void Timer1_Timer();

    // The clock reads this zone and instant (tests fix both; the program uses the machine's;
    // an invalid zone means the machine's).
    void Uhr_setzen(const QTimeZone& zone, std::function<QDateTime()> jetzt);

    // ---- for the tests and for windows that need the frame ----
    QMdiArea* mdiBereich() const { return m_mdi; }
    QString Tag() const { return m_tag; }
    QLabel* Statusfeld(int nummer) const;  // 1 status, 2 UTC, 3 local time
    QList<QToolBar*> Symbolleisten() const { return m_leisten; }
    QAction* Aktion(const QString& objektname) const;
    QMenu* Menue(const QString& objektname) const;
    BackPic* Hintergrund() const { return m_hintergrund; }
    // True once "&Beenden" has ended the program.
    bool Beendet() const { return m_sofortEnde; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    // F1 that no child window took opens the main window's topic.
    void keyPressEvent(QKeyEvent* ereignis) override;
    // The toolbar band is switched only from the menu, so its check mark stays true.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    struct Eintrag {
        QString text;                 // "-" for a separator
        QString tipp;                 // tool tip of the toolbar button
        QString name;                 // objectName of the action
        int symbol = -1;              // Symbolart, -1 for none
        std::function<void()> befehl; // empty: entry present but disabled
    };
    QMenu* menueBauen(const QString& titel, const QString& objektname, const QList<Eintrag>& eintraege);
    QToolBar* leisteBauen(const QString& objektname, const QList<QAction*>& aktionen);
    QList<Eintrag> werkzeugeintraege(Menuegruppe menue);
    void menuesBauen();
    void statusleisteBauen();
    void einstellungenAnwenden();
    void fenstermenueFuellen();
    void anordnen(bool untereinander);
    void drucken();
    void bildeintragAnpassen();
    void Symbolleiste_Click();
    void Einstellungen_speichern_Click();
    QMdiSubWindow* aktivesKind() const;
    QTimeZone aktuelleZone() const;

    QMdiArea* m_mdi = nullptr;
    BackPic* m_hintergrund = nullptr;
    QList<QToolBar*> m_leisten;
    QLabel* m_status[3] = {nullptr, nullptr, nullptr};
    QAction* m_oeffnen = nullptr;
    QAction* m_speichern = nullptr;
    QAction* m_speichernUnter = nullptr;
    QMenu* m_dateimenue = nullptr;
    QAction* m_alsBild = nullptr;
    QAction* m_fenstereinstellungen = nullptr;
    QAction* m_symbolleiste = nullptr;
    QMenu* m_fenstermenue = nullptr;
    QList<QAction*> m_fensterliste;
    QTimer m_uhr;
    QTimeZone m_zone;
    std::function<QDateTime()> m_jetzt;
    QString m_tag;
    QHash<QString, QPointer<Werkzeugfenster>> m_fenster;
    QPointer<Editor> m_editor;
    std::unique_ptr<Hilfesystem> m_hilfe;
    bool m_sofortEnde = false;
};

}  // namespace pelagrix

#pragma once
// The help viewer: a window of its own beside the main window with the contents, the keyword
// index and the full-text search of the help pages (Hilfethemen.h), and the page itself.

#include "core/Dialogdienst.h"
#include "shell/Hilfethemen.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace pelagrix {

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    // Shows the page of a topic; an unknown number shows the start page.
    void Thema_zeigen(int nummer);
    // The three pages of the side panel.
    void Inhalt_zeigen();
    void Index_zeigen();
    void Suchen_zeigen();

    // The topic of the page shown (-1 for a page outside the topic table).
    int aktuellesThema() const;
    QTextBrowser* browser() const { return m_browser; }

    // Runs the full-text search as if the user had typed `anfrage` and pressed "Suchen".
    void Suche_ausfuehren(const QString& anfrage);

    enum Reiter { ReiterInhalt = 0, ReiterIndex = 1, ReiterSuchen = 2 };

private:
    void Inhalt_fuellen();
    void Index_fuellen(const QString& filter);
    void Verweis_folgen(const QUrl& ziel);
    void Seite_gewechselt(const QUrl& adresse);
    void Indexeintrag_oeffnen(QListWidgetItem* eintrag);

    QTabWidget* m_reiter = nullptr;
    QTreeWidget* m_inhalt = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QListWidget* m_index = nullptr;
    QLineEdit* m_suchfeld = nullptr;
    QListWidget* m_treffer = nullptr;
    QTextBrowser* m_browser = nullptr;
    QList<hilfe::Indexeintrag> m_schlagworte;
};

// The help service of the program: opens (and keeps) one viewer window. The main window owns
// it and installs it with Hilfedienst::setzen.
class Hilfesystem : public Hilfedienst {
public:
    // hauptfenster: the viewer opens over it and goes with it; it is a window of its own, not
    // blocked by a dialog that is modal to the main window.
    explicit Hilfesystem(QWidget* hauptfenster = nullptr);
    ~Hilfesystem() override;

    void thema(int nummer) override;
    void inhalt() override;
    void index() override;
    void suchen() override;

    // The viewer, once one of the requests above has opened it.
    Hilfefenster* fenster() const { return m_fenster; }

private:
    Hilfefenster& bereitstellen();

    QPointer<QWidget> m_hauptfenster;
    QPointer<Hilfefenster> m_fenster;
};

}  // namespace pelagrix

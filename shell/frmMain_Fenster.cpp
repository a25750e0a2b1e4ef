// The main window's "&Fenster" menu: cascading, tiling and the list of open windows.
#include "shell/frmMain.h"

#include "shell/Almanachoption.h"

#include "shell/Kachelung.h"
#include "core/Sanduhr.h"

#include "core/Formatierung.h"

#include "core/Dateimenue.h"
#include "core/Dialogdienst.h"
#include "core/Werkzeugfenster.h"
#include "core/Zeichenbild.h"
#include "core/modDaten.h"
#include "core/modDatenmodul.h"
#include "core/modDatenordner.h"
#include "core/modFehlerbehandlung.h"
#include "core/modProtokoll.h"
#include "shell/BackPic.h"
#include "shell/Editor.h"
#include "shell/Fensterkatalog.h"
#include "shell/GpxBefehle.h"
#include "shell/Hilfe.h"
#include "shell/Produktinfo.h"
#include "core/Symbole.h"
#include "shell/frmInfo.h"
#include "shell/frmOptionen.h"
#include "shell/modShell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

namespace pelagrix {

// ---------------------------------------------------------------- "&Fenster"

void frmMain::Ueberlappend()
{
    // Each window one title bar further down and right, so that every title stays visible. A
    // resizable window gives up what would reach beyond the area, but never below its usable
    // minimum; a window that cannot fit starts the cascade again at the top left corner.
    QList<QMdiSubWindow*> fenster;
    for (QMdiSubWindow* f : m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (f->isVisible() && !f->isMinimized()) fenster << f;
    if (fenster.isEmpty()) return;
    const QRect flaeche = Clientbereich();
    const int schritt = fenster.first()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, fenster.first()) + 4;
    QPoint ecke(0, 0);
    for (QMdiSubWindow* f : fenster) {
        if (f->isMaximized()) f->showNormal();
        const QSize mindestens = f->minimumSize().expandedTo(f->minimumSizeHint()).boundedTo(flaeche.size());
        auto passend = [&](QPoint p) {
            return f->size().boundedTo(flaeche.size() - QSize(p.x(), p.y())).expandedTo(mindestens);
        };
        QSize groesse = passend(ecke);
        if (ecke.x() + groesse.width() > flaeche.width() || ecke.y() + groesse.height() > flaeche.height()) {
            ecke = QPoint(0, 0);
            groesse = passend(ecke);
        }
        f->setGeometry(QRect(ecke, groesse));
        f->raise();
        ecke += QPoint(schritt, schritt);
    }
    m_mdi->setActiveSubWindow(fenster.last());
}
void frmMain::Untereinander() { anordnen(true); }
void frmMain::Nebeneinander() { anordnen(false); }

void frmMain::anordnen(bool untereinander)
{
    // The active window first, then the others as they were last active.
    QList<QMdiSubWindow*> fenster;
    const auto verlauf = m_mdi->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = verlauf.crbegin(); it != verlauf.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) fenster << *it;
    const int n = int(fenster.size());
    if (n == 0) return;
    for (QMdiSubWindow* f : fenster)
        if (f->isMaximized()) f->showNormal();

    // Fixed tool windows keep their size, the resizable ones (editor, drawings) share the rest;
    // what does not fit beside the others wraps into a further row or column.
    QList<Kachel> kacheln;
    for (QMdiSubWindow* f : fenster) {
        Kachel k;
        k.groesse = f->size();
        k.minimum = f->minimumSize().expandedTo(f->minimumSizeHint());
        k.maximum = f->maximumSize();
        k.fest = f->minimumSize() == f->maximumSize();
        // The editor is for reading and writing: a third of the area, or what it has if less.
        if (qobject_cast<Editor*>(f->widget()))
            k.brauchbar = f->size().boundedTo(Clientbereich().size() / 3).expandedTo(k.minimum);
        kacheln << k;
    }
    const QList<QRect> plaetze = Kacheln_anordnen(kacheln, Clientbereich(), untereinander);
    for (int i = 0; i < n; ++i) fenster[i]->setGeometry(plaetze[i]);
}

void frmMain::fenstermenueFuellen()
{
    qDeleteAll(m_fensterliste);
    m_fensterliste.clear();
    const auto liste = m_mdi->subWindowList();
    if (liste.isEmpty()) return;
    m_fensterliste << m_fenstermenue->addSeparator();
    QMdiSubWindow* aktiv = aktivesKind();
    int nummer = 0;
    for (QMdiSubWindow* f : liste) {
        ++nummer;
        QString titel = f->windowTitle();
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = m_fenstermenue->addAction(nummer < 10 ? QStringLiteral("&%1 %2").arg(nummer).arg(titel) : titel);
        a->setCheckable(true);
        a->setChecked(f == aktiv);
        QPointer<QMdiSubWindow> ziel(f);
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (!ziel) return;
            if (ziel->isMinimized()) ziel->showNormal();
            m_mdi->setActiveSubWindow(ziel);
        });
        m_fensterliste << a;
    }
}

}  // namespace pelagrix

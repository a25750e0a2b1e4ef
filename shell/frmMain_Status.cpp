// The main window's status bar: the active window's title and the two clocks.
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

namespace {

QString Uhrzeittext(const QDateTime& dt) { return Formatieren(dt, QStringLiteral("dd.mm.yyyy hh:mm:ss")); }

}  // namespace

// Creates the three labels in m_status: 0 the status text, 1 UTC, 2 local time. The status label
// stretches over the free space on the left; the clocks are permanent widgets on the right.
void frmMain::statusleisteBauen()
{
    const char* namen[3] = {"Status", "UTC", "Systemzeit"};
    for (int i = 0; i < 3; ++i) {
        m_status[i] = new QLabel(this);
        m_status[i]->setObjectName(QString::fromLatin1(namen[i]));
        m_status[i]->setContentsMargins(4, 0, 4, 0);
    }
    // The clocks keep their width while the seconds tick.
    const int breite = m_status[1]->fontMetrics().horizontalAdvance(QStringLiteral(" UTC 00.00.0000 00:00:00 ")) + 12;
    m_status[1]->setMinimumWidth(breite);
    m_status[2]->setMinimumWidth(breite);
    statusBar()->addWidget(m_status[0], 1);
    statusBar()->addPermanentWidget(m_status[1]);
    statusBar()->addPermanentWidget(m_status[2]);
}



// ---------------------------------------------------------------- "&?" and the clock

void frmMain::Zeitzoneninformation_zeigen()
{
    // Uses the same zone and clock source as the timer, so the message matches the status bar.
    const Zeitzoneninfo z = Zeitzone_ermitteln(aktuelleZone(), m_jetzt());
    Dialogdienst::instanz().meldung(this,
                                   {QStringLiteral("Zeitzoneninformation"), z.Zeitzonen_Text, Symbol::Information, Ok});
}

// An empty function falls back to the current UTC time, and an invalid zone means the system zone;
// the labels update at once instead of at the next tick.
void frmMain::Uhr_setzen(const QTimeZone& zone, std::function<QDateTime()> jetzt)
{
    m_zone = zone;
    m_jetzt = jetzt ? std::move(jetzt) : [] { return QDateTime::currentDateTimeUtc(); };
    Timer1_Timer();
}

QTimeZone frmMain::aktuelleZone() const
{
    // The machine's zone is asked anew each time, so a change of zone shows at the next tick.
    return m_zone.isValid() ? m_zone : QTimeZone::systemTimeZone();
}

void frmMain::Timer1_Timer()
{
    const Zeitzoneninfo z = Zeitzone_ermitteln(aktuelleZone(), m_jetzt());
    // Label 2 shows the zone's local time and label 1 UTC, both worked out from one reading of
    // m_jetzt.
    m_status[2]->setText(QStringLiteral(" ZZ ") + Uhrzeittext(z.Lokale_Zeit));
    m_status[1]->setText(QStringLiteral(" UTC ") + Uhrzeittext(z.UTC_Jetzt));
}

QLabel* frmMain::Statusfeld(int nummer) const
{
    // The number counts from 1 in the labels' order: 1 is the status, 3 the local time; 0 or 4
    // gives nullptr.
    return nummer >= 1 && nummer <= 3 ? m_status[nummer - 1] : nullptr;
}

}  // namespace pelagrix

#include "core/Werkzeugfenster.h"

#include "core/modAlmanachvermerk.h"

#include "core/Dialogdienst.h"
#include "core/Hauptfensterdienste.h"
#include "core/Tastaturregeln.h"
#include "core/modDaten.h"
#include "core/modFehlerbehandlung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace pelagrix {

Werkzeugfenster::Werkzeugfenster(Hauptfensterdienste& dienste, const QString& abschnitt,
                                 const QString& statustitel, int hilfethema, QWidget* eltern)
    : QWidget(eltern), m_dienste(dienste), m_abschnitt(abschnitt), m_statustitel(statustitel),
      m_hilfethema(hilfethema)
{
    setObjectName(abschnitt);
    setAttribute(Qt::WA_DeleteOnClose, false);  // the subwindow owns and deletes us
    Tastaturregeln_einrichten();
}

Werkzeugfenster::Werkzeugfenster(Hauptfensterdienste& dienste, const QString& abschnitt, QWidget* eltern)
    : Werkzeugfenster(dienste, abschnitt, QString(), 0, eltern)
{
    setWindowTitle(abschnitt);
}

Werkzeugfenster::~Werkzeugfenster()
{
    // The children go after this destructor, and losing their focus may activate another
    // subwindow; by then the window must no longer listen.
    disconnect(m_aktivierung);
}

void Werkzeugfenster::artSetzen(const Fensterart& art)
{
    m_statustitel = art.statustitel;
    m_hilfethema = art.hilfethema;
    setWindowTitle(art.titel);
    if (m_rahmen) m_rahmen->setWindowTitle(art.titel);
}

QMdiSubWindow* Werkzeugfenster::einbetten(QMdiArea* bereich)
{
    Fehlerfalle(QStringLiteral(" Form_Load"), [&] {
        rahmenLaden();
        laden();
    }, this);

    auto* sw = bereich->addSubWindow(this);
    m_rahmen = sw;
    sw->setAttribute(Qt::WA_DeleteOnClose);
    sw->setWindowIcon(windowIcon());
    if (!groesseVeraenderbar()) {
        // Fixed border: title and close box only, no minimise or maximise.
        sw->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sw->setOption(QMdiSubWindow::RubberBandResize, false);
        adjustSize();
        sw->adjustSize();
        sw->setFixedSize(sw->sizeHint());
    }
    sw->installEventFilter(this);
    Platzierung_verfolgen(sw);
    standardPlatzierung(sw);

    if (m_dienste.Fenstereinstellungen()) {
        Fenster_laden(sw, m_abschnitt, false);
        const QRect r = korrigiertePlatzierung(sw->geometry(), m_dienste.Clientbereich());
        if (r != sw->geometry()) sw->setGeometry(r);
    }

    m_aktivierung = connect(bereich, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* aktiv) {
        const bool ich = aktiv && aktiv == m_rahmen;
        if (ich && !m_aktiv) {
            m_aktiv = true;
            aktiviert();
        } else if (!ich && m_aktiv) {
            m_aktiv = false;
            deaktiviert();
        }
    });
    sw->show();
    bereich->setActiveSubWindow(sw);
    return sw;
}

bool Werkzeugfenster::Ausserhalb(const QRect& f, const QRect& client)
{
    // The rule is stated in twips with a 100-twip margin; compare in twips to keep its edges.
    constexpr qint64 RAND = 100;
    const qint64 l = qint64(f.left()) * TWIPS_PRO_PIXEL, t = qint64(f.top()) * TWIPS_PRO_PIXEL;
    const qint64 w = qint64(f.width()) * TWIPS_PRO_PIXEL, h = qint64(f.height()) * TWIPS_PRO_PIXEL;
    const qint64 W = qint64(client.width()) * TWIPS_PRO_PIXEL, H = qint64(client.height()) * TWIPS_PRO_PIXEL;
    return l + w - RAND > W || t + h - RAND > H || l < -RAND || t < -RAND;
}

QPoint Werkzeugfenster::Position_korrigieren(const QRect& f, const QRect& client)
{
    return Ausserhalb(f, client) ? QPoint(0, 0) : f.topLeft();
}

QRect Werkzeugfenster::korrigiertePlatzierung(const QRect& r, const QRect& client) const
{
    // A resizable window stored larger than the area would reach beyond it wherever it goes.
    QSize groesse = r.size();
    if (m_rahmen && client.isValid())
        groesse = groesse.boundedTo(client.size()).expandedTo(m_rahmen->minimumSize());
    const QRect begrenzt(r.topLeft(), groesse);
    return QRect(Position_korrigieren(begrenzt, client), groesse);
}

void Werkzeugfenster::aktiviert()
{
    if (!m_statustitel.isEmpty()) m_dienste.Statustext_setzen(Almanachvermerk(m_statustitel, m_abschnitt));
    // A mouse click activates the window and puts the focus into the clicked field; moving it to
    // the first field would send the next keystrokes elsewhere.
    const QWidget* fokus = QApplication::focusWidget();
    if (QApplication::mouseButtons() != Qt::NoButton && fokus && isAncestorOf(fokus)) return;
    fokusSetzen();
}

void Werkzeugfenster::fokusSetzen()
{
    setFocus();
}

bool Werkzeugfenster::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // The type first: during the subwindow's destruction its children leave it, and comparing with
    // the guarded pointer would cast an object that is no longer a subwindow.
    if (ereignis->type() == QEvent::Close && objekt == m_rahmen.data()) {
        // A window closed under an open dialog would be deleted beneath it (a delayed mnemonic
        // click on "&Schließen" arrives while the message is shown).
        if (Dialogdienst::offen() > 0 || !darfSchliessen()) {
            ereignis->ignore();
            return true;
        }
        schliessenVorbereiten();
        return false;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

void Werkzeugfenster::schliessenVorbereiten()
{
    if (!m_statustitel.isEmpty()) m_dienste.Statustext_setzen(QString());
    if (m_rahmen) {
        m_rahmen->removeEventFilter(this);
        Fenster_speichern(m_rahmen, m_abschnitt);
    }
    if (m_aktiv) {
        m_aktiv = false;
        deaktiviert();
    }
    geschlossen();
    rahmenGeschlossen();
}

void Werkzeugfenster::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_F1) {
        Hilfe_zeigen(m_hilfethema);
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

}  // namespace pelagrix

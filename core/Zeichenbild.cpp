/*
 * Base widget for a square drawing that can be shown, saved as an image or printed. paintEvent
 * draws through render() into the widget's rectangle, while saving goes through Bild_schreiben and
 * printing through Seite_malen, each given the widget itself. The caption, file name and caption
 * line come from the nearest enclosing Werkzeugfenster, found by walking up the parents. The last
 * folder used for images is kept in the settings. The context menu lists actions added with
 * voranstellen, then a separator, then save and print.
 */
#include "core/Zeichenbild.h"

#include "core/Dialogdienst.h"
#include "core/Formatierung.h"
#include "core/Werkzeugfenster.h"
#include "core/modDatenmodul.h"
#include "core/modFehlerbehandlung.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <stdexcept>

namespace pelagrix {

namespace {

const QString STRICH = QStringLiteral(" – ");

Werkzeugfenster* Fenster_von(const QWidget* w)
{
    // Starts at the parent and returns the nearest Werkzeugfenster ancestor, or nullptr when there
    // is none.
    for (QWidget* e = w ? w->parentWidget() : nullptr; e; e = e->parentWidget())
        if (auto* f = qobject_cast<Werkzeugfenster*>(e)) return f;
    return nullptr;
}

QString Startordner()
{
    const QString gemerkt =
        Einstellung_lesen(Zeichenbild::ordnerAbschnitt(), Zeichenbild::ordnerSchluessel());
    // The remembered folder is used only while it still exists as a directory. Otherwise the
    // pictures folder is used, or the home folder when that is missing too.
    if (!gemerkt.isEmpty() && QFileInfo(gemerkt).isDir()) return gemerkt;
    const QString bilder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(bilder).isDir() ? bilder : QDir::homePath();
}

}  // namespace

Zeichenbild::Zeichenbild(QWidget* eltern) : QWidget(eltern)
{
    m_speichern = new QAction(QStringLiteral("Als Bild speichern..."), this);
    m_speichern->setObjectName(QStringLiteral("aktAlsBild"));
    m_drucken = new QAction(QStringLiteral("Drucken..."), this);
    m_drucken->setObjectName(QStringLiteral("aktBildDrucken"));
    connect(m_speichern, &QAction::triggered, this, &Zeichenbild::Als_Bild_speichern);
    connect(m_drucken, &QAction::triggered, this, &Zeichenbild::Drucken);
}

QString Zeichenbild::ordnerAbschnitt() { return QStringLiteral("Zeichnungen"); }
QString Zeichenbild::ordnerSchluessel() { return QStringLiteral("Bildordner"); }

QSizeF Zeichenbild::zeichnungsgroesse() const
{
    // Sized by the shorter side, so a 400×300 widget draws in 300×300.
    const int seite = std::min(width(), height());
    return QSizeF(seite, seite);
}

QSizeF Zeichenbild::bildgroesse() const
{
    // When m_bildrahmen is set, its size replaces the widget's own.
    return QSizeF(m_bildrahmen ? m_bildrahmen->size() : size());
}

QFont Zeichenbild::bildschrift() const
{
    // In pixels, so that the texts scale with the drawing on a page as they do on screen.
    QFont f = font();
    // The pixel size the font actually has is fixed, with at least 1 pixel.
    f.setPixelSize(std::max(1, QFontInfo(font()).pixelSize()));
    return f;
}

QString Zeichenbild::fenstertitel() const
{
    // Without a Werkzeugfenster ancestor, the title of the top-level window is used.
    if (const Werkzeugfenster* f = Fenster_von(this)) return f->windowTitle();
    return window()->windowTitle();
}

QString Zeichenbild::bildunterschrift() const
{
    QString text = fenstertitel() + STRICH + Formatieren(QDateTime::currentDateTime(), QStringLiteral("dd.mm.yyyy hh:mm:ss"));
    // The values text comes from the m_werte callback and is added only when one is set and the
    // text is not empty.
    const QString werte = m_werte ? m_werte() : QString();
    if (!werte.isEmpty()) text += STRICH + werte;
    return text;
}

QString Zeichenbild::dateiname() const
{
    const Werkzeugfenster* f = Fenster_von(this);
    QString name = f ? f->abschnitt() : QString();
    // "frmFidK" becomes "FidK". No window, or nothing after "frm", gives "Zeichnung".
    if (name.startsWith(QLatin1String("frm"))) name = name.mid(3);
    return name.isEmpty() ? QStringLiteral("Zeichnung") : name;
}

void Zeichenbild::voranstellen(QAction* aktion)
{
    m_voran << aktion;
}

QMenu* Zeichenbild::kontextmenue(QWidget* eltern)
{
    auto* menue = new QMenu(eltern);
    // The menu deletes itself once closed. The actions belong to this widget, so they outlive each
    // menu.
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->addActions(m_voran);
    if (!m_voran.isEmpty()) menue->addSeparator();
    menue->addAction(m_speichern);
    menue->addAction(m_drucken);
    return menue;
}

void Zeichenbild::contextMenuEvent(QContextMenuEvent* e)
{
    kontextmenue(this)->popup(e->globalPos());
}

void Zeichenbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    render(p, QRectF(rect()));
}

void Zeichenbild::Als_Bild_speichern()
{
    Fehlerfalle(QStringLiteral(" mnuAlsBild_Click"), [this] {
        Dateiauswahl a;
        a.titel = QStringLiteral("Als Bild speichern");
        a.ordner = Startordner();
        a.vorschlag = QDir(a.ordner).filePath(dateiname() + QStringLiteral(".png"));
        a.filter = QStringList{QStringLiteral("PNG-Bild (*.png)"), QStringLiteral("SVG-Grafik (*.svg)"),
                               QStringLiteral("PDF-Dokument (*.pdf)")};
        a.standardEndung = QStringLiteral("png");
        QString pfad = Dialogdienst::instanz().dateiSpeichern(this, a);
        // An empty path means the user cancelled.
        if (pfad.isEmpty()) return;
        std::optional<Bildformat> format = Bildformat_zu(pfad);
        // When Bildformat_zu finds no format in the path, ".png" is added and PNG is written, so
        // the ending matches the content.
        if (!format) {
            pfad += QStringLiteral(".png");
            format = Bildformat::Png;
        }
        QString grund;
        if (Bild_schreiben(*this, pfad, *format, &grund)) {
            // A store that cannot be written only loses the folder for the next time.
            Einstellung_speichern(ordnerAbschnitt(), ordnerSchluessel(), QFileInfo(pfad).absolutePath());
            return;
        }
        // The reason comes from Bild_schreiben, and the folder is not remembered.
        const QString text = QStringLiteral("Das Bild konnte nicht gespeichert werden. Grund: ") + grund;
        Dialogdienst::instanz().meldung(this, {QStringLiteral("Pelagrix"), text, Symbol::Warnung, Ok});
    }, this);
}

void Zeichenbild::Drucken()
{
    Fehlerfalle(QStringLiteral(" mnuDrucken_Click"), [this] {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(fenstertitel());
        drucker.setPageLayout(Bildseite());
        if (!Dialogdienst::instanz().drucker(this, drucker)) return;  // cancelled: nothing printed
        QPainter p;
        // A printer that cannot be painted on throws out of the lambda into Fehlerfalle.
        if (!p.begin(&drucker)) throw std::runtime_error("Drucker nicht bereit");
        // The whole page in the printer's device pixels goes to Seite_malen.
        Seite_malen(*this, p, QRectF(0, 0, drucker.width(), drucker.height()));
        p.end();
    }, this);
}

Zeichenbild* Zeichenbild_in(QWidget* fenster)
{
    if (!fenster) return nullptr;
    if (auto* b = qobject_cast<Zeichenbild*>(fenster)) return b;
    // Otherwise the first Zeichenbild among all of its descendants is returned, or nullptr.
    return fenster->findChild<Zeichenbild*>();
}

}  // namespace pelagrix

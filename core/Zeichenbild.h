#pragma once
// The drawing part of a window (the plot of a fix, the current triangle, the limiting courses,
// the star chart). It paints through one render() on screen, on paper and into files, and its
// context menu saves the drawing as a picture ("Als Bild speichern...") or prints it on a page of
// its own. The owning window supplies the key values of the caption line.
//
//     class Meinbild : public Zeichenbild {
//         void render(QPainter& p, const QRectF& ziel) const override { ... }
//     };
//     m_bild = new Meinbild(this);
//     m_bild->werteSetzen([this] { return QStringLiteral("Kurs ") + m_kurs->text(); });

#include "core/Bildausgabe.h"

#include <QList>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

namespace pelagrix {

class Zeichenbild : public QWidget, public Bildquelle {
    Q_OBJECT
public:
    explicit Zeichenbild(QWidget* eltern = nullptr);

    // The drawing into ziel (declared here again so that it hides QWidget's render()).
    void render(QPainter& maler, const QRectF& ziel) const override = 0;

    // The drawing's square on screen: the largest one at the top left (the drawings are square).
    QSizeF zeichnungsgroesse() const override;
    // The widget's size, or that of the window the picture stands for (bildrahmenSetzen).
    QSizeF bildgroesse() const override;
    // "<window title> – dd.MM.yyyy HH:mm:ss – <key values>".
    QString bildunterschrift() const override;
    QFont bildschrift() const override;

    // The key values of the caption, asked for when a picture is made.
    void werteSetzen(std::function<QString()> werte) { m_werte = std::move(werte); }
    // A window that is nothing but its drawing gives the picture its own size.
    void bildrahmenSetzen(QWidget* rahmen) { m_bildrahmen = rahmen; }

    // The context menu: the owner's entries (voranstellen), then "Als Bild speichern..." and
    // "Drucken...".
    void voranstellen(QAction* aktion);
    QMenu* kontextmenue(QWidget* eltern);
    QAction* speichernAktion() const { return m_speichern; }
    QAction* druckenAktion() const { return m_drucken; }

    // "Als Bild speichern...": the file dialog (PNG, SVG, PDF, the last folder again), then the
    // picture in the format of the chosen ending.
    void Als_Bild_speichern();
    // "Drucken": the printer dialog, then the page of the PDF.
    void Drucken();

    // The settings entry of the last folder a picture went to.
    static QString ordnerAbschnitt();
    static QString ordnerSchluessel();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    QString fenstertitel() const;
    QString dateiname() const;

    std::function<QString()> m_werte;
    QWidget* m_bildrahmen = nullptr;
    QList<QAction*> m_voran;
    QAction* m_speichern;
    QAction* m_drucken;
};

// The drawing part inside a window or one of its children (nullptr when it has none).
Zeichenbild* Zeichenbild_in(QWidget* fenster);

}  // namespace pelagrix

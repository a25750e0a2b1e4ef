#pragma once
// A window that is nothing but a drawing (the plot of a fix, the current triangle): the drawing
// square and centred in a window the user may resize within fixed limits, no status title, and
// the drawing's context menu anywhere in the window. The picture and the print of the window are
// those of its drawing, at the window's size.
//
//     class frmPlot : public Zeichenfenster {
//     public:
//         frmPlot(Hauptfensterdienste& d, QWidget* e = nullptr)
//             : Zeichenfenster(d, QStringLiteral("frmPlot"), {131, 150, 631, 650, 5650, 5940}, e)
//         {
//             bildSetzen(m_pic = new Plotbild);
//             m_pic->werteSetzen([this] { return m_werte; });
//         }
//     };

#include "core/Werkzeugfenster.h"

#include <QRectF>

class QPainter;

namespace pelagrix {

class Zeichenbild;

struct Zeichenfenstermasse {
    int minBreite = 0, minHoehe = 0;  // pixels, as the user drags the frame
    int maxBreite = 0, maxHoehe = 0;
    int breiteTwips = 0, hoeheTwips = 0;  // the size the window opens with
};

class Zeichenfenster : public Werkzeugfenster {
    Q_OBJECT
public:
    Zeichenfenster(Hauptfensterdienste& dienste, const QString& abschnitt, const Zeichenfenstermasse& masse,
                   QWidget* eltern = nullptr);

    Zeichenbild* bild() const { return m_bild; }
    // The drawing into any square (screen, print, export).
    void render(QPainter& maler, const QRectF& ziel) const;

    // The drawing has no status title: the panel is emptied rather than left to the window before.
    void aktiviert() override;

protected:
    // The window's drawing; it becomes a child and fills the centred square.
    void bildSetzen(Zeichenbild* bild);

    bool groesseVeraenderbar() const override { return true; }
    void standardPlatzierung(QMdiSubWindow* rahmen) override;
    void resizeEvent(QResizeEvent* ereignis) override;
    QSize sizeHint() const override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    Zeichenfenstermasse m_masse;
    Zeichenbild* m_bild = nullptr;
};

}  // namespace pelagrix

#pragma once
// A picture painted as the background of the main window's client area, over a back colour.
// Styles: 0 once, centred; 1 scaled to fit keeping its proportions, centred; 2 repeated in rows
// and columns from the top left corner; 3 stretched over the whole area.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>

class QMdiArea;

namespace pelagrix {

class BackPic : public QObject {
    Q_OBJECT
public:
    enum Stil { Zentriert = 0, Eingepasst = 1, Gekachelt = 2, Gestreckt = 3 };

    // Paints the background of `bereich` and repaints it whenever the area changes size.
    BackPic(QMdiArea* bereich, Stil stil, const QImage& bild, const QColor& rueckfarbe);

    void setStil(Stil stil);
    void setBild(const QImage& bild);
    void setRueckfarbe(const QColor& farbe);
    Stil stil() const { return m_stil; }
    // Paints the area anew (after the client area changed, e.g. the toolbar band was toggled).
    void Aktualisieren();

    // The background of an area of `groesse` as the style paints it.
    static QImage Zeichnen(const QSize& groesse, Stil stil, const QImage& bild, const QColor& rueckfarbe);

    // The main window's picture: 80 × 80 pixels of a quiet sea with a compass rose, drawn to
    // repeat seamlessly, on a transparent ground so the back colour shows through.
    static QImage Seekachel();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QPointer<QMdiArea> m_bereich;
    Stil m_stil;
    QImage m_bild;
    QColor m_rueckfarbe;
};

}  // namespace pelagrix

#pragma once
// Pieces the terrestrial windows share: the white drawing surface of the vector drawings and the
// display of the messages a calculation asks for.

#include "core/Zeichenbild.h"
#include "terrestrial/modRechenmeldung.h"
#include "terrestrial/modZeichnung.h"

#include <QList>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace pelagrix {

// A drawing area ("Pic1"): paints a Zeichnung scaled to its whole rectangle on white.
class Zeichenflaeche : public Zeichenbild {
    Q_OBJECT
public:
    explicit Zeichenflaeche(QWidget* eltern = nullptr);

    void zeichnen(const Zeichnung& z);
    const Zeichnung& zeichnung() const { return m_zeichnung; }

    // The one painting path for screen, print and export.
    void render(QPainter& maler, const QRectF& ziel) const override;

private:
    Zeichnung m_zeichnung;
};

// Shows the messages in order; a message that names a field ("txtEingabe(1)") puts the focus
// into felder[1].
void Meldungen_zeigen(QWidget* fenster, const Rechenmeldungen& meldungen, const QList<QWidget*>& felder);

}  // namespace pelagrix

/*
 * Paints a Zeichnung onto a white, clipped, antialiased rectangle. Model points are mapped into
 * that rectangle, and the text labels are placed using sizes measured with the painter's current
 * font. Calculation messages are shown one after another, and the keyboard focus moves to any
 * input field that a message names by index.
 */
#include "terrestrial/frmTerrestrisch.h"

#include "core/Formatierung.h"
#include "core/modFehlerbehandlung.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace pelagrix {

namespace {

// Schwarz, and any value not listed, falls through to black.
QColor Farbe(Zeichenfarbe f)
{
    switch (f) {
    case Zeichenfarbe::Blau: return QColor(0, 0, 255);
    case Zeichenfarbe::Rot: return QColor(220, 0, 0);
    case Zeichenfarbe::Gruen: return QColor(0, 150, 0);  // pure green is hard to read on white
    case Zeichenfarbe::Schwarz: break;
    }
    return QColor(0, 0, 0);
}

}  // namespace

Zeichenflaeche::Zeichenflaeche(QWidget* eltern) : Zeichenbild(eltern)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Zeichenflaeche::zeichnen(const Zeichnung& z)
{
    m_zeichnung = z;
    // update() only schedules a repaint, so several zeichnen calls in a row lead to one paint with
    // the last drawing.
    update();
}

void Zeichenflaeche::render(QPainter& p, const QRectF& ziel) const
{
    // Saving here and restoring at the end keeps the pen, clip and render hint from leaking into
    // the caller's painter, which matters when print or export keep drawing with it.
    p.save();
    p.fillRect(ziel, Qt::white);
    p.setClipRect(ziel);
    p.setRenderHint(QPainter::Antialiasing);
    auto punkt = [&](Zeichenpunkt q) {
        const Zeichenpunkt b = m_zeichnung.abbilden(q, ziel.width(), ziel.height());
        return QPointF(ziel.left() + b.x, ziel.top() + b.y);
    };
    const QFontMetricsF fm(p.font());
    // The label boxes are laid out once for all text elements and come back in element order. The
    // counter n walks through them in step with the non-line elements below, so there must be one
    // box for each such element.
    const auto felder = m_zeichnung.beschriftungen(ziel.width(), ziel.height(), [&](const std::string& t) {
        return Textmass{fm.horizontalAdvance(Text(t)), fm.height()};
    });
    std::size_t n = 0;
    for (const Zeichenelement& e : m_zeichnung.elemente) {
        QPen stift(Farbe(e.farbe), e.stiftbreite);
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
        if (e.art == Zeichenelement::Art::Linie) {
            p.drawLine(punkt(e.von), punkt(e.bis));
        } else {
            const Beschriftungsfeld& f = felder[n++];
            p.drawText(QRectF(ziel.left() + f.x, ziel.top() + f.y, f.breite, f.hoehe),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, Text(e.text));
        }
    }
    p.restore();
}

void Meldungen_zeigen(QWidget* fenster, const Rechenmeldungen& meldungen, const QList<QWidget*>& felder)
{
    for (const Rechenmeldung& m : meldungen) {
        Fehlermeldung(m.nummer, Text(m.text), fenster);
        const auto auf = m.fokus.find('('), zu = m.fokus.find(')');
        // The index is the number between the parentheses, e.g. "txtEingabe(1)" gives 1. An empty
        // fokus or "()" skips the focus step, but the message has already been shown.
        if (auf == std::string::npos || zu == std::string::npos || zu <= auf + 1) continue;
        const int i = std::stoi(m.fokus.substr(auf + 1, zu - auf - 1));
        if (i >= 0 && i < felder.size() && felder[i]) felder[i]->setFocus();
    }
}

}  // namespace pelagrix

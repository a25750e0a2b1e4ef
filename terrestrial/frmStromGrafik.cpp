/*
 * Before any result the companion window shows the drawing that Strom_Massstab returns for a
 * default-constructed argument. Each call to Strom1 or Strom2 then replaces that drawing with the
 * one built by the free function of the same name, and stores the six figures as one caption text.
 * The surface fetches this text through the callback set in the constructor, so it always shows
 * the figures of the most recent call.
 */
#include "terrestrial/frmStromGrafik.h"

#include "core/Formatierung.h"
#include "terrestrial/frmTerrestrisch.h"
#include "terrestrial/modZeichnung.h"

namespace pelagrix {

frmStromGrafik::frmStromGrafik(Hauptfensterdienste& dienste, QWidget* eltern)
    : Zeichenfenster(dienste, QStringLiteral("frmStromGrafik"),
                     {STROMGRAFIK_MIN_BREITE, STROMGRAFIK_MIN_HOEHE, STROMGRAFIK_MAX_BREITE, STROMGRAFIK_MAX_HOEHE,
                      STROMGRAFIK_BREITE_TWIPS, STROMGRAFIK_HOEHE_TWIPS},
                     eltern)
{
    m_pic = new Zeichenflaeche;
    bildSetzen(m_pic);
    m_pic->zeichnen(Strom_Massstab({}));
    // The lambda reads m_werte each time it is called, so later werteMerken calls are picked up
    // without setting the callback again.
    m_pic->werteSetzen([this] { return m_werte; });
}

// The figures appear in the order KdW, FdW, current direction and rate, KüG, FüG, which differs
// from the parameter order. Courses use the mask "000°" and speeds use "#0.0 kn".
void frmStromGrafik::werteMerken(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    // In the masks of the current window's results.
    const QString kurs = QStringLiteral("000°"), fahrt = QStringLiteral("#0.0 kn");
    m_werte = QStringLiteral("KdW %1, FdW %2, Strom %3 %4, KüG %5, FüG %6")
                  .arg(Formatieren(KdW, kurs), Formatieren(FdW, fahrt), Formatieren(StR, kurs), Formatieren(StG, fahrt),
                       Formatieren(KueG, kurs), Formatieren(FueG, fahrt));
}

void frmStromGrafik::Strom1(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    // The name has to be qualified with pelagrix:: because the member function Strom1 hides the
    // free function of the same name; Strom2 does the same.
    m_pic->zeichnen(pelagrix::Strom1(FdW, KdW, StR, StG, KueG, FueG));
    werteMerken(FdW, KdW, StR, StG, KueG, FueG);
}

void frmStromGrafik::Strom2(double FdW, double KdW, double StR, double StG, double KueG, double FueG)
{
    m_pic->zeichnen(pelagrix::Strom2(FdW, KdW, StR, StG, KueG, FueG));
    werteMerken(FdW, KdW, StR, StG, KueG, FueG);
}

const Zeichnung& frmStromGrafik::zeichnung() const
{
    return m_pic->zeichnung();
}

}  // namespace pelagrix

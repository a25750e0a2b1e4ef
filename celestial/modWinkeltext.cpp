#include "celestial/modWinkeltext.h"

#include "core/modAllgemein.h"
#include "core/modFormat.h"

#include <cmath>

namespace pelagrix {

std::string Gradminuten_Text(double x)
{
    double m = x;
    Grad_zu_Minuten(m);
    double grad = Int(std::fabs(x));
    m = std::fabs(m);
    if (m >= 59.95) {  // Grad_zu_Minuten gives exactly 60 here; the text carries it
        grad += 1.0;
        m = 0.0;
    }
    const bool minus = x < 0 && (grad > 0 || m >= 0.05);
    return (minus ? "-" : "") + Format(grad, "00°") + Format(m, "00.0'");
}

}  // namespace pelagrix

#pragma once
// "Distanz, Fahrt und Zeit - für Binnenschiffer": the distance window in km and km/h.

#include "terrestrial/frmDistanz.h"

namespace pelagrix {

class frmDistanz2 : public frmDistanz {
    Q_OBJECT
public:
    explicit frmDistanz2(Hauptfensterdienste& dienste, QWidget* eltern = nullptr);
};

}  // namespace pelagrix

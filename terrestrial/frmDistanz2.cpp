/*
 * Builds the inland window as frmDistanz with the binnen flag true.
 */
#include "terrestrial/frmDistanz2.h"

namespace pelagrix {

frmDistanz2::frmDistanz2(Hauptfensterdienste& dienste, QWidget* eltern) : frmDistanz(dienste, true, eltern)
{
    setObjectName(QStringLiteral("frmDistanz2"));
}

}  // namespace pelagrix

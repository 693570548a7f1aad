#include "windows/reports/RentReports.h"

#include "core/DataModules.h"
#include "reports/rental/BillingBasis.h"
#include "windows/reports/DocumentOverviewDialogs.h"

void reportBillingBasis(QWidget* owner, ui::Offset offset) {
    TSesPrehOdDo dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesPodFak(*Data, dialog.period(), dialog.exports());
}

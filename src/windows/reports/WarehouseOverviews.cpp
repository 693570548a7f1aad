#include "windows/reports/WarehouseOverviews.h"

#include "core/DataModules.h"
#include "windows/reports/DocumentOverviewDialogs.h"

namespace {

void showTransferOverview(QWidget* owner, std::optional<QPoint> offset, void (*overview)(Station&, Period, bool)) {
    TSesPrehOdDo dialog(owner);
    if (offset) dialog.placeAt(owner, offset->x(), offset->y());
    if (dialog.run()) overview(*Data, dialog.period(), dialog.exports());
}

} // namespace

void showIssueSlipOverview(QWidget* owner, std::optional<QPoint> offset) {
    showTransferOverview(owner, offset, SesPrehVyd);
}

void showReceiptOverview(QWidget* owner, std::optional<QPoint> offset) {
    showTransferOverview(owner, offset, SesPrehPri);
}

void showDeliveryOverview(QWidget* owner) {
    TSesPrehDodOdDo dialog(owner);
    if (dialog.run()) SesPrehPRD(*Data, dialog.order(), dialog.period(), dialog.exports());
}

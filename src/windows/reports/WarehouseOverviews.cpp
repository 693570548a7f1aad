/*
 * Opens a dialog for a warehouse overview and, once it is confirmed, hands its choices with the
 * global Data to the overview's routine. Issue slips and receipts share showTransferOverview(),
 * differing in the routine passed; deliveries use another dialog, which also supplies order().
 */
#include "windows/reports/WarehouseOverviews.h"

#include "core/DataModules.h"
#include "windows/reports/DocumentOverviewDialogs.h"

namespace {

void showTransferOverview(QWidget* owner, std::optional<ui::Offset> offset, void (*overview)(Station&, Period, bool)) {
    TSesPrehOdDo dialog(owner);
    if (offset) dialog.placeAt(*offset);
    if (dialog.run()) overview(*Data, dialog.period(), dialog.exports());
}

} // namespace

void showIssueSlipOverview(QWidget* owner, std::optional<ui::Offset> offset) {
    showTransferOverview(owner, offset, SesPrehVyd);
}

void showReceiptOverview(QWidget* owner, std::optional<ui::Offset> offset) {
    showTransferOverview(owner, offset, SesPrehPri);
}

void showDeliveryOverview(QWidget* owner, std::optional<ui::Offset> offset) {
    TSesPrehDodOdDo dialog(owner);
    if (offset) dialog.placeAt(*offset);
    if (dialog.run()) SesPrehPRD(*Data, dialog.order(), dialog.period(), dialog.exports());
}

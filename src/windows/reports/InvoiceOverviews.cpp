/*
 * Runs the parameter dialog for invoices, payments or credit notes and, once it is confirmed,
 * starts the matching report with the values chosen.
 */
#include "windows/reports/InvoiceOverviews.h"

#include "core/DataModules.h"
#include "windows/reports/DocumentOverviewDialogs.h"

void showInvoiceOverview(QWidget* owner, InvoiceHeader&& invoices, std::optional<ui::Offset> offset) {
    TSesPrehFakOdDo dialog(owner);
    if (offset) dialog.placeAt(*offset);
    // A temporary passed as invoices lives until this function returns, so it outlasts both the
    // dialog and the report call.
    if (dialog.run()) SesPrehFak(*Data, invoices, dialog.selection(), dialog.exports());
}

void showPaymentOverview(QWidget* owner, std::optional<ui::Offset> offset) {
    TSesPrehOdDo dialog(owner);
    if (offset) dialog.placeAt(*offset);
    if (dialog.run()) SesVyp(*Data, dialog.period(), dialog.exports());
}

void showCreditNoteOverview(QWidget* owner) {
    TSesPrehDobOdDo dialog(owner);
    if (dialog.run()) SesPrehDob(*Data, dialog.order(), dialog.period(), dialog.exports());
}

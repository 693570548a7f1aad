#pragma once

// Each asks for the period and previews the overview. The dialog is centred over its owner unless it is given an
// offset.

#include "platform/ui/Offset.h"

#include <optional>

class QWidget;
struct InvoiceHeader;

/// `invoices` is a cursor of the overview's own on the invoices of one kind.
void showInvoiceOverview(QWidget* owner, InvoiceHeader&& invoices, std::optional<ui::Offset> offset = {});
void showPaymentOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
/// "Přehled dobropisů" of the credit-note list.
void showCreditNoteOverview(QWidget* owner);

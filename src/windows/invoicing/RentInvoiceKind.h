#pragma once

// Rent invoices to outside customers and to the firm's own units share one list and one header dialog. These
// descriptions hold all in which they differ on the screen; what differs below the windows the header tells itself.

#include "catalogue/Terms.h"
#include "core/Rights.h"
#include "platform/ui/Column.h"
#include "platform/ui/Offset.h"
#include "reports/Report.h"

#include <functional>

class QWidget;
struct RentInvoiceHeader;

struct RentInvoiceKind {
    RentInvoiceHeader& header;
    DocumentRights rights;
    TermsRules terms;
    std::function<Printout()> printout; ///< of the current invoice
    /// "Přehled faktur" of the list's menu "Sestavy".
    std::function<void(QWidget* owner, ui::Offset offset)> overview;

    QString listTitle;
    QString formTitle;
    ui::Column job;                ///< `HLA_DO3` in the list
    db::Number* deposit = nullptr; ///< "Odečíst zálohu", where the invoice takes one
    bool hasTaxDates = false;      ///< the dates of the taxable supply and of payment
    bool isPaid = false;           ///< F9 opens its payments
};

// Each on its header cursor of DataPujc.
RentInvoiceKind externalRentInvoiceKind();
RentInvoiceKind internalRentInvoiceKind();

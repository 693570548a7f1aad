/*
 * Fills in the two descriptions from which the shared rent invoice list and header dialog are
 * built, one for outside customers and one for the firm's own units. Each is tied to its own
 * header cursor of `DataPujc`, which the printout reads when it runs, so the cursor must outlive
 * the description.
 */
#include "windows/invoicing/RentInvoiceKind.h"

#include "core/DataModules.h"
#include "reports/invoices/RentInvoices.h"
#include "windows/reports/InvoiceOverviews.h"

namespace {

/// A rent invoice takes the branch's terms over the customer's, even where they are empty.
constexpr TermsRules invoiceTerms{.branchListApplies = true, .branchTermsReplace = true};

} // namespace

// The overview opens a cursor of its own, so the list's current row and range stay put.
RentInvoiceKind externalRentInvoiceKind() {
    FakNajem& invoice = DataPujc->ffFakNajem;
    return {.header = invoice,
            .rights = {Right::RentInvoices, Right::OlderRentInvoices},
            .terms = invoiceTerms,
            .printout = [&invoice] { return rentInvoice(*Data, invoice); },
            .overview = [](QWidget* owner,
                           ui::Offset offset) { showInvoiceOverview(owner, FakNajem(Data->database), offset); },
            .listTitle = "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy",
            .formTitle = "Tvorba nájemní faktury - externí",
            .job = ui::titled(invoice.HLA_DO3, "Zakázka"),
            .deposit = &invoice.HLA_ZAL,
            .hasTaxDates = true,
            .isPaid = true};
}

// Names no deposit, tax dates or payments, so these keep the defaults of the struct: the dialog
// leaves out those fields and puts the discount button last in the Tab order.
RentInvoiceKind internalRentInvoiceKind() {
    FakNajemInt& invoice = DataPujc->ffFakNajemInt;
    return {.header = invoice,
            .rights = {Right::InternalRentInvoices, Right::OlderInternalRentInvoices},
            .terms = invoiceTerms,
            .printout = [&invoice] { return inHouseRentInvoice(*Data, invoice); },
            .overview = [](QWidget* owner,
                           ui::Offset offset) { showInvoiceOverview(owner, FakNajemInt(Data->database), offset); },
            .listTitle = "Přehled vydaných faktur - vyúčtování pronájmu za období interní pobočky firmy",
            .formTitle = "Tvorba nájemní faktury - interní",
            .job = invoice.HLA_DO3};
}

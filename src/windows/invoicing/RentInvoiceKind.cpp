#include "windows/invoicing/RentInvoiceKind.h"

#include "core/DataModules.h"
#include "reports/invoices/RentInvoices.h"
#include "windows/reports/InvoiceOverviews.h"

RentInvoiceKind externalRentInvoiceKind() {
    FakNajem& invoice = DataPujc->ffFakNajem;
    return {.header = invoice,
            .rights = {Right::RentInvoices, Right::OlderRentInvoices},
            .printout = [&invoice] { return rentInvoice(*Data, invoice); },
            .overview = [](QWidget* owner) { showInvoiceOverview(owner, FakNajem(Data->database)); },
            .listTitle = "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy",
            .formTitle = "Tvorba nájemní faktury - externí",
            .job = ui::titled(invoice.HLA_DO3, "Zakázka"),
            .deposit = &invoice.HLA_ZAL,
            .hasTaxDates = true,
            .isPaid = true};
}

RentInvoiceKind internalRentInvoiceKind() {
    FakNajemInt& invoice = DataPujc->ffFakNajemInt;
    return {.header = invoice,
            .rights = {Right::InternalRentInvoices, Right::OlderInternalRentInvoices},
            .printout = [&invoice] { return inHouseRentInvoice(*Data, invoice); },
            .overview = [](QWidget* owner) { showInvoiceOverview(owner, FakNajemInt(Data->database)); },
            .listTitle = "Přehled vydaných faktur - vyúčtování pronájmu za období interní pobočky firmy",
            .formTitle = "Tvorba nájemní faktury - interní",
            .job = invoice.HLA_DO3};
}

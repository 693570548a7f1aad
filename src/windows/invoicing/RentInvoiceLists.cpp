#include "windows/invoicing/RentInvoiceLists.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "invoicing/RentInvoice.h"
#include "reports/DataSestavy.h"
#include "reports/invoices/RentInvoices.h"
#include "windows/invoicing/RentInvoiceForm.h"
#include "windows/reports/InvoiceOverviews.h"

RentInvoiceList::RentInvoiceList(QWidget* owner, const QString& title, RentInvoiceHeader& invoice,
                                 DocumentRights rights)
    : DocumentList(owner, title, invoice, rights), invoice_(invoice) {
    const ui::Column job = isInternal(invoice) ? invoice.HLA_DO3 : ui::titled(invoice.HLA_DO3, "Zakázka");
    columns({invoice.HLA_DAT,           invoice.HLA_DO1, invoice.HLA_ODD, invoice.HLA_DOD,
             ui::wide(invoice.HLA_NAC), invoice.HLA_CUH, invoice.HLA_DO2, job,
             invoice.HLA_FHV,           invoice.HLA_DVS, invoice.HLA_DZP, invoice.HLA_DSP,
             invoice.HLA_PCA,           invoice.HLA_NCA, invoice.HLA_ODB, invoice.HLA_ODP,
             invoice.HLA_FUH,           invoice.HLA_FDO, invoice.HLA_Z00, invoice.HLA_Z05,
             invoice.HLA_Z22,           invoice.HLA_D05, invoice.HLA_D22, invoice.HLA_PLA,
             invoice.HLA_EDT,           invoice.HLA_PRN, invoice.HLA_REF, invoice.HLA_CEN,
             invoice.HLA_SLE,           invoice.HLA_TSK});
    searchBy({{"Hledej dle čísla faktury", invoice.DO1, ui::Match::CompletedNumber},
              {"Hledej název odběratele", invoice.NAC},
              {"Hledej dle čísla objednávky odběratele ", invoice.DO2}});
    report("Přehled faktur", [this] {
        if (isInternal(invoice_))
            showInvoiceOverview(this, FakNajemInt(Data->database));
        else
            showInvoiceOverview(this, FakNajem(Data->database));
    });
    report("Přehled plateb ", [this] { showPaymentOverview(this); });
    rememberHeight(WindowSize::FakHeight);
}

void RentInvoiceList::newDocument() {
    presetRentInvoice(invoice_);
    askAndCompute();
}

void RentInvoiceList::editDocument() {
    if (isPriceList(Data->database, invoice_.HLA_CEN)) askAndCompute();
}

void RentInvoiceList::printDocument() {
    if (isPriceList(Data->database, invoice_.HLA_CEN)) preview();
}

void RentInvoiceList::askAndCompute() {
    if (!TFakNajemForm(this, invoice_).run()) return;
    FakturaNajem(*Data, invoice_);
    preview();
}

void RentInvoiceList::preview() {
    TDataSestavy(*Data).preview(printout());
}

TFakNajemPrehled::TFakNajemPrehled(QWidget* owner)
    : RentInvoiceList(owner, "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy", DataPujc->ffFakNajem,
                      {Right::RentInvoices, Right::OlderRentInvoices}) {
    FakNajem& invoice = DataPujc->ffFakNajem;
    rowCommand("F9 Platby", Qt::Key_F9, [this, &invoice] { Platby(this, invoice.HLA_DO1, lastPayment_, &invoice); });
}

Printout TFakNajemPrehled::printout() {
    return rentInvoice(*Data, DataPujc->ffFakNajem);
}

TFakNajemIntPrehled::TFakNajemIntPrehled(QWidget* owner)
    : RentInvoiceList(owner, "Přehled vydaných faktur - vyúčtování pronájmu za období interní pobočky firmy",
                      DataPujc->ffFakNajemInt, {Right::InternalRentInvoices, Right::OlderInternalRentInvoices}) {}

Printout TFakNajemIntPrehled::printout() {
    return inHouseRentInvoice(*Data, DataPujc->ffFakNajemInt);
}

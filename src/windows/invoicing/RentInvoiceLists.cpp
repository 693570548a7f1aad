/*
 * Keeps the list of rent invoices of one kind and carries out its commands. A new invoice starts
 * from preset header values and a change from the header as it stands; both then take the same
 * path of header form, computation and preview. Printing takes only the last of these steps. What
 * differs between the kinds, such as titles, rights, header table and printout, comes from
 * `kind_`.
 */
#include "windows/invoicing/RentInvoiceLists.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "invoicing/RentInvoice.h"
#include "reports/DataSestavy.h"
#include "windows/invoicing/RentInvoiceForm.h"
#include "windows/reports/InvoiceOverviews.h"

RentInvoiceList::RentInvoiceList(QWidget* owner, const RentInvoiceKind& kind)
    : DocumentList(owner, kind.listTitle, kind.header, kind.rights), kind_(kind) {
    RentInvoiceHeader& invoice = kind.header;
    // `kind.job` is the one column that the kind itself chooses; the others are fields of its
    // header.
    columns({invoice.HLA_DAT, invoice.HLA_DO1, invoice.HLA_ODD, invoice.HLA_DOD, ui::wide(invoice.HLA_NAC),
             invoice.HLA_CUH, invoice.HLA_DO2, kind.job,        invoice.HLA_THV, invoice.HLA_DVS,
             invoice.HLA_DZP, invoice.HLA_DSP, invoice.HLA_PCA, invoice.HLA_NCA, invoice.HLA_ODB,
             invoice.HLA_ODP, invoice.HLA_FUH, invoice.HLA_FDO, invoice.HLA_Z00, invoice.HLA_Z05,
             invoice.HLA_Z22, invoice.HLA_D05, invoice.HLA_D22, invoice.HLA_PLA, invoice.HLA_EDT,
             invoice.HLA_PRN, invoice.HLA_REF, invoice.HLA_CEN, invoice.HLA_SLE, invoice.HLA_TSK});
    searchBy({{"Hledej dle čísla faktury", invoice.DO1, ui::Match::CompletedNumber},
              {"Hledej název odběratele", invoice.NAC},
              {"Hledej dle čísla objednávky odběratele ", invoice.DO2}});
    // The callbacks read `kind_` and not the parameter, which may be a temporary that is gone once
    // the constructor returns.
    report("Přehled faktur", [this] { kind_.overview(this, invoiceOverviewOffset); });
    report("Přehled plateb ", [this] { showPaymentOverview(this, paymentOverviewOffset); });
    if (kind.isPaid)
        rowCommand("F9 Platby", Qt::Key_F9,
                   [this] { Platby(this, kind_.header.HLA_DO1, lastPayment_, &kind_.header); });
    rememberHeight(WindowSize::FakHeight);
}

void RentInvoiceList::newDocument() {
    presetRentInvoice(kind_.header);
    askAndCompute();
}

void RentInvoiceList::editDocument() {
    // Without a valid price list in the header nothing opens, and no message is shown here.
    if (isPriceList(Data->database, kind_.header.HLA_CEN)) askAndCompute();
}

void RentInvoiceList::printDocument() {
    if (isPriceList(Data->database, kind_.header.HLA_CEN)) preview();
}

void RentInvoiceList::askAndCompute() {
    // Cancelling the form ends here, so the invoice is neither computed nor shown.
    if (!TFakNajemForm(this, kind_).run()) return;
    FakturaNajem(*Data, kind_.header);
    preview();
}

void RentInvoiceList::preview() {
    TDataSestavy(*Data).preview(kind_.printout());
}

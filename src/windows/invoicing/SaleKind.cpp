/*
 * Builds the description from which the list and the window of sale invoices work: fields,
 * captions, lines, print and reports. Its callbacks work on the shared header `ffFakOdpro` and on
 * one `HeldCustomer`, which `taxDocument` has filled whenever the window takes a customer.
 * Captions, lines, line editor and print ask that holder for the price mode or the calculation
 * type. The lines are loaded from the journal into `Data->DokladObsah`, which window and print
 * share, so each loads it for itself before using it.
 */
#include "windows/invoicing/SaleKind.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "invoicing/SaleLines.h"
#include "invoicing/TaxDocuments.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/Pickers.h"
#include "windows/invoicing/SaleLineDialogs.h"
#include "windows/invoicing/TaxDocumentColumns.h"
#include "windows/invoicing/TaxDocumentKind.h"
#include "windows/invoicing/TradePrints.h"
#include "windows/reports/InvoiceOverviews.h"

namespace {

constexpr ui::Offset invoiceOverviewOffset{130, 50}, paymentOverviewOffset{130, 70};

/// A sale invoice keeps list "E", whatever its customer's, and takes only the terms of payment of a branch.
constexpr TermsRules saleTerms{.customersList = CustomersList::Fixed, .fixedList = "E", .branchGivesPaymentOnly = true};

// Chosen from the configuration when the description is built, so a list that is already open
// keeps the series it started with.
Series saleSeries() {
    return Data->configuration.traits().saleInvoicesInRentSeries ? &Ciselnik::CIS_FAN : &Ciselnik::CIS_FAO;
}

/// The customer that the window took: its row is not read again for the invoice's lines and words.
using Customer = std::shared_ptr<HeldCustomer>;

/// Once the invoice has its number, the label says whether its prices include VAT.
QString priceListCaption(const FakOdpro& invoice, const Customer& customer) {
    // Before that the caption stays empty, and the customer is not asked for a price mode.
    if (invoice.HLA_DO1.isBlank()) return {};
    return customer->priceModeOf(Data->database, invoice) == PriceMode::WithVat ? "Cenik prodejních cen s DPH"
                                                                                : "Cenik prodejních cen bez DPH";
}

/// The customer's calculation type says what the percent is.
QString percentCaption(const FakOdpro& invoice, const Customer& customer) {
    // Asks with `false`, as the correction of a line does, so a calculation type under which no
    // line can be corrected gets no caption either.
    switch (linePricing(customer->calculationOf(Data->database, invoice), false)) {
    case LinePricing::ListPrice: return "Sleva v % od základních cen";
    case LinePricing::MarkUp: return "Přirážka v % k nákupní ceně";
    case LinePricing::None: return {};
    }
    // Reached only by a value outside the enumerators; it keeps every path returning a string.
    return {};
}

// The captions capture the invoice by reference and the customer by shared pointer. They are
// worked out at each call, so they follow a change of number or customer, and the holder lives as
// long as any field that uses it.
std::vector<HeaderField> fields(FakOdpro& invoice, const Customer& customer) {
    using Place = HeaderField::Place;
    using Editable = HeaderField::Editable;
    // The price list is never typed here, because the sale terms fix it. The discount and the DZP
    // date can be changed only while the invoice is new.
    return {{.label = "Objednávka", .field = invoice.HLA_DO2, .place = Place::UnderCustomer},
            {.label = "Datum DZP",
             .field = invoice.HLA_DZP,
             .place = Place::UnderCustomer,
             .editable = Editable::WhileNew,
             .todayWhenEmpty = true},
            {.label = "Datum splatn.",
             .field = invoice.HLA_DSP,
             .place = Place::UnderCustomer,
             .calendarTitle = ui::calendarTitle},
            {.label = "Ceník prodejních cen",
             .field = invoice.HLA_CEN,
             .editable = Editable::Never,
             .caption = [&invoice, customer] { return priceListCaption(invoice, customer); }},
            {.label = "Sleva v % od základních cen",
             .field = invoice.HLA_SLE,
             .editable = Editable::WhileNew,
             .check = checkSaleDiscount,
             .caption = [&invoice, customer] { return percentCaption(invoice, customer); }},
            {.label = "Forma úhrady",
             .field = invoice.HLA_FUH,
             .codes = [](QWidget* window) { return ui::codesIn<TPrehledFormaUhrady>(window); }},
            {.label = "Forma dopravy", .field = invoice.HLA_FDO, .codes = [](QWidget* window) {
                 return ui::codesIn<TPrehledFormaDopravy>(window);
             }}};
}

/// What the invoice sold, from the rental-store journal.
DocumentLinesOfKind saleLines(FakOdpro& invoice, const Customer& customer) {
    // The table belongs to `Data`, so the callbacks below may keep a reference to it after this
    // function has returned.
    DocumentLines& line = Data->DokladObsah;
    return {.table = line,
            .columns = taxDocumentLineColumns(line),
            .show =
                [&invoice, &line, customer] {
                    // An invoice without a number has nothing in the journal to look for, so the
                    // table is left as it is.
                    if (invoice.HLA_DO1.isBlank()) return;
                    GetDokladPujc(*Data, line, invoice.HLA_DO1, DocumentKind::Sale,
                                  customer->priceModeOf(Data->database, invoice));
                },
            .routine = [&invoice, &line, customer](
                           bool) { return linesOn(std::make_unique<SaleLines>(*Data, invoice, customer), line); },
            .lineEditor =
                [&invoice, customer](QWidget* owner, const DocumentLineRoutine&) {
                    // The calculation type is asked for when the editor is requested, not when the
                    // description is built, so it is that of the customer then held.
                    return saleLineDialog(owner, invoice, customer->calculationOf(Data->database, invoice));
                }};
}

/// From the journal, in the window as in the list; a document whose price list is gone prints nothing.
bool printSale(QWidget* owner, FakOdpro& invoice, const Customer& customer) {
    DocumentLines& lines = Data->DokladObsah;
    // Handed over as a callback so that it runs only after the copies have been chosen; a
    // cancelled selection leaves the lines in the table untouched.
    return printSaleInvoice(owner, invoice, lines, [&invoice, &lines, customer]() -> std::optional<PriceMode> {
        if (!isPriceList(Data->database, invoice.HLA_CEN)) return std::nullopt;
        const PriceMode mode = customer->priceModeOf(Data->database, invoice);
        // The table may still hold the lines that the window shows, so it is closed before it is
        // filled again for printing.
        lines.close();
        GetDokladPujc(*Data, lines, invoice.HLA_DO1, DocumentKind::Sale, mode);
        // The same mode that filled the lines goes back to the printout, so the amounts and the
        // wording of the document agree on VAT.
        return mode;
    });
}

} // namespace

CustomerDocumentKind saleKind() {
    FakOdpro& invoice = DataPujc->ffFakOdpro;
    // Each description gets a holder of its own, so two lists do not mix up their customers,
    // although they share the header table. The same pointer must go to the callbacks and to
    // `taxDocument`: with two different holders the callbacks would ask one that the window never
    // fills.
    const auto customer = std::make_shared<HeldCustomer>();
    return taxDocument(
        invoice, invoice.DO3,
        {.header = invoice,
         .series = saleSeries(),
         .rights = {Right::SaleInvoices, Right::OlderSaleInvoices},
         .terms = saleTerms,
         .invoice = &invoice,
         .print = [&invoice, customer](QWidget* owner) { return printSale(owner, invoice, customer); },
         .listTitle = "Přehled vydaných faktur - odprodej z pronájmu",
         .columns = taxDocumentColumns(invoice),
         .reports = {{"Přehled faktur",
                      [](QWidget* list) {
                          // The overview gets a `FakOdpro` of its own instead of the one on which
                          // the list stands.
                          showInvoiceOverview(list, FakOdpro(Data->database), invoiceOverviewOffset);
                      }},
                     {"Přehled plateb ", [](QWidget* list) { showPaymentOverview(list, paymentOverviewOffset); }}},
         .listHeight = WindowSize::FakHeight,
         .title = "Faktura vydaná odběrateli - odprodej z pronájmu",
         .fields = fields(invoice, customer),
         .numberLabel = "Faktura číslo",
         .lines = saleLines(invoice, customer)},
        {.customer = customer});
}

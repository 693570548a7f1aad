/*
 * Prints a trade document together with its companion paper, each in its own number of copies. The
 * selection dialog comes first, then `load` fills the lines, and only then are the printouts built
 * and run one after the other. Both public functions share `printCompanions` and differ only in
 * the dialog and the papers.
 */
#include "windows/invoicing/TradePrints.h"

#include "core/DataModules.h"
#include "reports/DataSestavy.h"
#include "reports/documents/TradeDocuments.h"
#include "windows/core/PrintSelection.h"

namespace {

/// A printout with the position of its count in the selection.
using Companion = std::pair<Printout, int>;

/// Runs the selection, and prints each companion in the copies asked for it.
bool printCompanions(PrintSelection& selection, const LinesToPrint& load,
                     const std::function<std::vector<Companion>(PriceMode)>& companions) {
    const auto chosen = selection.choose();
    if (!chosen) return false;
    // Loading waits for the choice, so a cancelled dialog costs no reading and changes no lines.
    const std::optional<PriceMode> mode = load();
    if (!mode) return false;
    // The printouts are built from the lines that `load` has just filled, so this call cannot move
    // above it.
    for (const auto& [printout, count] : companions(*mode))
        TDataSestavy(*Data).run(printout, chosen->destination(count));
    return true;
}

} // namespace

bool printSaleInvoice(QWidget* owner, const FakOdpro& invoice, DocumentLines& lines, const LinesToPrint& load) {
    TVyberTiskuForm selection(owner);
    return printCompanions(selection, load, [&](PriceMode mode) {
        return std::vector<Companion>{{saleInvoice(*Data, invoice, lines, mode), TVyberTiskuForm::invoice},
                                      {saleDeliveryNote(*Data, invoice, lines), TVyberTiskuForm::deliveryNote}};
    });
}

bool printCreditNote(QWidget* owner, const Dobropisy& note, DocumentLines& lines, const LinesToPrint& load) {
    TVyberTiskuDobForm selection(owner);
    return printCompanions(selection, load, [&](PriceMode mode) {
        return std::vector<Companion>{
            {creditNote(*Data, note, lines, mode), TVyberTiskuDobForm::creditNote},
            {creditNoteConfirmation(*Data, note, lines), TVyberTiskuDobForm::receiptConfirmation}};
    });
}

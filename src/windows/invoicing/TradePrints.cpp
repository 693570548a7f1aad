#include "windows/invoicing/TradePrints.h"

#include "core/DataModules.h"
#include "reports/DataSestavy.h"
#include "reports/documents/TradeDocuments.h"
#include "windows/core/PrintSelection.h"

bool printSaleInvoice(QWidget* owner, const FakOdpro& invoice, DocumentLines& lines, const LinesToPrint& load) {
    const auto chosen = TVyberTiskuForm(owner).choose();
    if (!chosen) return false;
    const std::optional<PriceMode> mode = load();
    if (!mode) return false;
    const TDataSestavy reports(*Data);
    reports.run(saleInvoice(*Data, invoice, lines, *mode), chosen->destination(TVyberTiskuForm::invoice));
    reports.run(saleDeliveryNote(*Data, invoice, lines), chosen->destination(TVyberTiskuForm::deliveryNote));
    return true;
}

bool printCreditNote(QWidget* owner, const Dobropisy& note, DocumentLines& lines, const LinesToPrint& load) {
    const auto chosen = TVyberTiskuDobForm(owner).choose();
    if (!chosen) return false;
    const std::optional<PriceMode> mode = load();
    if (!mode) return false;
    const TDataSestavy reports(*Data);
    reports.run(creditNote(*Data, note, lines, *mode), chosen->destination(TVyberTiskuDobForm::creditNote));
    reports.run(creditNoteConfirmation(*Data, note, lines),
                chosen->destination(TVyberTiskuDobForm::receiptConfirmation));
    return true;
}

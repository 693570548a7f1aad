/*
 * Recomputes the totals kept in a document's header from its journal rows. Each overload picks the
 * document kind and the price mode and hands a filling step to one shared routine. That routine
 * locks the header, opens the transaction, puts the header in edit, runs the step, posts and
 * commits; a step that throws reaches neither the post nor the commit.
 */
#include "rental/HeaderRebuild.h"

#include "catalogue/DocumentTotals.h"
#include "catalogue/Prices.h"
#include "core/tables/Invoices.h"
#include "core/tables/Shop.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/db/EditLock.h"
#include "platform/db/Transaction.h"

namespace {

/// The header is locked before `fill` reads the journal, so no line can slip in between the sum and its storing.
void rewrite(db::Table& header, const std::function<void()>& fill) {
    // Declared before the transaction, so it is destroyed after it: the header stays locked until
    // the transaction is over.
    const db::EditLock lock(header);
    db::Transaction transaction(header.database());
    transaction.protect(header);
    header.edit();
    fill();
    header.post();
    transaction.commit();
}

// Works for headers that share the fields `HLA_DO1`, `HLA_CUH` and `HLA_FHV`. `creditNote` stays
// null except for a credit note.
template <class Header>
void rebuildTaxDocument(Station& station, Header& header, DocumentKind kind, PriceMode mode,
                        Dobropisy* creditNote = nullptr) {
    rewrite(header, [&] {
        const DocumentTotals totals = HlaHod(station, header.HLA_DO1, kind, mode, creditNote);
        header.HLA_CUH = totals.PCA;
        header.HLA_FHV = totals.FHV;
        totals.writeTo(header);
    });
}

} // namespace

void OpravaHlavicky(Station& station, DodavkyPujc& delivery) {
    rewrite(delivery, [&] {
        // A delivery has its own totalling routine and stores two sums, `HLA_NCA` and `HLA_PCA`,
        // so it does not go through rebuildTaxDocument.
        const DocumentTotals totals =
            HlaHodPujc(station, delivery.HLA_DO1, DocumentKind::Delivery, warehousePriceMode(station));
        delivery.HLA_NCA = totals.NCA;
        delivery.HLA_PCA = totals.PCA;
    });
}

void OpravaHlavicky(Station& station, Faktury& shopInvoice) {
    rebuildTaxDocument(station, shopInvoice, DocumentKind::Sale, warehousePriceMode(station));
}

void OpravaHlavicky(Station& station, Uctenky& cashReceipt) {
    rebuildTaxDocument(station, cashReceipt, DocumentKind::CashReceipt, warehousePriceMode(station));
}

void OpravaHlavicky(Station& station, Dobropisy& creditNote, PriceMode mode) {
    // The credit note goes in twice: as the header to be rewritten and as an input of the
    // totalling.
    rebuildTaxDocument(station, creditNote, DocumentKind::CreditNote, mode, &creditNote);
}

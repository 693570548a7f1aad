/*
 * Carries one line of a warehouse document from typing or import to its posting in the rental
 * stock. The take functions fill the item, the variant and the unit prices, then the quantity is
 * set and the values are worked out from them. On posting, postLine() calls back write(), which
 * tests the stock again, writes the movement and raises the header's totals. All of it is measured
 * against the quantity that the row had when the object was made, so one object serves one edit of
 * one row.
 */
#include "catalogue/WarehouseLine.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Postings.h"
#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"

// The state, the old quantity and the old values are read here, before anything is written to the
// row. Built later, after a new quantity had been set, the object would take that for the one
// already posted and post no difference.
WarehouseLine::WarehouseLine(Station& station, const WarehouseRules& rules, WarehouseHeader& header,
                             DocumentLines& lines)
    : station_(station), rules_(rules), header_(header), line_(lines),
      NovaPolozka_(lines.state() == db::State::Inserting),
      PuvodniPocet_(lines.DOK_KUS), previous_{.sale = lines.DOK_PCC, .stock = lines.DOK_NCC, .list = lines.DOK_PCS} {
    line_.DOK_CIS = header.HLA_DO1;
}

void WarehouseLine::takeItem(const Sortiment& item) {
    takeItem(item, rules_.priceList);
}

void WarehouseLine::takeItem(const Sortiment& item, const char* priceList) {
    line_.DOK_KAV = item.SOR_KAV;
    line_.DOK_NAZ = item.SOR_NAC;
    line_.DOK_DAN = item.SOR_DAN;
    line_.DOK_PC1 = priceOf(item, priceList);
}

void WarehouseLine::takeImported(const Sortiment& item, const Sklad& variant, qint64 count) {
    // The item and the variant come before the count, since setCount() multiplies the unit prices
    // that they set.
    takeItem(item, "A");
    takeVariant(variant);
    setCount(count);
}

void WarehouseLine::takeVariant(const Sklad& variant) {
    line_.DOK_IND = variant.SKL_IND;
    line_.DOK_NC1 = variant.SKL_SNC;
}

void WarehouseLine::takeMissingPrices(const Sortiment& item, const Sklad& variant) {
    if (line_.DOK_PC1.isEmpty()) line_.DOK_PC1 = priceOf(item, rules_.priceList);
    if (line_.DOK_NC1.isEmpty()) line_.DOK_NC1 = variant.SKL_SNC;
}

bool WarehouseLine::takeCount(qint64 count) {
    if (!allows(count)) return false;
    setCount(count);
    return true;
}

// Take a line of 5 pieces worth 50 that is corrected to 3 at a unit price of 12. A supplier return
// gives 50 + 12 × (3 - 5) = 26, any other document 12 × 3 = 36. Since the base is the value kept
// by the constructor and not the row's present one, setting the count repeatedly does not add up.
void WarehouseLine::setCount(qint64 count) {
    // A return to a supplier builds on the values that the line had; the others value the whole quantity anew.
    const bool isCumulative = rules_.kind == DocumentKind::SupplierReturn;
    const Values base = isCumulative ? previous_ : Values{};
    const double valued = isCumulative ? count - PuvodniPocet_ : count;
    line_.DOK_KUS = count;
    line_.DOK_PCC = base.sale + line_.DOK_PC1 * valued;
    line_.DOK_NCC = base.stock + line_.DOK_NC1 * valued;
    line_.DOK_PCS = base.list + line_.DOK_PC1 * valued;
    if (rules_.kind == DocumentKind::Delivery) line_.DOK_DPH = vatOn(line_.DOK_NCC, line_.DOK_DAN);
}

// The order of the tests matters: variantHolds() may tell the user of missing stock, so a count
// that fails for another reason must be stopped before it is reached.
bool WarehouseLine::allows(double count) const {
    switch (rules_.kind) {
    // It may be negative, and may take pieces that are out on rent.
    case DocumentKind::SupplierReturn: return variantHolds(count);
    case DocumentKind::Issue: return count >= 0 && hasFreePieces(count) && variantHolds(count);
    // Whether the store still holds what a lowered delivery takes back shows only at the posting.
    case DocumentKind::Delivery:
        return count >= 0 &&
               (isNew() || KontrolaStavu(station_.database, line_.DOK_KAV, line_.DOK_IND, count, PuvodniPocet_));
    default: return count >= 0 && variantHolds(count);
    }
}

bool WarehouseLine::hasFreePieces(double count) const {
    Sortiment item(station_.database);
    // Only the increase has to be free: from 5 to 8 pieces the card needs 3. A lowered count makes
    // the difference negative.
    return item.find(item.KAV, line_.DOK_KAV) && item.SOR_VOL >= count - PuvodniPocet_;
}

bool WarehouseLine::variantHolds(double count) const {
    // A new line that brings pieces in cannot run short of stock.
    if (isNew() && rules_.direction == WarehouseRules::inwards) return true;
    const double own = rules_.kind == DocumentKind::Delivery ? 0 : PuvodniPocet_;
    // The signed change of the stock is tested: an issue raised from 5 to 8 gives -3, a receipt
    // lowered from 5 to 3 gives -2.
    return KontrolaStavuPujc(station_.database, line_.DOK_KAV, line_.DOK_IND,
                             rules_.direction * (count - PuvodniPocet_), own);
}

// An issue also needs the locked card, for its free pieces, and a null card refuses it here. For
// the other kinds write() deals with a null card.
bool WarehouseLine::stockStillSuffices(const Sortiment* item) const {
    return variantHolds(line_.DOK_KUS) &&
           (rules_.kind != DocumentKind::Issue || (item && checkFreePieces(*item, line_.DOK_KUS - PuvodniPocet_)));
}

bool WarehouseLine::writeMovement(Sortiment& item) {
    // The count is the new signed quantity less what has been posted already. An issue corrected
    // from 5 to 8 posts -8 - (-5) = -3, and one corrected to 0 posts 5 pieces back.
    return ZapisPohybuVarPuj(station_, item,
                             {.card = line_.DOK_KAV,
                              .variant = line_.DOK_IND,
                              .document = header_.HLA_DO1,
                              .operation = rules_.operation,
                              .price = netPrice(line_.DOK_PC1, line_.DOK_DAN, warehousePriceMode(station_)),
                              .vatRate = line_.DOK_DAN,
                              .count = rules_.direction * line_.DOK_KUS - postedChange()});
}

LineWritten WarehouseLine::write(LockedCards& cards) {
    Sortiment* item = cards.find(line_.DOK_KAV);
    if (!stockStillSuffices(item)) return LineWritten::Refused;
    if (!item || !writeMovement(*item)) return LineWritten::RefusedByWriter;
    // At the price as shown, which in the mode with VAT is not the journal's.
    const double added = line_.DOK_KUS - PuvodniPocet_;
    // The totals change by the difference only, and only after the movement has been written: a
    // line lowered from 5 to 3 pieces at 100 takes 200 off HLA_PCA.
    header_.HLA_PCA += added * line_.DOK_PC1;
    header_.HLA_NCA += added * line_.DOK_NC1;
    return LineWritten::Yes;
}

bool WarehouseLine::post() {
    return postLine({station_.database, header_, &line_, {line_.DOK_KAV}},
                    [this](LockedCards& cards) { return write(cards); });
}

bool WarehouseLine::post(LockedCards& cards) {
    return postLine(cards, {station_.database, header_, &line_, {line_.DOK_KAV}},
                    [this](LockedCards& held) { return write(held); });
}

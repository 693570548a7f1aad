#include "catalogue/Postings.h"

#include "catalogue/Attempt.h"
#include "catalogue/CardRebuild.h"
#include "catalogue/LedgerCursors.h"
#include "core/Station.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

namespace {

/// Prices, rates and values enter the journals with the precision of a 4-byte number, as in all stored years.
double narrowed(double value) {
    // Without `volatile`, g++ 12 at -O2 drops the conversion when it vectorises two of these side by side.
    const volatile float narrow = static_cast<float>(value);
    return narrow;
}

/// What a journal row says beyond its card, variant and document.
struct Entry {
    QString operation;
    double count = 0;
    double saleValue = 0;
    double stockValue = 0;
    db::Value note;
};

/// One posting to a variant in one of the ledgers: on the card's row that the caller's transaction holds, or else on
/// a card that it locks itself.
class Posting {
public:
    template <class Request>
    Posting(Station& station, Sortiment* lockedItem, Ledger ledger, const Request& request)
        : station_(station), books_(station.database, ledger, lockedItem),
          card_(lockedItem ? lockedItem->SOR_KAV.get() : request.card), variant_(request.variant),
          document_(request.document), vatRate_(request.vatRate), isOnLockedCard_(lockedItem) {}

    /// Runs `write` in a transaction, with the card locked and its balance in step with the journal. A posting that
    /// fails half-way is followed by a rebuild of the card if it is a stock item, or `rebuildsAnyItem`. On the
    /// caller's card there is neither a savepoint nor that rebuild: the caller rolls its whole transaction back.
    bool run(const std::function<void()>& write, bool rebuildsAnyItem = false) {
        bool rebuildsOnFailure = false;
        const auto post = [&] {
            if (!lock() || !reconcile()) return false;
            rebuildsOnFailure = isStockItem_ || rebuildsAnyItem;
            write();
            return true;
        };
        if (isOnLockedCard_) return attemptWithin(station_.database, post);
        const bool posted = attempt(station_.database, post);
        if (!posted && rebuildsOnFailure) rebuildCard(station_.database, books_.ledger, card_);
        return posted;
    }

    /// The row of a movement, valued at its price and at the variant's stock price.
    Entry entryOf(const StockMovement& movement) const {
        return {.operation = movement.operation,
                .count = movement.count,
                .saleValue = narrowed(movement.price) * movement.count,
                .stockValue = narrowed(stockPrice_) * movement.count};
    }

    void append(const Entry& entry) {
        if (isStockItem_) balance_ += entry.count;
        const QDateTime now = sys::now();
        Journal& row = *books_.journal;
        row.append();
        row.DEN_DAT = now.date();
        row.DEN_KDY = now.time();
        row.DEN_REF = station_.user.initials;
        row.DEN_KAV = books_.item.SOR_KAV;
        row.DEN_IND = variant_;
        row.DEN_DOK = document_;
        row.DEN_DAN = narrowed(vatRate_);
        row.DEN_OPE = entry.operation;
        row.DEN_KUS = entry.count;
        row.DEN_HPC = entry.saleValue;
        row.DEN_HNC = entry.stockValue;
        row.DEN_POZ.setValue(entry.note);
        row.DEN_ZAS = balance_;
        row.post();
    }

    void moveStock(double count) {
        books_.item.edit();
        if (isStockItem_) {
            books_.balance += count;
            books_.variant.post();
            books_.total += count;
        }
        if (books_.ledger == Ledger::Shop) books_.item.SOR_PPO = sys::today();
        books_.item.post();
    }

    /// The variant's stock after the rebuild that this posting began with, if it needed one.
    std::optional<double> rebuiltBalance() const { return rebuiltBalance_; }

private:
    /// Leaves the variant in edit, and the card if it locks it itself. What is not a stock item needs no variant.
    bool lock() {
        books_.variant.cancel();
        if (!isOnLockedCard_) {
            books_.item.cancel();
            if (!books_.item.findForUpdate(books_.item.KAV, card_)) return false;
        }
        isStockItem_ = books_.item.SOR_SKL;
        if (!books_.variant.findForUpdate(books_.variant.KAV, card_, variant_)) return !isStockItem_;
        stockPrice_ = books_.variant.SKL_SNC;
        if (isStockItem_) balance_ = books_.balance;
        return true;
    }

    bool reconcile() {
        if (!isStockItem_) return true;
        Journal& newest = *books_.journal;
        const double runningBalance = newest.find(newest.STA, card_, variant_) ? newest.DEN_ZAS.get() : 0;
        if (runningBalance == balance_) return true;
        if (!rebuildCard(station_.database, books_.ledger, card_) || !lock()) return false;
        rebuiltBalance_ = balance_;
        return true;
    }

    Station& station_;
    LedgerCursors books_;
    QString card_;
    QString variant_;
    QString document_;
    double vatRate_;
    bool isOnLockedCard_ = false;

    bool isStockItem_ = false;
    double stockPrice_ = 0;
    double balance_ = 0; ///< stays 0 for what is not a stock item
    std::optional<double> rebuiltBalance_;
};

bool postMovement(Station& station, Sortiment* lockedItem, Ledger ledger, const StockMovement& movement) {
    Posting posting(station, lockedItem, ledger, movement);
    return posting.run([&] {
        if (const auto rebuilt = posting.rebuiltBalance(); rebuilt && ledger == Ledger::Shop)
            sys::showMessage(text::general(*rebuilt));
        posting.append(posting.entryOf(movement));
        posting.moveStock(movement.count);
    });
}

bool postCommission(Station& station, Sortiment* lockedItem, const StockMovement& movement,
                    const QString& commissionOperation, double commissionPrice) {
    Posting posting(station, lockedItem, Ledger::Shop, movement);
    return posting.run([&] {
        Entry goods = posting.entryOf(movement);
        goods.note = 0.0;
        posting.append(goods);
        const double commission = (narrowed(commissionPrice) - narrowed(movement.price)) * movement.count;
        if (commission != 0) posting.append({.operation = commissionOperation, .saleValue = commission, .note = 0.0});
        posting.moveStock(movement.count);
    });
}

bool postValue(Station& station, Sortiment* lockedItem, Ledger ledger, const ValueChange& change) {
    Posting posting(station, lockedItem, ledger, change);
    const Entry entry{.operation = change.operation,
                      .saleValue = narrowed(change.saleValue),
                      .stockValue = narrowed(change.stockValue)};
    return posting.run([&] { posting.append(entry); }, /*rebuildsAnyItem=*/true);
}

} // namespace

bool ZapisPohybuVarPuj(Station& station, const StockMovement& movement) {
    return postMovement(station, nullptr, Ledger::RentalStore, movement);
}

bool ZapisPohybuVarPuj(Station& station, Sortiment& item, const StockMovement& movement) {
    return postMovement(station, &item, Ledger::RentalStore, movement);
}

bool ZapisPohybuVar(Station& station, const StockMovement& movement) {
    return postMovement(station, nullptr, Ledger::Shop, movement);
}

bool ZapisPohybuVar(Station& station, Sortiment& item, const StockMovement& movement) {
    return postMovement(station, &item, Ledger::Shop, movement);
}

bool ZapisPohybuVarProvize(Station& station, const StockMovement& movement, const QString& commissionOperation,
                           double commissionPrice) {
    return postCommission(station, nullptr, movement, commissionOperation, commissionPrice);
}

bool ZapisPohybuVarProvize(Station& station, Sortiment& item, const StockMovement& movement,
                           const QString& commissionOperation, double commissionPrice) {
    return postCommission(station, &item, movement, commissionOperation, commissionPrice);
}

bool ZapisSleva(Station& station, const ValueChange& change) {
    return postValue(station, nullptr, Ledger::Shop, change);
}

bool ZapisSleva(Station& station, Sortiment& item, const ValueChange& change) {
    return postValue(station, &item, Ledger::Shop, change);
}

bool ZapisSlevaPuj(Station& station, const ValueChange& change) {
    return postValue(station, nullptr, Ledger::RentalStore, change);
}

bool ZapisSlevaPuj(Station& station, Sortiment& item, const ValueChange& change) {
    return postValue(station, &item, Ledger::RentalStore, change);
}

bool ZapisPohybuZap(Station& station, const RentalMovement& movement) {
    Sortiment item(station.database);
    return attempt(station.database, [&] {
        return item.findForUpdate(item.KAV, movement.card) && ZapisPohybuZap(station, item, movement);
    });
}

bool ZapisPohybuZap(Station& station, Sortiment& item, const RentalMovement& movement) {
    return attemptWithin(station.database, [&] {
        item.edit();
        SkladPujc state(station.database);
        if (!state.findForUpdate(state.KAV, movement.customer, movement.branch, movement.card)) {
            state.append();
            state.SKL_EXT = movement.customer;
            state.SKL_POS = movement.branch;
            state.SKL_FIR = movement.customerName;
            state.SKL_KAV = item.SOR_KAV;
            state.SKL_NAC = item.SOR_NAC;
            state.SKL_POC = 0;
        }
        state.SKL_STA += movement.count;

        ZapujDen row(station.database);
        row.append();
        row.ZAP_DAT = sys::today();
        row.ZAP_SKU = movement.date;
        row.ZAP_EXT = movement.customer;
        row.ZAP_POS = movement.branch;
        row.ZAP_KAV = item.SOR_KAV;
        row.ZAP_OPE = movement.operation;
        row.ZAP_DOK = movement.document;
        row.ZAP_KUS = movement.count;
        row.ZAP_STA = state.SKL_STA;
        row.post();

        state.post();
        item.SOR_PUJ += movement.count;
        item.post();
        return true;
    });
}

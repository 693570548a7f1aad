/*
 * Posts the lines of a credit note, each as a movement of goods or as a sum of money. Adding and
 * correcting both boil down to one change, which a common step checks, splits into base and tax,
 * writes to the journal and then adds to the line and the note. A correction posts only the
 * difference from what is already there, so the running totals must never be set afresh in
 * between. The writing is done inside postLine, with the line's card among the locked ones.
 */
#include "invoicing/CreditNoteLines.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/VatTotals.h"
#include "core/Station.h"
#include "core/Vat.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "invoicing/PricedLine.h"
#include "invoicing/TaxDocuments.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

/// What one posting changes: `count` pieces of goods at the line's unit price, or `amount` of money.
struct CreditNoteLines::Posting {
    double count = 0;
    double amount = 0;
    // A negative count is goods as well: lowering a line from 5 pieces to 3 posts -2.
    bool isGoods() const { return count != 0; }
};

bool checkCreditNoteCount(QString& typed, double stock) {
    const std::optional<qint64> count = typedPieces(typed);
    if (!count) return false;
    // Zero passes, since a line that credits money has no pieces.
    if (*count >= 0) return true;
    (void)countLeavesStock(stock + double(*count), stock);
    // A negative count is refused whatever the stock: the result of countLeavesStock is dropped.
    // With 10 in stock and -3 typed it is given 7 and 10.
    return false;
}

// A null customer is replaced by an empty one, so post() can use the pointer without a check.
CreditNoteLines::CreditNoteLines(Station& station, Dobropisy& creditNote, std::shared_ptr<const HeldCustomer> customer)
    : JournalLines(creditNote), station_(station), creditNote_(creditNote),
      customer_(customer ? std::move(customer) : std::make_shared<HeldCustomer>()) {}

// An item without the `SOR_SKL` mark reports 0 and its stock is not queried.
double CreditNoteLines::available(const Sortiment& item) const {
    return item.SOR_SKL ? KartaZasoba(station_.database, item.SOR_KAV) : 0;
}

// A line that has a price but has credited nothing yet is not a value line.
bool CreditNoteLines::isValueLine(const DocumentLines& line) {
    return text::roundHalfEven(line.DOK_KUS) == 0 && line.DOK_PCC != 0;
}

bool CreditNoteLines::add(DocumentLines& line) {
    // The rounded count is stored back, so the line agrees with what is posted: 2.5 becomes 2 and
    // 3.5 becomes 4. A count of 0.5 becomes 0, and the line is then posted as money.
    line.DOK_KUS = text::roundHalfEven(line.DOK_KUS);
    if (line.DOK_KUS != 0) return post(line, {.count = line.DOK_KUS});
    return post(line, {.amount = line.DOK_PC1});
}

bool CreditNoteLines::correct(DocumentLines& line, double previous) {
    line.DOK_KUS = text::roundHalfEven(line.DOK_KUS);
    const double difference = line.DOK_KUS - previous;
    if (difference != 0) return post(line, {.count = difference});
    // A value line's amount is changed by its price; `DOK_PCC` still holds what it credited so far.
    const bool isValue = previous == 0 && line.DOK_PCC != 0;
    const double change = line.DOK_PC1 - line.DOK_PCC;
    // False also means that there was nothing to change. A value line that credited 100 and is now
    // priced at 130 posts 30.
    return isValue && change != 0 && post(line, {.amount = change});
}

bool CreditNoteLines::post(DocumentLines& line, const Posting& posting) {
    const double rate = line.DOK_DAN;
    // Refused before anything is written, because the tax is filed by the class of its rate at the
    // end.
    if (!hasVatClass(station_.configuration, rate)) return false;
    const PriceMode mode =
        taxDocumentPriceMode(station_.database, creditNote_, customer_->calculationOf(station_.database, creditNote_));
    const QString card = line.DOK_KAV, variant = line.DOK_IND, number = creditNote_.HLA_DO1;

    const auto write = [&](LockedCards& cards) {
        if (!KontrolaStavu(station_.database, card, variant, posting.count)) return LineWritten::Refused;
        Sortiment* item = cards.find(card);
        const Taxed unit = splitVat(line.DOK_PC1, rate, mode);
        Taxed credited;
        if (posting.isGoods()) {
            const StockMovement movement{card,      variant, number,       JournalOperation::creditNote,
                                         unit.base, rate,    posting.count};
            // The line and the note are changed only once the writer has accepted, so a refusal
            // leaves their totals as they were.
            if (!(item ? ZapisPohybuVar(station_, *item, movement) : ZapisPohybuVar(station_, movement)))
                return LineWritten::RefusedByWriter;
            // The sign carries through: with a unit of 100 and tax of 21, a count of -2 takes back
            // 200 and 42.
            credited = {unit.base * posting.count, unit.tax * posting.count};
            line.DOK_PCC += line.DOK_PC1 * posting.count;
            line.DOK_PCS += line.DOK_PC1 * posting.count;
            line.DOK_NCC += line.DOK_NC1 * posting.count;
            creditNote_.HLA_PCA += credited.base + credited.tax;
            creditNote_.HLA_NCA += line.DOK_NC1 * posting.count;
        } else {
            credited = splitVat(posting.amount, rate, mode);
            const ValueChange change{card,          variant, number, JournalOperation::creditNoteDiscount,
                                     credited.base, 0,       rate};
            if (!(item ? ZapisSleva(station_, *item, change) : ZapisSleva(station_, change))) {
                sys::showMessage(discountRefused);
                return LineWritten::Refused;
            }
            // Keeps the credited sum in step with the price, as correct() compares the two: 100
            // and a change of 30 make 130, and a repeated correction then posts nothing.
            line.DOK_PCC += posting.amount;
        }
        line.DOK_DPH += credited.tax;
        fileVat(station_.configuration, creditNote_, rate, credited);
        return LineWritten::Yes;
    };
    // The card named here is the one that `write` looks up among the locked cards, so the two must
    // stay the same.
    return postLine({station_.database, creditNote_, &line, {card}}, write);
}

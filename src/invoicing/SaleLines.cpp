/*
 * Posts new and changed lines of a sale invoice to the stock, the branch's rental and the header's
 * totals. add() chooses between list-price and mark-up posting by the customer's calculation type,
 * while correct() handles both kinds and posts only the difference. Each of them hands postLine()
 * a callback that checks first, then writes the movements, and last fills the line and adds to the
 * header. A Row counts pieces sold as positive; the sign is turned only where a movement is made.
 */
#include "invoicing/SaleLines.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/Prices.h"
#include "catalogue/VatTotals.h"
#include "core/Station.h"
#include "core/Vat.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "invoicing/PricedLine.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <vector>

/// One row of a posted line: one variant of its card.
struct SaleLines::Row {
    QString card;
    QString variant;
    QString name;
    QString group;
    double price;     ///< `DOK_PC1`, as entered in the invoice's price mode
    double rate;      ///< `DOK_DAN`
    double costPrice; ///< `DOK_NC1`
    // Pieces sold, negative when they come back. In correct() it is first the difference, then the
    // whole new count in a copy.
    double count;

    /// What the journal takes: without VAT, and in single precision as it always has been.
    double netPrice(PriceMode mode) const { return double(float(::netPrice(price, rate, mode))); }

    /// Its values into a row of the table, new or stored, whatever the dialog left in it.
    void fill(DocumentLines& line, const QString& number, PriceMode mode) const {
        line.DOK_CIS = number;
        line.DOK_KAV = card;
        line.DOK_IND = variant;
        line.DOK_NAZ = name;
        line.DOK_SKU = group;
        line.DOK_PC1 = price;
        line.DOK_DAN = rate;
        line.DOK_NC1 = costPrice;
        line.DOK_KUS = count;
        line.DOK_PCC = price * count;
        line.DOK_PCS = price * count;
        line.DOK_NCC = costPrice * count;
        // Split from the row's whole amount, not piece by piece: 3 pieces at 100 without VAT and a
        // rate of 20 give 60.
        line.DOK_DPH = splitVat(price * count, rate, mode).tax;
    }
};

bool checkSaleDiscount(const QString& typed) {
    const std::optional<double> discount = text::parseNumber(typed);
    if (!discount) return false;
    if (*discount > -10 && *discount < 100) return true;
    sys::showMessage("Rozsah -9 až 99");
    return false;
}

bool branchCanBuy(db::Database& database, const CustomerHeader& invoice, const QString& card, double count,
                  double previous) {
    // The holding already lacks what the line bought before, so that is added back. With 3 left
    // after buying 5, a change to 8 leaves 0 and passes, while 9 is refused.
    return branchHolding(database, invoice.HLA_ODB, invoice.HLA_ODP, card) + previous - count >= 0;
}

std::optional<double> listPriceSaleCount(db::Database& database, const CustomerHeader& invoice, const QString& card,
                                         const QString& typed, double previous) {
    const std::optional<qint64> count = text::parseInteger(typed);
    // Zero passes, so a stored line can be brought down to nothing, though addListPrice() posts no
    // new line below one. The sign is tested first, which spares a database read for a negative
    // count.
    if (!count || *count < 0 || !branchCanBuy(database, invoice, card, double(*count), previous)) return std::nullopt;
    return double(*count);
}

bool checkMarkUpSaleCount(QString& typed, double stock) {
    // Written back into the caller's text, so a blank entry becomes a visible 0.
    if (text::isBlank(typed)) typed = "0";
    const std::optional<qint64> count = typedPieces(typed);
    return count && countLeavesStock(stock - double(*count), stock);
}

SaleLines::SaleLines(Station& station, FakOdpro& invoice, std::shared_ptr<const HeldCustomer> customer)
    : JournalLines(invoice), station_(station), invoice_(invoice),
      customer_(customer ? std::move(customer) : std::make_shared<HeldCustomer>()) {}

QString SaleLines::calculation() const {
    return customer_->calculationOf(station_.database, invoice_);
}

double SaleLines::available(const Sortiment& item) const {
    return branchHolding(station_.database, invoice_.HLA_ODB, invoice_.HLA_ODP, item.SOR_KAV);
}

bool SaleLines::add(DocumentLines& line) {
    if (!hasVatClass(station_.configuration, line.DOK_DAN)) return false;
    const QString calculation = this->calculation();
    // For a new line linePricing() never answers None, so whatever is not list price is a mark-up
    // line.
    if (linePricing(calculation, true) != LinePricing::ListPrice) return addMarkUp(line);
    return addListPrice(line, taxDocumentPriceMode(station_.database, invoice_, calculation));
}

bool SaleLines::addListPrice(DocumentLines& line, PriceMode mode) {
    // 2.5 becomes 2, and 0.5 becomes 0 and is refused below.
    const double count = text::roundHalfEven(line.DOK_KUS);
    if (count <= 0) return false;
    db::Database& database = station_.database;
    // Taken before posting, because fill() overwrites the line. Variant and cost price stay empty
    // until the walk over the variants sets them for each row.
    const Row confirmed{line.DOK_KAV, {}, line.DOK_NAZ, line.DOK_SKU, line.DOK_PC1, line.DOK_DAN, 0, count};
    const QString number = invoice_.HLA_DO1;
    std::vector<Row> further;

    const bool posted = postLine({database, invoice_, &line, {confirmed.card}}, [&](LockedCards& cards) {
        // Each run of the callback starts with an empty list, so nothing from an earlier run can
        // be appended afterwards.
        further.clear();
        Sortiment* item = cards.find(confirmed.card);
        if (!item || !branchCanBuy(database, invoice_, confirmed.card, count)) return LineWritten::RefusedByWriter;
        // This must hold before the rental is touched. With a count above 0 that the variants
        // cover, the walk yields at least one row, which rows.front() needs.
        if (!variantsCoverPujc(database, confirmed.card, count)) return LineWritten::Refused;
        // One rental movement for the whole count: the branch's rental is kept by card, and only
        // the stock is split by variant.
        if (!ZapisPohybuZap(station_, *item, soldOut(confirmed.card, count))) return LineWritten::RefusedByWriter;

        // The variants are read first, for their writer moves the rows under the walk.
        std::vector<Row> rows;
        Sklad variants(database);
        double rest = count;
        for (const Sklad& variant : db::each(variants, variants.KAV, confirmed.card)) {
            if (rest <= 0) break;
            // A variant with nothing or less would give a row of 0 or below, and a negative one
            // would make the rest grow.
            if (variant.SKL_STP <= 0) continue;
            Row row = confirmed;
            row.variant = variant.SKL_IND;
            row.costPrice = variant.SKL_SNC;
            // Selling 7 from variants holding 4, 0 and 5 gives rows of 4 and 3, and the last
            // variant keeps 2.
            row.count = std::min(rest, variant.SKL_STP.get());
            rest -= row.count;
            rows.push_back(row);
        }
        for (const Row& row : rows) {
            if (!KontrolaStavuPujc(database, row.card, row.variant, -row.count)) return LineWritten::Refused;
            const StockMovement out{
                row.card,  row.variant, number, JournalOperation::sale, row.netPrice(mode), double(float(row.rate)),
                -row.count};
            if (!ZapisPohybuVarPuj(station_, *item, out)) return LineWritten::RefusedByWriter;
            addToHeader(row, row.count, mode);
        }
        rows.front().fill(line, number, mode);
        further.assign(rows.begin() + 1, rows.end());
        return LineWritten::Yes;
    });
    if (!posted) return false;
    // The pending line holds the first variant only. The others get rows of their own here, after
    // postLine() has succeeded, so a refusal leaves none behind.
    for (const Row& row : further) {
        line.append();
        row.fill(line, number, mode);
        line.post();
    }
    return true;
}

// Neither rounds the count nor touches the branch's rental. A typed -2 puts 2 pieces back into the
// variant's stock and lowers the header's totals.
bool SaleLines::addMarkUp(DocumentLines& line) {
    // A mark-up line may take pieces back, and posts what was typed.
    const Row row{line.DOK_KAV, line.DOK_IND, line.DOK_NAZ, line.DOK_SKU,
                  line.DOK_PC1, line.DOK_DAN, line.DOK_NC1, line.DOK_KUS};
    const QString number = invoice_.HLA_DO1;
    constexpr PriceMode mode = PriceMode::WithoutVat;
    return postLine({station_.database, invoice_, &line, {row.card}}, [&](LockedCards& cards) {
        Sortiment* item = cards.find(row.card);
        if (!item) return LineWritten::RefusedByWriter;
        if (!KontrolaStavuPujc(station_.database, row.card, row.variant, -row.count)) return LineWritten::Refused;
        const StockMovement out{
            row.card,  row.variant, number, JournalOperation::sale, row.netPrice(mode), double(float(row.rate)),
            -row.count};
        if (!ZapisPohybuVarPuj(station_, *item, out)) return LineWritten::RefusedByWriter;
        row.fill(line, number, mode);
        addToHeader(row, row.count, mode);
        return LineWritten::Yes;
    });
}

// `previous` must be the count already posted, since the books move only by the difference. From 5
// to 8, row.count is 3 and back is -3; from 5 to 2 they are -3 and 3.
bool SaleLines::correct(DocumentLines& line, double previous) {
    const QString calculation = this->calculation();
    const LinePricing kind = linePricing(calculation, false);
    if (kind == LinePricing::None || !hasVatClass(station_.configuration, line.DOK_DAN)) return false;
    const double count = kind == LinePricing::ListPrice ? text::roundHalfEven(line.DOK_KUS) : line.DOK_KUS.get();
    const Row row{line.DOK_KAV, line.DOK_IND, line.DOK_NAZ, line.DOK_SKU,
                  line.DOK_PC1, line.DOK_DAN, line.DOK_NC1, count - previous};
    const double back = -row.count; // what returns to the books
    const QString number = invoice_.HLA_DO1;
    db::Database& database = station_.database;
    const PriceMode mode = taxDocumentPriceMode(database, invoice_, calculation);

    return postLine({database, invoice_, &line, {row.card}}, [&](LockedCards& cards) {
        Sortiment* item = cards.find(row.card);
        if (!item) return LineWritten::RefusedByWriter;
        if (!KontrolaStavuPujc(database, row.card, row.variant, back, previous)) return LineWritten::Refused;
        if (kind == LinePricing::ListPrice) {
            // The test takes the whole new count along with the previous one, but the rental
            // movement below takes only the difference.
            if (!branchCanBuy(database, invoice_, row.card, count, previous)) return LineWritten::RefusedByWriter;
            if (!ZapisPohybuZap(station_, *item, soldOut(row.card, row.count))) return LineWritten::RefusedByWriter;
        }
        const StockMovement change{
            row.card, row.variant, number, JournalOperation::sale, row.netPrice(mode), double(float(row.rate)), back};
        if (!ZapisPohybuVarPuj(station_, *item, change)) return LineWritten::RefusedByWriter;
        // The stored line shows the whole new count, while the movement and the header take the
        // difference, hence a copy.
        Row changed = row;
        changed.count = count;
        changed.fill(line, number, mode);
        addToHeader(row, row.count, mode);
        return LineWritten::Yes;
    });
}

// A negative count, from a line that was reduced, turns positive here and puts the pieces back on
// the branch's rental.
RentalMovement SaleLines::soldOut(const QString& card, double count) const {
    return {.customer = invoice_.HLA_ODB,
            .branch = invoice_.HLA_ODP,
            .customerName = invoice_.HLA_NAC,
            .card = card,
            .document = invoice_.HLA_DO1,
            .operation = RentalOperation::sale,
            .count = -count,
            .date = invoice_.HLA_DVS};
}

// HLA_PCA grows by base and tax together, so it includes VAT in either price mode. A negative
// count takes its share off again.
void SaleLines::addToHeader(const Row& row, double count, PriceMode mode) {
    const Taxed amount = splitVat(row.price * count, row.rate, mode);
    invoice_.HLA_PCA += amount.base + amount.tax;
    invoice_.HLA_NCA += row.costPrice * count;
    fileVat(station_.configuration, invoice_, row.rate, amount);
}

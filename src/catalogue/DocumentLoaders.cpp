/*
 * Turns the journal rows of a document back into document lines, and sums selected rows for
 * callers that need only a value. The three line loaders share one class, which reads the rows of
 * a number, drops those of other kinds of document, gives the amounts the document's sign and
 * merges them by card and variant. Each loader passes a callback that fills its own columns while
 * the line is in edit. The credit note loader also keeps the separate rows, from which it can
 * total the header.
 */
#include "catalogue/DocumentLoaders.h"

#include "catalogue/LedgerCursors.h"
#include "catalogue/Prices.h"
#include "catalogue/VatTotals.h"
#include "core/Station.h"
#include "core/Vat.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"

#include <map>

namespace {

// The group shown for a card that no longer exists.
constexpr auto unknownGroup = "000";

/// How the journal rows of a kind of document become its lines.
struct Reading {
    const char* operation;
    // Turns a stock movement into what the document shows: a sale is posted as -3 pieces, and -1
    // makes it 3.
    int sign;
    // When set, VAT is worked out from the stock value instead of the sale value.
    bool isTaxedOnStockValue = false;
};

// Kept apart because readingOf gives nothing for a credit note. Its pieces come back into stock
// and are already positive.
constexpr Reading creditNoteReading{JournalOperation::creditNote, +1};

// An empty answer means that the ledger has no such document, and Loader::load then adds no lines.
// Cash receipts get one too, so a caller has to ask for them as a Sale.
std::optional<Reading> readingOf(Ledger ledger, DocumentKind kind) {
    switch (kind) {
    case DocumentKind::Receipt: return Reading{JournalOperation::receipt, +1};
    case DocumentKind::Issue: return Reading{JournalOperation::issue, -1};
    case DocumentKind::Delivery: return Reading{JournalOperation::delivery, +1, true};
    case DocumentKind::Sale: return Reading{JournalOperation::sale, -1};
    case DocumentKind::SupplierReturn:
        if (ledger == Ledger::Shop) return {};
        return Reading{JournalOperation::supplierReturn, -1};
    default: return {};
    }
}

/// Documents of different kinds may bear the same number. Discount rows do not tell their kind and always count.
bool isOfAnotherKind(const QString& operation, const Reading& reading) {
    static const QStringList kinds{JournalOperation::delivery,   JournalOperation::issue,
                                   JournalOperation::receipt,    JournalOperation::sale,
                                   JournalOperation::creditNote, JournalOperation::supplierReturn,
                                   JournalOperation::stocktaking};
    // When a sale is read, a delivery row of the same number is dropped, while a code outside the
    // list, such as that of a discount, passes.
    return operation != reading.operation && kinds.contains(operation);
}

// This is a plain text search, so the codes must all have the same length. An empty code is ruled
// out first, because every text contains it.
bool isListed(const QString& code, const QString& list) {
    return !code.isEmpty() && list.contains(code);
}

/// A journal row as its document sees it.
struct Share {
    // The amounts already carry the sign of the reading; a discount on a sale, posted as +20, is
    // -20 here.
    QString operation;
    double count;
    double net;
    double stockValue;
    double rate;
    double price; ///< the sale value in the price mode of warehouse documents
    double vat;
};

/// A journal row of a document, with what its line shows of the card: none for a card that has been deleted.
struct Row {
    QString card;
    QString variant;
    QString operation;
    double count;
    double saleValue;
    double stockValue;
    double rate;
    std::optional<std::pair<QString, QString>> item; ///< name and group
};

/// In the order of posting, with the cards' names, in one query.
std::vector<Row> rowsOf(db::Database& database, const Journal& journal, const QString& number) {
    // The left join keeps rows whose card is gone. Column 7 is the card number from the joined
    // table, null in just that case. The column numbers below follow the select list, so the two
    // must change together.
    const Sortiment item(database);
    std::vector<Row> rows;
    for (const db::Record& record : database.select(
             db::Sql("SELECT") << db::list(journal.DEN_KAV, journal.DEN_IND, journal.DEN_OPE, journal.DEN_KUS,
                                           journal.DEN_HPC, journal.DEN_HNC, journal.DEN_DAN, item.SOR_KAV,
                                           item.SOR_NAC, item.SOR_SKU)
                               << "FROM" << journal << "LEFT JOIN" << item << "ON"
                               << item.SOR_KAV.joins(journal.DEN_KAV) << "WHERE" << journal.DEN_DOK.is(number)
                               << "ORDER BY" << db::list(journal.DEN_DOK.key(), journal.DEN_RAD)))
        rows.push_back(
            {.card = record.text(0),
             .variant = record.text(1),
             .operation = record.text(2),
             .count = record.number(3),
             .saleValue = record.number(4),
             .stockValue = record.number(5),
             .rate = record.number(6),
             .item = record.isNull(7) ? std::nullopt : std::optional(std::pair(record.text(8), record.text(9)))});
    return rows;
}

Share shareOf(const Row& row, const Reading& reading, PriceMode mode) {
    const double net = reading.sign * row.saleValue;
    const double stockValue = reading.sign * row.stockValue;
    return {.operation = row.operation,
            .count = reading.sign * row.count,
            .net = net,
            .stockValue = stockValue,
            .rate = row.rate,
            .price = mode == PriceMode::WithVat ? net + vatOn(net, row.rate) : net,
            .vat = vatOn(reading.isTaxedOnStockValue ? stockValue : net, row.rate)};
}

/// Merges the journal rows of one document into its lines.
class Loader {
public:
    // Lines already present are indexed first, so that new rows merge into them. If two of them
    // share a card and variant, the first one is used.
    Loader(Station& station, Ledger ledger, DocumentLines& lines, PriceMode mode)
        : mode_(mode), journal_(journalOf(station.database, ledger)), lines_(lines) {
        for (const DocumentLines& line : db::each(lines_))
            lineOf_.try_emplace({line.DOK_KAV, line.DOK_IND}, line.bookmark());
    }

    void takeItemGroups() { takesGroups_ = true; }

    /// `complete` gets each row while its line is in edit, to fill the columns in which the loaders differ.
    void load(const QString& number, const std::optional<Reading>& reading,
              const std::function<void(const Share&)>& complete) {
        for (const Row& row : rowsOf(journal_->database(), *journal_, number)) {
            // The message appears once for each row, so a number without rows passes in silence.
            if (!reading) {
                sys::showMessage("Není definován typ");
                continue;
            }
            if (isOfAnotherKind(row.operation, *reading)) continue;

            // A new pair gets an empty bookmark here, which leads to a new line. The reference
            // stays valid, and the bookmark stored through it below lets the next row of the pair
            // find the line.
            db::Bookmark& line = lineOf_[{row.card, row.variant}];
            if (line && lines_.goTo(line))
                lines_.edit();
            else
                startLine(row, number);
            const Share share = shareOf(row, *reading, mode_);
            add(share);
            // Runs after add, because the callbacks read the sums that add has just updated.
            complete(share);
            lines_.post();
            line = lines_.bookmark();
        }
    }

private:
    // The rate, name and group come from the first row of the pair; later rows only add amounts.
    void startLine(const Row& row, const QString& number) {
        lines_.append();
        lines_.DOK_CIS = number;
        lines_.DOK_KAV = row.card;
        lines_.DOK_IND = row.variant;
        lines_.DOK_DAN = row.rate;
        lines_.DOK_NAZ = row.item ? row.item->first : nameOfMissingCard(row.card);
        if (takesGroups_) lines_.DOK_SKU = row.item ? row.item->second : QString(unknownGroup);
    }

    void add(const Share& share) {
        lines_.DOK_KUS += share.count;
        lines_.DOK_PCC += share.price;
        lines_.DOK_NCC += share.stockValue;
        lines_.DOK_DPH += share.vat;
        // Without pieces there is nothing to divide by, and the unit prices stay as they were.
        // Otherwise they follow the sums: 2 pieces for 200, then a discount row of -20 without
        // pieces, give a unit price of 90.
        if (lines_.DOK_KUS == 0) return;
        lines_.DOK_PC1 = lines_.DOK_PCC / lines_.DOK_KUS;
        lines_.DOK_NC1 = lines_.DOK_NCC / lines_.DOK_KUS;
    }

    PriceMode mode_;
    std::unique_ptr<Journal> journal_;
    DocumentLines& lines_;
    std::map<std::pair<QString, QString>, db::Bookmark> lineOf_; ///< by card and variant
    bool takesGroups_ = false;
};

void addToColumns(DocumentLines& line, const ValueColumns& columns, const Share& share) {
    // The tests are independent, so a code in two lists counts in both columns, and one in no list
    // only in the totals of the line.
    if (isListed(share.operation, columns.listPrice)) line.DOK_PCS += share.price;
    if (isListed(share.operation, columns.specialDiscount)) line.DOK_POM += share.price;
    if (isListed(share.operation, columns.quantityDiscount)) line.DOK_SLP += share.price;
    if (isListed(share.operation, columns.tradeDiscount)) line.DOK_RAB += share.price;
}

// Discounts with VAT lower the tax base and the tax, the others only the amount to pay. With rows
// of 1000 plus 210 VAT, a taxed discount of 100 plus 21 and a financial one of 50, gross falls to
// 1089, HLA_CUH gets 1039 and HLA_SBD 50.
void writeCreditNoteTotals(Station& station, const QString& number, const std::vector<Share>& shares, PriceMode mode,
                           Dobropisy& header) {
    VatTotals vat;
    double gross = 0;
    double stockValue = 0;
    for (const Share& share : shares) {
        vat.add(station.configuration, share.rate, {share.net, share.vat});
        gross += share.net + share.vat;
        stockValue += share.stockValue;
    }

    double financialDiscounts = 0;
    FaktSlevy discounts(station.database);
    for (const FaktSlevy& discount : db::each(discounts, discounts.DO1, number)) {
        // Such a discount enters neither the VAT nor the financial sum.
        if (discount.FAS_ROZ) continue;
        if (discount.FAS_DPH) {
            const Taxed amount = splitVat(discount.FAS_SLE, discount.FAS_DAN, mode);
            vat.add(station.configuration, discount.FAS_DAN, -amount);
            gross -= amount.base + amount.tax;
        } else {
            financialDiscounts += discount.FAS_SLE;
        }
    }

    header.HLA_CUH = gross - financialDiscounts;
    header.HLA_SBD = financialDiscounts;
    header.HLA_NCA = stockValue;
    vat.writeTo(header);
}

} // namespace

// There are no columns to choose from here, so the price of every row goes into DOK_PCS.
void GetDokladPujc(Station& station, DocumentLines& lines, const QString& number, DocumentKind kind, PriceMode mode) {
    Loader(station, Ledger::RentalStore, lines, mode)
        .load(number, readingOf(Ledger::RentalStore, kind), [&](const Share& share) { lines.DOK_PCS += share.price; });
}

void GetDoklad(Station& station, DocumentLines& lines, const QString& number, DocumentKind kind,
               const ValueColumns& columns) {
    Loader loader(station, Ledger::Shop, lines, warehousePriceMode(station));
    loader.takeItemGroups();
    loader.load(number, readingOf(Ledger::Shop, kind), [&](const Share& share) {
        addToColumns(lines, columns, share);
        // Discounts are negative on the line, so the minus makes the percentage positive: -20 on a
        // list price of 200 gives 10. Without a list price there is no percentage.
        if (lines.DOK_PCS != 0) lines.DOK_RAP = -lines.DOK_RAB * 100 / lines.DOK_PCS;
    });
}

void GetDobropis(Station& station, DocumentLines& lines, const QString& number, PriceMode mode, Dobropisy* header) {
    const ValueColumns columns{.listPrice = JournalOperation::creditNote,
                               .specialDiscount = JournalOperation::creditNoteSpecialDiscount,
                               .quantityDiscount = JournalOperation::creditNoteDiscount,
                               .tradeDiscount = JournalOperation::tradeDiscount};
    std::vector<Share> shares;
    Loader(station, Ledger::Shop, lines, mode).load(number, creditNoteReading, [&](const Share& share) {
        addToColumns(lines, columns, share);
        // A line that is only a discount shows its amount as the unit price.
        if (lines.DOK_KUS == 0 && lines.DOK_PCC != 0) lines.DOK_PC1 = lines.DOK_PCC;
        // Kept row by row, so that each amount reaches the VAT totals at its own rate even where
        // the lines merge.
        shares.push_back(share);
    });
    // Without rows the header keeps the totals it had.
    if (header && header->isEditing() && !shares.empty()) writeCreditNoteTotals(station, number, shares, mode, *header);
}

double GetHodOper(Station& station, const QString& number, const QString& operations, const QString& skippedGroups) {
    const PriceMode mode = warehousePriceMode(station);
    Denik journal(station.database);
    Sortiment item(station.database);
    double value = 0;
    for (const Denik& row : db::each(journal, journal.DOK, number)) {
        // A row whose card has been deleted is left out, as its group cannot be checked.
        if (!isListed(row.DEN_OPE, operations) || !item.find(item.KAV, row.DEN_KAV)) continue;
        if (isListed(item.SOR_SKU.trimmed(), skippedGroups)) continue;
        // Outgoing goods are posted as negative, so subtracting gives a positive value: -200 for
        // the goods and +20 for a discount make 180.
        value -= mode == PriceMode::WithVat ? withVat(row.DEN_HPC, row.DEN_DAN) : row.DEN_HPC.get();
    }
    return value;
}

double GetSlevaKarta(db::Database& database, const QString& number, const QString& card, const QString& operations) {
    Denik journal(database);
    double value = 0;
    // The range covers the whole document, so the card is compared row by row. The result is 0
    // when nothing matches.
    for (const Denik& row : db::each(journal, journal.DOK, number))
        if (row.DEN_KAV == card && isListed(row.DEN_OPE, operations)) value += row.DEN_HPC;
    return value;
}

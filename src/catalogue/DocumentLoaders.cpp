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

constexpr auto unknownGroup = "000";

/// How the journal rows of a kind of document become its lines.
struct Reading {
    const char* operation;
    int sign;
    bool isTaxedOnStockValue = false;
};

constexpr Reading creditNoteReading{JournalOperation::creditNote, +1};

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
    return operation != reading.operation && kinds.contains(operation);
}

bool isListed(const QString& code, const QString& list) {
    return !code.isEmpty() && list.contains(code);
}

/// A journal row as its document sees it.
struct Share {
    QString operation;
    double count;
    double net;
    double stockValue;
    double rate;
    double price; ///< the sale value in the price mode of warehouse documents
    double vat;
};

Share shareOf(const Journal& row, const Reading& reading, PriceMode mode) {
    const double net = reading.sign * row.DEN_HPC;
    const double stockValue = reading.sign * row.DEN_HNC;
    return {.operation = row.DEN_OPE,
            .count = reading.sign * row.DEN_KUS,
            .net = net,
            .stockValue = stockValue,
            .rate = row.DEN_DAN,
            .price = mode == PriceMode::WithVat ? net + vatOn(net, row.DEN_DAN) : net,
            .vat = vatOn(reading.isTaxedOnStockValue ? stockValue : net, row.DEN_DAN)};
}

/// Merges the journal rows of one document into its lines.
class Loader {
public:
    Loader(Station& station, Ledger ledger, DocumentLines& lines, PriceMode mode)
        : mode_(mode), journal_(journalOf(station.database, ledger)), item_(station.database), lines_(lines) {
        for (const DocumentLines& line : db::each(lines_))
            lineOf_.try_emplace({line.DOK_KAV, line.DOK_IND}, line.bookmark());
    }

    void takeItemGroups() { takesGroups_ = true; }

    /// `complete` gets each row while its line is in edit, to fill the columns in which the loaders differ.
    void load(const QString& number, const std::optional<Reading>& reading,
              const std::function<void(const Share&)>& complete) {
        for (const Journal& row : db::each(*journal_, journal_->DOK, number)) {
            if (!reading) {
                sys::showMessage("Není definován typ");
                continue;
            }
            if (isOfAnotherKind(row.DEN_OPE, *reading)) continue;

            db::Bookmark& line = lineOf_[{row.DEN_KAV, row.DEN_IND}];
            if (line && lines_.goTo(line))
                lines_.edit();
            else
                startLine(row, number);
            const Share share = shareOf(row, *reading, mode_);
            add(share);
            complete(share);
            lines_.post();
            line = lines_.bookmark();
        }
    }

private:
    void startLine(const Journal& row, const QString& number) {
        const bool isKnown = item_.find(item_.KAV, row.DEN_KAV);
        lines_.append();
        lines_.DOK_CIS = number;
        lines_.DOK_KAV = row.DEN_KAV;
        lines_.DOK_IND = row.DEN_IND;
        lines_.DOK_DAN = row.DEN_DAN;
        lines_.DOK_NAZ = isKnown ? item_.SOR_NAC.get() : nameOfMissingCard(row.DEN_KAV);
        if (takesGroups_) lines_.DOK_SKU = isKnown ? item_.SOR_SKU.get() : unknownGroup;
    }

    void add(const Share& share) {
        lines_.DOK_KUS += share.count;
        lines_.DOK_PCC += share.price;
        lines_.DOK_NCC += share.stockValue;
        lines_.DOK_DPH += share.vat;
        if (lines_.DOK_KUS == 0) return;
        lines_.DOK_PC1 = lines_.DOK_PCC / lines_.DOK_KUS;
        lines_.DOK_NC1 = lines_.DOK_NCC / lines_.DOK_KUS;
    }

    PriceMode mode_;
    std::unique_ptr<Journal> journal_;
    Sortiment item_;
    DocumentLines& lines_;
    std::map<std::pair<QString, QString>, db::Bookmark> lineOf_; ///< by card and variant
    bool takesGroups_ = false;
};

void addToColumns(DocumentLines& line, const ValueColumns& columns, const Share& share) {
    if (isListed(share.operation, columns.listPrice)) line.DOK_PCS += share.price;
    if (isListed(share.operation, columns.specialDiscount)) line.DOK_POM += share.price;
    if (isListed(share.operation, columns.quantityDiscount)) line.DOK_SLP += share.price;
    if (isListed(share.operation, columns.tradeDiscount)) line.DOK_RAB += share.price;
}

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
        shares.push_back(share);
    });
    if (header && header->isEditing() && !shares.empty()) writeCreditNoteTotals(station, number, shares, mode, *header);
}

double GetHodOper(Station& station, const QString& number, const QString& operations, const QString& skippedGroups) {
    const PriceMode mode = warehousePriceMode(station);
    Denik journal(station.database);
    Sortiment item(station.database);
    double value = 0;
    for (const Denik& row : db::each(journal, journal.DOK, number)) {
        if (!isListed(row.DEN_OPE, operations) || !item.find(item.KAV, row.DEN_KAV)) continue;
        if (isListed(item.SOR_SKU.trimmed(), skippedGroups)) continue;
        value -= mode == PriceMode::WithVat ? withVat(row.DEN_HPC, row.DEN_DAN) : row.DEN_HPC.get();
    }
    return value;
}

double GetSlevaKarta(db::Database& database, const QString& number, const QString& card, const QString& operations) {
    Denik journal(database);
    double value = 0;
    for (const Denik& row : db::each(journal, journal.DOK, number))
        if (row.DEN_KAV == card && isListed(row.DEN_OPE, operations)) value += row.DEN_HPC;
    return value;
}

#include "catalogue/Stocktaking.h"

#include "catalogue/LinePosting.h"
#include "catalogue/LineRanges.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/Stock.h"
#include "core/tables/Stocktaking.h"
#include "platform/db/Sql.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "platform/system/Progress.h"
#include "platform/text/Numbers.h"

#include <QSet>

#include <map>
#include <optional>

#include <vector>

namespace {

constexpr auto allItemsType = "002";
constexpr auto someItemsType = "001";
constexpr auto closingCaption = "Kontrola stavu zásob skladu";
constexpr auto alreadyClosed = "Inventura je již uzavřena.";

/// What the pieces found would become; a count may take back pieces counted too many, but never leave the line below 0.
std::optional<double> countedPieces(double held, double pieces, Counting how) {
    const double found = how == Counting::Adds ? held + pieces : pieces;
    if (found >= 0) return found;
    sys::showMessage("Počet " + text::general(pieces).trimmed() + " nelze zapsat: fyzický stav by byl záporný (nyní " +
                     text::general(held).trimmed() + " ks).");
    return std::nullopt;
}

/// Whether the stocktaking is closed as the books have it now, its header locked until the transaction ends. A header
/// that its window holds in edit is not read again, and another station may have closed it meanwhile.
bool isClosedInTheBooks(db::Database& database, const QString& number) {
    InveHlavPujc stored(database);
    if (!stored.findForUpdate(stored.DO1, number)) return false;
    const bool isClosed = stored.HLA_EDT;
    stored.cancel();
    return isClosed;
}

/// What the books had of one variant when the card was counted.
struct Snapshot {
    QString variant;
    double stock = 0;
    double stockPrice = 0;
};

void addSnapshot(InveSklPujc& snapshot, const QString& number, const QString& card, const Snapshot& variant) {
    snapshot.append();
    snapshot.IPS_DO1 = number;
    snapshot.IPS_KAV = card;
    snapshot.IPS_IND = variant.variant;
    snapshot.IPS_SKL = variant.stock;
    snapshot.IPS_NC1 = variant.stockPrice;
    snapshot.post();
}

/// What a new line takes of its card.
struct CardEntry {
    QString card;
    double vatRate = 0;
    double owned = 0;
    double lent = 0;
    double price = 0;
};

/// A new line, counted 0; `HLA_PCA` takes its difference.
void addLine(InveHlavPujc& header, InvePolPujc& line, const CardEntry& entry) {
    line.append();
    line.IPO_KAV = entry.card;
    line.IPO_DO1 = header.HLA_DO1;
    line.IPO_PC1 = entry.price;
    line.IPO_DAN = entry.vatRate;
    line.IPO_STA = entry.owned;
    line.IPO_PUJ = entry.lent;
    line.IPO_SKL = 0;
    line.post();
    header.HLA_PCA += line.IPO_DIP;
}

/// A variant of the snapshot, with the rental-store stock that it has now; none when it is gone.
struct Counted : Snapshot {
    std::optional<double> current;
};

/// The snapshot of every card of the stocktaking, each in variant order, read in one query.
std::map<QString, std::vector<Counted>> snapshotsOf(db::Database& database, const QString& number) {
    const InveSklPujc snapshot(database);
    const Sklad variant(database);
    db::Sql query("SELECT");
    query << db::list(snapshot.IPS_KAV, snapshot.IPS_IND, snapshot.IPS_SKL, snapshot.IPS_NC1, variant.SKL_STP,
                      variant.rowId());
    query << "FROM" << snapshot << "LEFT JOIN" << variant << "ON" << variant.SKL_KAV.joins(snapshot.IPS_KAV) << "AND"
          << variant.SKL_IND.joins(snapshot.IPS_IND);
    query << "WHERE" << snapshot.IPS_DO1.is(number) << "ORDER BY" << snapshot.IPS_KAV.key() << ","
          << snapshot.IPS_IND.key();
    enum Column { Card, Variant, Stock, StockPrice, Current, Id };
    std::map<QString, std::vector<Counted>> snapshots;
    for (const db::Record& row : database.select(query)) {
        Counted counted{{row.text(Variant), row.number(Stock), row.number(StockPrice)}, std::nullopt};
        if (!row.isNull(Id)) counted.current = row.number(Current);
        snapshots[row.text(Card).toUpper()].push_back(counted);
    }
    return snapshots;
}

/// The books and the header totals of one closing.
class Closing {
public:
    Closing(Station& station, InveHlavPujc& header, LockedCards& cards)
        : station_(station), header_(header), cards_(cards), snapshot_(station.database), variants_(station.database) {}

    /// Mode 1 on every line, mode 2 in its first pass. A line whose card is gone is skipped.
    void refresh(InvePolPujc& line, bool refreshesLent) {
        Sortiment* item = cards_.find(line.IPO_KAV);
        if (!item) return;
        const bool changesLent = refreshesLent && item->SOR_PUJ != line.IPO_PUJ;
        const bool changesOwned = item->SOR_MAJ != line.IPO_STA;
        if (!changesLent && !changesOwned) return;
        line.edit();
        // Leaves HLA_PCA as it was: the difference of the lent pieces is no difference of the count.
        if (changesLent) line.IPO_PUJ = item->SOR_PUJ.get();
        if (!changesOwned) return line.post();
        const double change = item->SOR_MAJ - line.IPO_STA;
        const double value = line.IPO_PC1 * change;
        line.IPO_STA = item->SOR_MAJ.get();
        line.post();
        for (const Sklad& variant : db::each(variants_, variants_.KAV, line.IPO_KAV.get())) {
            if (snapshot_.findForUpdate(snapshot_.KAV, header_.HLA_DO1.get(), variant.SKL_KAV.get(),
                                        variant.SKL_IND.get())) {
                snapshot_.IPS_SKL = variant.SKL_STP.get();
                snapshot_.post();
            } else {
                addSnapshot(snapshot_, header_.HLA_DO1, variant.SKL_KAV,
                            {variant.SKL_IND, variant.SKL_STP, variant.SKL_SNC});
            }
        }
        header_.HLA_PCA -= value;
    }

    /// Before the posting pass, once the refresh has written the snapshot.
    void readSnapshots() { snapshots_ = snapshotsOf(station_.database, header_.HLA_DO1); }

    /// Posts the line's difference; false when the writer refuses a part. A card deleted since it was counted, which
    /// had never moved and took its variants with it, has nothing to post: its line is passed by, as the refresh
    /// passes it, so that it cannot hold the whole stocktaking open.
    bool post(const InvePolPujc& line) {
        double rest = line.IPO_DIK;
        if (rest == 0 || !cards_.find(line.IPO_KAV)) return true;
        const QString card = line.IPO_KAV;
        const auto found = snapshots_.find(card.toUpper());
        if (found == snapshots_.end()) return true;
        std::vector<Counted>& variants = found->second;
        if (rest > 0) return postPart(line, variants.back(), rest);

        for (Counted& variant : variants) {
            const std::optional<double> part = shortagePart(line, variant, rest);
            if (!part) return false;
            rest -= *part;
        }
        // The last variant may give more than its snapshot, as long as its stock lasts.
        while (rest != 0) {
            const std::optional<double> part = shortagePart(line, variants.back(), rest);
            if (!part) return false;
            if (*part == 0) {
                unposted_.push_back({card, rest});
                break;
            }
            rest -= *part;
        }
        return true;
    }

    /// One line for each card whose shortage no variant could take.
    QString unposted() const {
        QStringList lines;
        for (const auto& [card, rest] : unposted_)
            lines << "Karta " + card + ": neodepsáno " + text::general(rest).trimmed() + " ks";
        return lines.join('\n');
    }

private:
    /// The part that the variant gives of a shortage, posted; none when the writer refuses it.
    std::optional<double> shortagePart(const InvePolPujc& line, Counted& variant, double rest) {
        double part = variant.stock + rest >= 0 ? rest : -variant.stock;
        if (variant.current && *variant.current + part < 0) part = -*variant.current;
        // A variant whose stock is below zero, now or when it was counted, has nothing to give.
        if (part >= 0) return 0.0;
        return postPart(line, variant, part) ? std::optional(part) : std::nullopt;
    }

    bool postPart(const InvePolPujc& line, Counted& variant, double part) {
        Sortiment* item = cards_.find(line.IPO_KAV);
        const StockMovement movement{
            line.IPO_KAV, variant.variant, header_.HLA_DO1, JournalOperation::stocktaking, line.IPO_PC1, line.IPO_DAN,
            part};
        if (!item || !ZapisPohybuVarPuj(station_, *item, movement)) {
            sys::showMessage(QString(postingRefused) + ' ' + line.IPO_KAV.get());
            return false;
        }
        if (variant.current) *variant.current += part;
        addValue(line.IPO_DAN, variant.stockPrice * part);
        return true;
    }

    /// Only the rates in force classify; a line at another rate counts in HLA_NCA alone.
    void addValue(double rate, double value) {
        const VatRates& vat = station_.configuration.vat;
        header_.HLA_NCA += value;
        if (rate == vat.high) {
            header_.HLA_Z22 += value;
            header_.HLA_D22 += vatOn(value, vat.high);
        } else if (rate == vat.reduced) {
            header_.HLA_Z05 += value;
            header_.HLA_D05 += vatOn(value, vat.reduced);
        } else if (rate == vat.zero) {
            header_.HLA_Z00 += value;
        }
    }

    Station& station_;
    InveHlavPujc& header_;
    LockedCards& cards_;
    InveSklPujc snapshot_;
    Sklad variants_;
    std::map<QString, std::vector<Counted>> snapshots_;
    std::vector<std::pair<QString, double>> unposted_;
};

} // namespace

StocktakingLines::StocktakingLines(Station& station, InveHlavPujc& header) : station_(station), header_(header) {}

bool StocktakingLines::has(const QString& card) const {
    InvePolPujc line(station_.database);
    return line.find(line.KAV, header_.HLA_DO1.get(), card);
}

bool StocktakingLines::enter(const QString& card) {
    db::Database& database = station_.database;
    return postLine({database, header_, nullptr, {card}}, [&](LockedCards& cards) {
        Sortiment* item = cards.find(card);
        if (!item) return LineWritten::Refused;
        const QString number = header_.HLA_DO1;
        InvePolPujc line(database);
        if (line.find(line.KAV, number, item->SOR_KAV.get())) return LineWritten::Yes;
        addLine(header_, line, {item->SOR_KAV, item->SOR_DAN, item->SOR_MAJ, item->SOR_PUJ, item->SOR_PC5});
        InveSklPujc snapshot(database);
        Sklad variants(database);
        for (const Sklad& variant : db::each(variants, variants.KAV, item->SOR_KAV.get()))
            addSnapshot(snapshot, number, variant.SKL_KAV, {variant.SKL_IND, variant.SKL_STP, variant.SKL_SNC});
        return LineWritten::Yes;
    });
}

bool StocktakingLines::count(const QString& card, double pieces, Counting how) {
    db::Database& database = station_.database;
    return postLine({database, header_, nullptr, {}}, [&](LockedCards&) {
        InvePolPujc line(database);
        if (!line.findForUpdate(line.KAV, header_.HLA_DO1.get(), card)) return LineWritten::Refused;
        const std::optional<double> found = countedPieces(line.IPO_SKL, pieces, how);
        if (!found) return LineWritten::Refused;
        const double before = line.IPO_DIP;
        line.IPO_SKL = *found;
        line.post();
        header_.HLA_PCA += line.IPO_DIP - before;
        return LineWritten::Yes;
    });
}

int StocktakingLines::importItems(StocktakingImport choice, const QString& code) {
    db::Database& database = station_.database;
    const QString number = header_.HLA_DO1;
    int entered = 0;
    // Posting no movement, the import locks no card: a line holds what the books said when it was read.
    const bool posted = postLine({database, header_, nullptr, {}}, [&](LockedCards&) {
        entered = 0;
        InvePolPujc line(database);
        QSet<QString> counted;
        for (const InvePolPujc& existing : db::each(line, line.KAV, number))
            counted.insert(existing.IPO_KAV.get().toUpper());

        const Sortiment item(database);
        const Sklad variant(database);
        db::Sql query("SELECT");
        query << db::list(item.SOR_KAV, item.SOR_PC1, item.SOR_PC5, item.SOR_DAN, item.SOR_MAJ, item.SOR_PUJ,
                          variant.SKL_IND, variant.SKL_STP, variant.SKL_SNC);
        query << "FROM" << item << "LEFT JOIN" << variant << "ON" << variant.SKL_KAV.joins(item.SOR_KAV);
        if (choice == StocktakingImport::OfProducer) query << "WHERE" << item.SOR_VYR.is(code);
        if (choice == StocktakingImport::OfKind) query << "WHERE" << item.SOR_DRU.is(code);
        query << "ORDER BY" << item.SOR_KAV.key() << "," << variant.SKL_IND.key();
        enum Column { Card, PriceA, PriceE, Vat, Owned, Lent, Variant, Stock, StockPrice };
        const std::vector<db::Record> rows = database.select(query);

        const double cardCount = database.selectNumber(db::Sql("SELECT COUNT(*) FROM") << item);
        sys::Progress progress(sys::Work::Stocktaking,
                               choice == StocktakingImport::AllItems ? "Import všech položek skladu"
                               : choice == StocktakingImport::OfProducer
                                   ? "Import skladových položek dodavatele " + code
                                   : "Import skladových položek druhu sorimentu " + code,
                               qint64(std::max(cardCount, double(rows.size()))));
        InveSklPujc snapshot(database);
        QString last;
        bool takes = false;
        for (const db::Record& row : rows) {
            const QString card = row.text(Card);
            if (card != last) {
                last = card;
                progress.step();
                takes = !counted.contains(card.toUpper());
                if (!takes) continue;
                addLine(header_, line,
                        {card, row.number(Vat), row.number(Owned), row.number(Lent),
                         row.number(choice == StocktakingImport::AllItems ? PriceE : PriceA)});
                ++entered;
            }
            if (takes && !row.isNull(Variant))
                addSnapshot(snapshot, number, card, {row.text(Variant), row.number(Stock), row.number(StockPrice)});
        }
        header_.HLA_TYP = choice == StocktakingImport::AllItems ? allItemsType : someItemsType;
        return LineWritten::Yes;
    });
    return posted ? entered : 0;
}

bool StocktakingLines::close(StocktakingClosing mode) {
    db::Database& database = station_.database;
    InvePolPujc lines(database);
    GetDokladInventuraPujc(lines, header_.HLA_DO1);
    QStringList cards;
    for (const InvePolPujc& line : db::each(lines))
        cards << line.IPO_KAV.get();

    QString unposted;
    const bool posted = postLine({database, header_, nullptr, cards}, [&](LockedCards& locked) {
        // Read after the cards are locked, so that a second closing waits for the first and then finds it closed.
        if (isClosedInTheBooks(database, header_.HLA_DO1)) {
            sys::showMessage(alreadyClosed);
            return LineWritten::Refused;
        }
        Closing closing(station_, header_, locked);
        sys::Progress progress(sys::Work::Stocktaking, closingCaption, cards.size());
        if (mode != StocktakingClosing::Post) {
            for (InvePolPujc& line : db::each(lines)) {
                closing.refresh(line, mode == StocktakingClosing::RefreshAndPost);
                progress.step();
            }
        }
        if (mode == StocktakingClosing::Refresh) return LineWritten::Yes;
        progress.restart(closingCaption, cards.size());
        closing.readSnapshots();
        for (const InvePolPujc& line : db::each(lines)) {
            if (!closing.post(line)) return LineWritten::Refused;
            progress.step();
        }
        header_.HLA_EDT = true;
        unposted = closing.unposted();
        return LineWritten::Yes;
    });
    if (posted && !unposted.isEmpty()) sys::showMessage("Schodek nelze celý odepsat:\n" + unposted);
    return posted;
}

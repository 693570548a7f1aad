/*
 * Draws the repricing and the stocktaking as tables of rows set to stops. Both print a head, set
 * the stops and the captions, check the space on the page before each line of the document, and
 * close with sums gathered on the way. The repricing walks the lines it is given, while the
 * stocktaking reads its own with one query. At stock prices it first loads the snapshot of the
 * variants into a map and then spreads each card's difference over them. The public functions only
 * wrap this in lambdas, so nothing is read until the sheet is drawn.
 */
#include "reports/documents/StockDocuments.h"

#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "core/tables/Stocktaking.h"
#include "platform/db/Sql.h"
#include "platform/db/Walk.h"
#include "reports/Layout.h"

#include <map>

namespace {

constexpr int fewestLinesLeft = 3;
constexpr int bodyPoints = 11;
constexpr auto tab = '\t';

void printTitle(Sheet& sheet, const QString& title, QDate date) {
    beginReport(sheet);
    sheet.font(bodyPoints);
    sheet.printAt(leftEdge, title);
    sheet.newLine(2);
    sheet.printAt(leftEdge, "ze dne " + text::date(date));
    sheet.newLine();
}

/// A whole line of cells, one to a stop. Where a price is too wide for its stop, texts are set smaller rather than run
/// into each other.
void printRow(Sheet& sheet, const QStringList& texts) {
    print::Cells cells;
    for (const QString& text : texts)
        cells.push_back(text);
    sheet.row(cells);
}

/// The same line written with a TAB before each cell.
void printRow(Sheet& sheet, const QString& tabbed) {
    // The text starts with a TAB, so the split gives an empty first part, which is dropped:
    // "\tKarta\tVar" becomes "Karta" and "Var". Without a leading TAB the first cell would be
    // lost.
    printRow(sheet, tabbed.split(tab).mid(1));
}

/// Before each line: a line that would not fit starts a new page, whose first line shows the captions again.
void breakPageIfFull(Sheet& sheet, const QString& captions) {
    // The stops set before the table are not set again here, so the repeated captions rely on
    // their staying in force over the page change.
    if (sheet.linesLeft() >= fewestLinesLeft) return;
    sheet.newPage();
    sheet.newLine(2);
    printRow(sheet, captions);
}

// ---- Report 25

void drawRepricing(Sheet& sheet, const PrecHlav& header, PrecPol& lines) {
    printTitle(sheet, "Přecenění skladových zásob " + header.PRH_DO1.get(), header.PRH_DAT);
    sheet.printAt(leftEdge, "na základě " + header.PRH_DO2.get());
    sheet.newLine();
    sheet.printAt(leftEdge, "popis " + header.PRH_POP.get());
    sheet.newLine(3);
    // The fourteen stops match the fourteen captions and the fourteen cells of a line one to one.
    // The narrow ones of 0.5 hold the arrows, whose captions are empty. A column added to one of
    // the three must be added to the others, and to the count of TABs before the sums.
    sheet.stops({leftEdge,
                 {left(1.5), left(0.7), left(7.0), right(1.2), right(2.0), right(0.5), right(2.0), right(2.0),
                  right(0.5), right(2.0), right(2.0), right(0.5), right(2.0), right(2.0)}});

    const QString captions = "\tKarta\tVar\tNázev položky\tZas.\tcen.C stará\t\tcen.C nová\tcen.D stará\t\tcen.D "
                             "nová\tcen.E stará\t\tcen.E nová\tdif.zat.PC";
    printRow(sheet, captions);
    // Two decimals in a width of 8.
    const auto price = [](double value) { return text::fixed(value, 2, 8); };
    double salePrices = 0;
    double stockPrices = 0;
    for (const PrecPol& line : db::each(lines)) {
        breakPageIfFull(sheet, captions);
        printRow(sheet,
                 QStringList{line.PRP_KAV, line.PRP_IND, line.PRP_NAC, line.PRP_STP.asText(), price(line.PRP_PS3), "->",
                             price(line.PRP_PC3), price(line.PRP_PS4), "->", price(line.PRP_PC4), price(line.PRP_PS5),
                             "->", price(line.PRP_PC5), money(line.PRP_ZPP, 10)});
        salePrices += line.PRP_ZPP;
        stockPrices += line.PRP_ZNP;
    }
    // The label takes the first cell and the thirteen TABs lead on to the fourteenth, so that both
    // sums stand under the last column, where the lines show PRP_ZPP. PRP_ZNP has no column and
    // appears only as its sum.
    const QString toLastStop(13, tab);
    printRow(sheet, "\tCelkem změna zatížení v odkupních cenách" + toLastStop + money(salePrices, 12));
    printRow(sheet, "\tCelkem změna zatížení ve skladových cenách" + toLastStop + money(stockPrices, 12));
}

// ---- Report 26

QString titleOf(StocktakingListing listing) {
    switch (listing) {
    case StocktakingListing::Differences: return "Inventura skladových zásob (výpis k dohledání) ";
    case StocktakingListing::NotEmpty: return "Inventura skladových zásob ( nenulové položky )  ";
    case StocktakingListing::Complete: return "Inventura skladových zásob ( Soupis všech položek )  ";
    case StocktakingListing::NotEmptyAtStockPrices: return "Inventura skladových zásob v NC( nenulové položky )  ";
    case StocktakingListing::CompleteAtStockPrices: return "Inventura skladových zásob v NC ( všechny položky )  ";
    }
    // Reached only with a value outside the enumeration, since the switch returns for every
    // listing and has no default.
    return {};
}

bool isAtStockPrices(StocktakingListing listing) {
    return listing == StocktakingListing::NotEmptyAtStockPrices || listing == StocktakingListing::CompleteAtStockPrices;
}

/// The two sums of a listing.
struct Sums {
    double difference = 0;
    double stock = 0;
};

/// A variant of a card as the snapshot has it.
struct Batch {
    QString variant;
    double stock = 0;
    double stockPrice = 0;
};

/// The snapshot of every card of the stocktaking, each in variant order, read in one query.
std::map<QString, std::vector<Batch>> batchesOf(db::Database& database, const QString& number) {
    // This object and those in `linesOf` stand on no row: they lend the query their column names,
    // conditions and sort keys.
    const InveSklPujc snapshot(database);
    db::Sql query("SELECT");
    query << db::list(snapshot.IPS_KAV, snapshot.IPS_IND, snapshot.IPS_SKL, snapshot.IPS_NC1) << "FROM" << snapshot
          << "WHERE" << snapshot.IPS_DO1.is(number) << "ORDER BY" << snapshot.IPS_KAV.key() << ","
          << snapshot.IPS_IND.key();
    std::map<QString, std::vector<Batch>> batches;
    // The key is in upper case, as is the look-up in `drawStocktaking`, so a card is found even
    // when the two tables write its letters in different case. The rows arrive in variant order
    // and are appended, which keeps each list in the order that `printVariants` needs.
    for (const db::Record& row : database.select(query))
        batches[row.text(0).toUpper()].push_back({row.text(1), row.number(2), row.number(3)});
    return batches;
}

/// A counted line with its card's name, cut as `IPO_NAC` cuts it.
struct Counted {
    QString card;
    QString name;
    double price = 0;
    double owned = 0;
    double lent = 0;
    double found = 0;

    // With 10 owned, 3 lent and 5 found, 7 should be in store and the difference is -2. A shortage
    // is negative, a surplus positive.
    double inStore() const { return owned - lent; }
    double difference() const { return found - inStore(); }
};

/// The lines of the stocktaking in card order, with their names, read in one query.
std::vector<Counted> linesOf(db::Database& database, const QString& number) {
    const InvePolPujc line(database);
    const Sortiment item(database);
    db::Sql query("SELECT");
    // The left join keeps a counted line whose card has no match in the item table. The row id
    // settles the order of lines with the same card.
    query << db::list(line.IPO_KAV, item.SOR_NAC, line.IPO_PC1, line.IPO_STA, line.IPO_PUJ, line.IPO_SKL) << "FROM"
          << line << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(line.IPO_KAV) << "WHERE"
          << line.IPO_DO1.is(number) << "ORDER BY" << line.IPO_DO1.key() << "," << line.IPO_KAV.key() << ","
          << line.rowId();
    std::vector<Counted> lines;
    for (const db::Record& row : database.select(query))
        lines.push_back(
            {row.text(0), row.text(1).left(20), row.number(2), row.number(3), row.number(4), row.number(5)});
    return lines;
}

/// Spreads the line's difference over its variants: a shortage from the lowest up, each down to 0, a surplus onto the
/// highest that ends above 0. What no variant takes is told.
void printVariants(Sheet& sheet, const Counted& line, const std::vector<Batch>& batches, Sums& sums) {
    // What is still to be spread. Each printed variant takes its share, and what is left after the
    // loops is reported.
    double rest = line.difference();
    const QString &card = line.card, &name = line.name;
    // Books a variant while printing it, so the sums hold just the variants that got a row. The
    // amounts use the variant's own stock price, not the price of the counted line.
    const auto printBatch = [&](const Batch& batch, double counted, double difference) {
        printRow(sheet, QStringList{card + '/' + batch.variant, name, money(batch.stockPrice, 10),
                                    text::general(batch.stock), text::general(counted), text::general(difference),
                                    money(batch.stockPrice * difference, 10)});
        sums.stock += batch.stockPrice * counted;
        sums.difference += batch.stockPrice * difference;
    };
    // No difference also goes this way: with a rest of 0 a variant whose stock is not negative is
    // printed with its stock unchanged.
    if (rest <= 0) {
        for (const Batch& batch : batches) {
            // Variants of 3 and 4 with a shortage of 5: 3 - 5 is below 0, so the first is counted
            // as 0 with a difference of -3 and the rest becomes -2. The second is counted as 2
            // with -2, and the rest is 0.
            if (batch.stock + rest < 0) {
                // A variant without stock has nothing to give and gets no row.
                if (batch.stock != 0) printBatch(batch, 0, -batch.stock);
                rest += batch.stock;
            } else {
                printBatch(batch, batch.stock + rest, rest);
                rest = 0;
            }
        }
    } else {
        // Variants of 2 and -6 with a surplus of 4: the highest would end at -2 and is passed
        // over, so the one below takes all 4 and ends at 6. The rest is then 0, and of the
        // remaining variants only those with stock are printed.
        for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
            if (batch->stock + rest <= 0) continue;
            printBatch(*batch, batch->stock + rest, rest);
            rest = 0;
        }
    }
    // Left over when a shortage exceeds the stock of the variants, when a surplus lifts none of
    // them above 0, or when the card has no variants in the snapshot. This amount enters neither
    // sum.
    if (rest != 0) {
        printRow(sheet, "\tU karty " + card + " nelze vyřešit diferenci ve výši " + text::general(rest));
    }
}

void printLine(Sheet& sheet, const Counted& line, StocktakingListing listing, Sums& sums) {
    // The complete listing counts the lent pieces on both sides, the others on neither. With 10
    // owned, 3 lent and 5 found it shows 10 against 8, the others 7 against 5. The difference is
    // -2 either way, but the stock sum is larger by the lent pieces.
    const bool isComplete = listing == StocktakingListing::Complete;
    const double inStore = line.lent + line.found;
    printRow(sheet, QStringList{line.card, line.name, money(line.price, 10),
                                text::general(isComplete ? line.owned : line.inStore()),
                                text::general(isComplete ? inStore : line.found), text::general(line.difference()),
                                money(line.difference() * line.price, 10)});
    sums.difference += line.difference() * line.price;
    sums.stock += line.price * (isComplete ? inStore : line.found);
}

bool isSkipped(const Counted& line, StocktakingListing listing) {
    switch (listing) {
    case StocktakingListing::Differences: return line.found == line.inStore();
    case StocktakingListing::NotEmpty:
    // A line with nothing expected but something found stays in, and so does the reverse, since
    // both carry a difference.
    case StocktakingListing::NotEmptyAtStockPrices: return line.found == 0 && line.inStore() == 0;
    default: return false;
    }
}

void drawStocktaking(Sheet& sheet, const Station& station, const InveHlavPujc& header, StocktakingListing listing) {
    printTitle(sheet, titleOf(listing) + header.HLA_DO1.get(), header.HLA_DAT);
    sheet.printAt(leftEdge, "Typ inventury " + header.HLA_TYP.get());
    sheet.newLine();
    sheet.printAt(leftEdge, "popis " + header.HLA_POP.get());
    sheet.newLine(3);

    const bool atStockPrices = isAtStockPrices(listing);
    const QString price = atStockPrices ? "NC" : "PC";
    sheet.stops({leftEdge,
                 atStockPrices
                     ? std::vector{left(2.0), left(6.0), right(2.0), right(2.0), right(2.0), right(2.0), right(3.5)}
                     : std::vector{left(1.5), left(6.5), right(2.0), right(2.0), right(2.0), right(2.0), right(3.5)}});
    const QString currency = station.configuration.currency;
    const QString captions = "\tKarta\tNázev položky\t" + price + " v " + currency +
                             "\tZás. PC\tZás. SKL\tDif.kusy\tDif." + price + " v " + currency;
    printRow(sheet, captions);

    Sums sums;
    // The snapshot is queried only for the listings that spread over variants; the others get an
    // empty map.
    const std::map<QString, std::vector<Batch>> batches =
        atStockPrices ? batchesOf(header.database(), header.HLA_DO1) : std::map<QString, std::vector<Batch>>();
    // A named empty list lets the choice below yield a reference on both sides, so no card's list
    // is copied. With it, `printVariants` prints no variant and reports the whole difference, if
    // there is one.
    const std::vector<Batch> none;
    for (const Counted& line : linesOf(header.database(), header.HLA_DO1)) {
        if (isSkipped(line, listing)) continue;
        breakPageIfFull(sheet, captions);
        if (atStockPrices) {
            const auto batchesOfCard = batches.find(line.card.toUpper());
            printVariants(sheet, line, batchesOfCard == batches.end() ? none : batchesOfCard->second, sums);
        } else {
            printLine(sheet, line, listing, sums);
        }
    }
    printRow(sheet, "\tCelková diference v " + price + "\t\t" + money(sums.difference, 12));
    // This listing leaves out the lines without a difference. That does not change the sum of the
    // differences, but a stock sum would cover only part of the store.
    if (listing == StocktakingListing::Differences) return;
    printRow(sheet, "\tCelková cena zásob v " + price + "\t\t" + money(sums.stock, 12));
}

} // namespace

Printout repricingDocument(const PrecHlav& header, PrecPol& lines) {
    return {Report::Repricing, [&header, &lines](Sheet& sheet) { drawRepricing(sheet, header, lines); }};
}

// The station and the header are held by reference and read at drawing; the listing is copied.
Printout stocktakingDocument(const Station& station, const InveHlavPujc& header, StocktakingListing listing) {
    return {Report::Stocktaking,
            [&station, &header, listing](Sheet& sheet) { drawStocktaking(sheet, station, header, listing); }};
}

#include "reports/documents/StockDocuments.h"

#include "core/tables/Repricing.h"
#include "core/tables/Stocktaking.h"
#include "platform/db/Walk.h"
#include "reports/Layout.h"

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

void printCaptions(Sheet& sheet, const QString& captions) {
    sheet.print(captions);
    sheet.newLine();
}

/// Before each line: a line that would not fit starts a new page, whose first line shows the captions again.
void breakPageIfFull(Sheet& sheet, const QString& captions) {
    if (sheet.linesLeft() >= fewestLinesLeft) return;
    sheet.newPage();
    sheet.newLine(2);
    printCaptions(sheet, captions);
}

QString joined(const QStringList& cells) {
    return tab + cells.join(tab);
}

// ---- Report 25

void drawRepricing(Sheet& sheet, const PrecHlav& header, PrecPol& lines) {
    printTitle(sheet, "Přecenění skladových zásob " + header.PRH_DO1.get(), header.PRH_DAT);
    sheet.printAt(leftEdge, "na základě " + header.PRH_DO2.get());
    sheet.newLine();
    sheet.printAt(leftEdge, "popis " + header.PRH_POP.get());
    sheet.newLine(3);
    sheet.stops({leftEdge,
                 {left(1.5), left(0.7), left(7.0), right(1.2), right(2.0), right(0.5), right(2.0), right(2.0),
                  right(0.5), right(2.0), right(2.0), right(0.5), right(2.0), right(2.0)}});

    const QString captions = "\tKarta\tVar\tNázev položky\tZas.\tcen.C stará\t\tcen.C nová\tcen.D stará\t\tcen.D "
                             "nová\tcen.E stará\t\tcen.E nová\tdif.zat.PC";
    printCaptions(sheet, captions);
    const auto price = [](double value) { return text::fixed(value, 2, 8); };
    double salePrices = 0;
    double stockPrices = 0;
    for (const PrecPol& line : db::each(lines)) {
        breakPageIfFull(sheet, captions);
        sheet.print(joined({line.PRP_KAV, line.PRP_IND, line.PRP_NAC, line.PRP_STP.asText(), price(line.PRP_PS3), "->",
                            price(line.PRP_PC3), price(line.PRP_PS4), "->", price(line.PRP_PC4), price(line.PRP_PS5),
                            "->", price(line.PRP_PC5), money(line.PRP_ZPP, 10)}));
        sheet.newLine();
        salePrices += line.PRP_ZPP;
        stockPrices += line.PRP_ZNP;
    }
    const QString toLastStop(13, tab);
    sheet.print("\tCelkem změna zatížení v odkupních cenách" + toLastStop + money(salePrices, 12));
    sheet.newLine();
    sheet.print("\tCelkem změna zatížení ve skladových cenách" + toLastStop + money(stockPrices, 12));
    sheet.newLine();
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

/// Spreads the line's difference over its variants: a shortage from the lowest up, each down to 0, a surplus onto the
/// highest that ends above 0. What no variant takes is told.
void printVariants(Sheet& sheet, const InvePolPujc& line, InveSklPujc& snapshot, Sums& sums) {
    double rest = line.IPO_SKL - line.IPO_STE;
    const auto printVariant = [&](const InveSklPujc& variant, double counted, double difference) {
        sheet.print(joined({variant.IPS_KAV.get() + '/' + variant.IPS_IND.get(), line.IPO_NAC,
                            money(variant.IPS_NC1, 10), variant.IPS_SKL.asText(), text::general(counted),
                            text::general(difference), money(variant.IPS_NC1 * difference, 10)}));
        sheet.newLine();
    };
    std::vector<int> rows;
    snapshot.setRange(snapshot.KAV, line.IPO_DO1.get(), line.IPO_KAV.get());
    if (snapshot.first()) {
        if (rest <= 0) {
            for (bool more = true; more; more = snapshot.next()) {
                const double stock = snapshot.IPS_SKL;
                if (stock + rest < 0) {
                    if (stock != 0) {
                        printVariant(snapshot, 0, -stock);
                        sums.difference += snapshot.IPS_NC1 * -stock;
                    }
                    rest += stock;
                } else {
                    printVariant(snapshot, stock + rest, rest);
                    sums.stock += snapshot.IPS_NC1 * (stock + rest);
                    sums.difference += snapshot.IPS_NC1 * rest;
                    rest = 0;
                }
            }
        } else {
            snapshot.last();
            for (bool more = true; more; more = snapshot.prior()) {
                const double stock = snapshot.IPS_SKL;
                if (stock + rest <= 0) continue;
                printVariant(snapshot, stock + rest, rest);
                sums.stock += snapshot.IPS_NC1 * (stock + rest);
                sums.difference += snapshot.IPS_NC1 * rest;
                rest = 0;
            }
        }
    }
    if (rest != 0) {
        sheet.print("\tU karty " + line.IPO_KAV.get() + " nelze vyřešit diferenci ve výši " + text::general(rest));
        sheet.newLine();
    }
}

void printLine(Sheet& sheet, const InvePolPujc& line, StocktakingListing listing, Sums& sums) {
    const bool isComplete = listing == StocktakingListing::Complete;
    const double inStore = line.IPO_PUJ + line.IPO_SKL;
    sheet.print(joined({line.IPO_KAV, line.IPO_NAC, money(line.IPO_PC1, 10),
                        isComplete ? line.IPO_STA.asText() : line.IPO_STE.asText(),
                        isComplete ? text::general(inStore) : line.IPO_SKL.asText(), line.IPO_DIK.asText(),
                        money(line.IPO_DIP, 10)}));
    sheet.newLine();
    sums.difference += line.IPO_DIP;
    sums.stock += line.IPO_PC1 * (isComplete ? inStore : line.IPO_SKL.get());
}

bool isSkipped(const InvePolPujc& line, StocktakingListing listing) {
    switch (listing) {
    case StocktakingListing::Differences: return line.IPO_SKL == line.IPO_STE;
    case StocktakingListing::NotEmpty:
    case StocktakingListing::NotEmptyAtStockPrices: return line.IPO_SKL == 0 && line.IPO_STE == 0;
    default: return false;
    }
}

void drawStocktaking(Sheet& sheet, const Station& station, const InveHlavPujc& header, InvePolPujc& lines,
                     StocktakingListing listing) {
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
    printCaptions(sheet, captions);

    Sums sums;
    InveSklPujc snapshot(lines.database());
    for (const InvePolPujc& line : db::each(lines)) {
        if (isSkipped(line, listing)) continue;
        breakPageIfFull(sheet, captions);
        if (atStockPrices)
            printVariants(sheet, line, snapshot, sums);
        else
            printLine(sheet, line, listing, sums);
    }
    sheet.print("\tCelková diference v " + price + "\t\t" + money(sums.difference, 12));
    sheet.newLine();
    if (listing == StocktakingListing::Differences) return;
    sheet.print("\tCelková cena zásob v " + price + "\t\t" + money(sums.stock, 12));
    sheet.newLine();
}

} // namespace

Printout repricingDocument(const PrecHlav& header, PrecPol& lines) {
    return {Report::Repricing, [&header, &lines](Sheet& sheet) { drawRepricing(sheet, header, lines); }};
}

Printout stocktakingDocument(const Station& station, const InveHlavPujc& header, InvePolPujc& lines,
                             StocktakingListing listing) {
    return {Report::Stocktaking, [&station, &header, &lines, listing](Sheet& sheet) {
                drawStocktaking(sheet, station, header, lines, listing);
            }};
}

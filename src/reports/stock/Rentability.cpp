/*
 * Fills an in-memory table with one row per card in stock, then hands it to the summary that
 * writes the files and prints. The cost of the stock comes from one pass over the variants, the
 * rent from CardRents for the period. Their ratio is worked out while drawing, once per row and
 * once more for the totals. The table has to be filled before runSummary, which reads it for its
 * outputs.
 */
#include "reports/stock/Rentability.h"

#include "core/Station.h"
#include "core/tables/Stock.h"
#include "invoicing/CardEarnings.h"
#include "platform/db/Walk.h"
#include "platform/text/Dates.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

#include <map>

namespace {

// Holds cost and rent but not their ratio, so a reader of the table itself has to divide the two.
struct SesRenSkl : db::Table {
    SesRenSkl() : Table(db::InMemory) {}

    db::Text Karta{this, "Karta", 6};
    db::Text Nazev{this, "Nazev", 30};
    db::Number CenaPorizeni{this, "CenaPorizeni"}; // what the stock of all variants cost
    db::Number NajemObdobi{this, "NajemObdobi"};
    db::Text Skup{this, "Skup", 3};
    db::Text Vyrobce{this, "Vyrobce", 3};
    db::Number Zasoba{this, "Zasoba"};
};

/// Rent divided by value, and this for no value.
constexpr double noValue = 999.99;

// Rent 50 on value 200 gives 0.25. A value of zero or less gives 999.99, which also keeps the
// division away from zero.
double returnOn(double rent, double value) {
    return value > 0 ? rent / value : noValue;
}

/// What the stock of each card cost, over all its variants.
std::map<QString, double> stockValues(db::Database& database) {
    // Variants of one card with 10 times 5 and 4 times 20 add up to 130 under its number; a card
    // without variants gets no entry.
    std::map<QString, double> values;
    Sklad variants(database);
    for (const Sklad& variant : db::each(variants, variants.KAV))
        values[variant.SKL_KAV] += variant.SKL_STP * variant.SKL_SNC;
    return values;
}

void fill(Station& station, SesRenSkl& rows, const Period& period, const std::optional<QString>& group) {
    Sortiment items(station.database);
    // Summed up before the walk, so that an item costs one look into the map and not a query of
    // its own.
    const std::map<QString, double> values = stockValues(station.database);
    CardRents rents(station, period, group);
    items.use(items.KAV);
    gather(items, "Zjištování nájmu na skladě.", [&] {
        // A card with nothing owned is left out even if it earned rent in the period, so neither
        // its rent nor its cost reaches the totals.
        if (items.SOR_MAJ <= 0 || (group && items.SOR_SKU.get() != *group)) return;
        rows.append();
        rows.Karta = items.SOR_KAV;
        rows.Nazev = items.SOR_NAC;
        const auto value = values.find(items.SOR_KAV);
        // Without an entry the cost is 0, and the row then prints 999.99 as its return.
        rows.CenaPorizeni = value == values.end() ? 0 : value->second;
        rows.NajemObdobi = rents.of(items);
        rows.Skup = items.SOR_SKU;
        rows.Vyrobce = items.SOR_VYR;
        rows.Zasoba = items.SOR_MAJ;
        rows.post();
    });
}

void drawRentability(Sheet& sheet, db::Database& database, SesRenSkl& rows, const Period& period,
                     const std::optional<QString>& group) {
    beginReport(sheet);
    sheet.printAt(1.0,
                  "Sestava  rentability skladu " + departmentName(database).trimmed() + " k " + text::date(period.to));
    sheet.newLine(2);
    sheet.printAt(1.0, "Nájem vypočten za období " + text::date(period.from) + " do " + text::date(period.to));
    sheet.newLine(2);
    if (group) {
        sheet.printAt(1.0, "Sestava pouze za  skupinu " + *group);
        sheet.newLine();
    }
    sheet.font(9);
    ColumnList list(sheet,
                    {{left(2.0).at(1.0), "Karta", rows.Karta},
                     {left(6.0), "Název skladové položky", rows.Nazev},
                     {right(2.0), "Zásoba", amount(rows.Zasoba, generalForm)},
                     {right(3.0), "Cena majetku", summed(rows.CenaPorizeni, 3)},
                     {right(3.0), "Nájem", summed(rows.NajemObdobi)},
                     {right(2.0), "Návratnost", amount([&] { return returnOn(rows.NajemObdobi, rows.CenaPorizeni); })}},
                    {.blankLinesAfterCaptions = 1, .blankLinesOnTop = 1, .repeatsCaptions = true});
    // The return of the whole store is total rent over total value and not a sum of the row
    // ratios: rents 10 and 30 on values of 100 each give 0.20, while the rows show 0.10 and 0.30.
    double value = 0, rent = 0;
    for (bool onRow = rows.first(); onRow; onRow = rows.next()) {
        list.row();
        value += rows.CenaPorizeni;
        rent += rows.NajemObdobi;
    }
    sheet.newLine();
    // The two empty cells stand for name and stock, which have no total. Without any row both sums
    // are 0 and the last cell reads 999.99.
    sheet.row({"Celkem za sklad",
               {},
               {},
               text::fixed(value, 3),
               text::fixed(rent, 2),
               text::fixed(returnOn(rent, value), 2)});
}

} // namespace

void SesRentSkladu(Station& station, const Period& period, const std::optional<QString>& group, bool toSpreadsheet) {
    // The drawing lambda holds this table by reference, so it has to live until runSummary
    // returns.
    SesRenSkl rows;
    fill(station, rows, period, group);
    runSummary(station,
               {.rows = rows,
                .textFile = "RentabilitaSkladu.txt",
                .spreadsheet = {toSpreadsheet, datedSpreadsheet("Sestava rentability skladu k ")},
                .asksDestination = true},
               {Report::StockRentability,
                [&](Sheet& sheet) { drawRentability(sheet, station.database, rows, period, group); }});
}

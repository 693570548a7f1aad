/*
 * Prints the rent that one card earned in a period, as one block for each branch that had it.
 * cardEarnings does the reckoning; the code here only lays out its lines, breaks pages and adds up
 * the branch rents. ItemRentSheet carries the running total from block to block, so total must be
 * called after the last block. The column stops are sheet state that a page break resets, which is
 * why they are set again there.
 */
#include "reports/stock/ItemRent.h"

#include "core/Station.h"
#include "core/tables/Stock.h"
#include "invoicing/CardEarnings.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "reports/DataSestavy.h"
#include "reports/Layout.h"

namespace {

// The eleven stops of the caption row; the rows of movements take theirs from rowStops.
const std::vector<print::Stop> columns{left(1.5),  left(1.6),  left(1.3),  right(1.1), right(1.0), right(3.2),
                                       right(0.8), right(2.0), right(2.0), right(2.0), right(2.5)};

// Only the last stop differs from the caption row, 2.0 in place of 2.5, so the other ten columns
// stay under their captions.
Stops rowStops() {
    Stops stops(1.0, columns);
    stops[columns.size() - 1] = right(2.0);
    return Stops(1.0, stops.all());
}

constexpr int fewestLinesForABlock = 5;
// Larger than the limit for a block, so between two movements the page is left earlier, with room
// for the closing rows.
constexpr int fewestLinesForAMovement = 10;

class ItemRentSheet {
public:
    ItemRentSheet(Sheet& sheet, const Period& period) : sheet_(sheet), period_(period) {}

    void block(const BranchEarning& branch) {
        sheet_.font(8);
        const Stops heading(1.0, columns);
        sheet_.stops(heading.shaded());
        sheet_.newLine(2);
        breakPageIfFewer(fewestLinesForABlock);
        // One net price holds for the whole block and is printed in each interval. The rent of a
        // line is taken from the earnings and not worked out again from this price.
        const double dayPrice = branch.price.net();
        sheet_.row({"Odběratel", {}, {}, branch.branchName});
        sheet_.row({"Ceník ", {}, {}, branch.priceList});
        sheet_.row({"Sleva v %", {}, {}, branch.price.discount});
        sheet_.row({"Denní nájem ", {}, {}, text::fixed(dayPrice, 2)});
        sheet_.newLine();
        // The captions bring their own stops, so they keep the shaded layout even if the page
        // break above has just set rowStops.
        sheet_.row(heading.shaded(), {"Dne",
                                      "Doklad",
                                      "Typ dokladu",
                                      "Pohyb",
                                      "Stav",
                                      "Od data do data",
                                      "Dní",
                                      "Cena/kus/den",
                                      "Půjčeno",
                                      "Celkem",
                                      {}});
        sheet_.stops(rowStops());

        const std::vector<RentLine>& lines = branch.rent.lines;
        for (size_t index = 0; index < lines.size(); ++index) {
            const RentLine& line = lines[index];
            // A line without a movement is a balance carried into the list, so it shows the start
            // of the period and no document or count.
            if (line.movement) {
                const RentLine::Movement& movement = *line.movement;
                sheet_.cells({movement.date, movement.document, movementName(movement.operation, "Zápůjčka"),
                              movement.count, line.pieces});
            } else {
                sheet_.cells({period_.from, {}, "Stav účtu", {}, line.pieces});
            }
            // Continues the row begun above: five cells are filled there, and the interval fills
            // the sixth to the tenth.
            interval(line, dayPrice);
            sheet_.newLine();
            // The last line is left out because the check after the loop covers it, with the
            // smaller limit that the closing rows need.
            if (index + 1 < lines.size()) breakPageIfFewer(fewestLinesForAMovement);
        }
        breakPageIfFewer(fewestLinesForABlock);
        // The closing balance is the pieces of the last line, or 0 if the branch has no lines.
        sheet_.row({period_.to, {}, "Stav účtu", {}, lines.empty() ? 0.0 : lines.back().pieces});
        sheet_.row({"Nájem celkem za odběratele ", {}, {}, {}, {}, {}, {}, {}, {}, text::fixed(branch.rent.rent, 2)});
        // The total adds the number itself and not the printed text, so rents of 10.004 and 10.004
        // would print as 10.00 each and 20.01 together.
        total_ += branch.rent.rent;
    }

    void total() { sheet_.row({"Nájem celkem za sestavu", {}, {}, {}, {}, {}, {}, {}, {}, text::fixed(total_, 2)}); }

private:
    /// The interval that follows a movement, to the next one or to the end of the period.
    void interval(const RentLine& line, double dayPrice) {
        sheet_.cells({"tj od" + line.from.toString("dd.MM") + " do " + text::date(line.to), double(line.days),
                      text::fixed(dayPrice, 2), line.pieces, text::fixed(line.rent, 2)});
    }

    void breakPageIfFewer(int lines) {
        if (sheet_.linesLeft() >= lines) return;
        sheet_.row({});
        // The page number has to be read before newPage, as the note names the page being left.
        sheet_.row({QString("Strana %1, Pokračování na další staně").arg(sheet_.pageNumber())});
        sheet_.newPage();
        // The stops are cleared for the free text of the continuation heading and set again after
        // it, so that the next cells fall into their columns. The captions are not repeated.
        sheet_.clearStops();
        sheet_.printAt(1.0, "Pokračování sestavy ");
        sheet_.newLine(2);
        sheet_.stops(rowStops());
    }

    Sheet& sheet_;
    Period period_;
    double total_ = 0;
};

void drawItemRent(Sheet& sheet, const Sortiment& item, const QString& card, const CardEarnings& earnings,
                  const Period& period) {
    beginReport(sheet);
    sheet.printAt(1.0, "Nájem karty " + card + " od " + text::date(period.from) + " do " + text::date(period.to));
    sheet.newLine(2);
    sheet.font(10);
    // A card that is no longer in the item table loses only this head; its earnings are still
    // printed.
    if (item.hasRow()) {
        sheet.stops({1.0, {left(4.0), left(7.0)}});
        sheet.row({"Číslo karty", card});
        sheet.row({"Název ", item.SOR_NAC});
        sheet.row({"Skupina ", item.SOR_SKU});
        sheet.row({"Podskupina", item.SOR_PSK});
    }
    ItemRentSheet blocks(sheet, period);
    for (const BranchEarning& branch : earnings.branches)
        blocks.block(branch);
    blocks.total();
}

} // namespace

// A card that was not lent ends the report without a preview and without a message.
void SestRentPol(Station& station, const QString& card, const Period& period) {
    const CardEarnings earnings = cardEarnings(station, card, period, ChargedDays::ReturnDayOnly);
    if (!earnings.wasLent) return;
    Sortiment item(station.database);
    item.setRange(item.KAV, card);
    // Moves to the card if it exists; drawItemRent asks hasRow for the outcome.
    item.first();
    TDataSestavy(station).preview(
        {Report::ItemRent, [&](Sheet& sheet) { drawItemRent(sheet, item, card, earnings, period); }});
}

/*
 * Prints the block of one card as a table whose rows are filled cell by cell from left to right.
 * Room is checked before the heading, before each movement and before the closing balance, and a
 * page break restores the table's stops. The block ends on an open line, which whatever is printed
 * next has to end.
 */
#include "reports/invoices/RentBreakdown.h"

#include "core/tables/Invoices.h"
#include "invoicing/RentInvoice.h"
#include "platform/text/Dates.h"
#include "reports/invoices/RentInvoiceBlocks.h"

namespace {

constexpr auto balance = "Stav účtu";
constexpr int tablePoints = 8;

// Eleven stops, one for each caption, adding up to a width of 19.
Stops tableStops() {
    return {leftEdge,
            {left(1.5), left(1.6), left(1.3), right(1.1), right(1.0), right(3.2), right(0.8), right(2.0), right(2.0),
             right(2.0), right(2.5)}};
}

QString headingOf(const RentedCard& card, const RentInvoiceHeader& invoice, const VariantTraits& variant) {
    QString heading = card.name;
    if (variant.showsCardDiscount && card.price.discount > 0)
        heading += ", sleva " + text::fixed(card.price.discount, 2, 6) + '%';
    if (variant.showsCardEan) heading += ", " + card.ean;
    if (invoice.HLA_MAN && !invoice.isInternal) {
        // Rounds to three significant digits. The text is turned back into a number because the
        // 'g' format may use an exponent: 1234 becomes "1.23e+03" and then 1230.
        const double threeDigits = QString::number(card.weight, 'g', 3).toDouble();
        heading += ", " + text::general(threeDigits) + " Kg/Mj";
    }
    return heading;
}

QString intervalOf(const RentLine& line) {
    const QString end = "do " + text::date(line.to);
    // The start is printed without its year, so 1 March gives "01.03"; without a valid start only
    // the end is named.
    return line.from.isValid() ? "tj od" + line.from.toString("dd.MM") + ' ' + end : end;
}

} // namespace

void FakturaKartaTisk(Sheet& sheet, const RentInvoiceHeader& invoice, const RentedCard& card,
                      const VariantTraits& variant) {
    const auto breakPageBelow = [&](int lines) {
        if (sheet.linesLeft() >= lines) return;
        // The continuation is given its own stops and text, so the table's stops are set again for
        // the row that follows.
        breakPage(sheet, {continuationOf(invoice), tableStops(), pageContinues});
        sheet.stops(tableStops());
    };

    // Room for the heading, the captions, the opening line and the announcement of a next page.
    breakPageBelow(6);
    sheet.font(11);
    sheet.newLine();
    sheet.row({leftEdge, {left(1.8), left(1.5), left(2.5)}}, {"Položka", card.card, headingOf(card, invoice, variant)});
    sheet.font(tablePoints);
    sheet.row(tableStops().shaded(),
              {"Dne", "Doklad", "Typ dokladu", "Pohyb", "Stav", "Od data do data", "Dní", "Cena/kus/den", "Půjčeno",
               "Celkem", invoice.isInternal ? "Manip.náklady" : "Man.náklady"});
    sheet.stops(tableStops());

    // Either branch fills exactly the first five stops, and the interval's cells go on from the
    // sixth. A line without a movement starts no new row, so it belongs only at the beginning,
    // directly below the captions.
    for (const RentLine& line : card.lines) {
        if (const auto& movement = line.movement) {
            breakPageBelow(10);
            sheet.newLine();
            sheet.cells({movement->date, movement->document, movementName(movement->operation, "Zápůjčka"),
                         movement->count, line.pieces});
        } else {
            sheet.cells({invoice.HLA_ODD, "", balance, "", line.pieces});
        }
        sheet.cells({intervalOf(line), double(line.days), money(card.price.net()), line.pieces, money(line.rent)});
        // The last column can stay empty without shifting the others.
        if (line.handling > 0) sheet.cell(money(line.handling));
        sheet.fitLine(); // a document number of ten digits fills its stop
    }
    sheet.newLine();
    breakPageBelow(5);
    // The closing balance repeats the pieces of the last line, so the card must have at least one:
    // lines with 10 and then 15 pieces close with 15.
    sheet.cells({invoice.HLA_DOD, "", balance, "", card.lines.back().pieces});
}

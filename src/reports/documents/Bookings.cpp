/*
 * Draws two documents from one table of lines: reservations, and protocols of damaged material,
 * told apart by a flag on the line. Each drawing prints the head first and stops if that fails,
 * then builds the table, which prints its captions at once, feeds it the matching lines, and
 * closes with the total and the common ending. A page break is considered after a line and
 * whatever belongs under it. The public functions only wrap the drawing in a Printout, which runs
 * it later.
 */
#include "reports/documents/Bookings.h"

#include "core/tables/Bookings.h"
#include "platform/db/Walk.h"
#include "platform/text/Strings.h"
#include "rental/Bookings.h"

#include "reports/documents/RentalBlocks.h"
#include <QRegularExpression>

namespace {

/// The lines of the document that belong to its kind: a reservation and a protocol may share a number.
void forEachLine(const BookingHeader& header, bool isDamage, const std::function<void(PujcBlokPol&)>& print) {
    // Ends before the lookup, so that rows stored with a blank number cannot turn up under a
    // header that has none yet.
    if (text::isBlank(header.HLA_DO1)) return;
    PujcBlokPol lines(header.database());
    for (PujcBlokPol& line : db::each(lines, lines.DO1, header.HLA_DO1.get()))
        if (line.isDamage() == isDamage) print(line);
}

// Fills in what both kinds share. The result is that of printRentalHead: on false the caller must
// stop, since the parties could not be found.
bool printHead(Sheet& sheet, const BookingHeader& header, const QString& title, const Labelled& person,
               const Labelled& detail, const QString& referenceLabel) {
    return printRentalHead(sheet, header,
                           {.printTitle =
                                [&](const QString& owner) {
                                    sheet.newLine();
                                    printTitle(sheet, title + owner);
                                },
                            .numberLabel = "Doklad číslo",
                            .issued = header.HLA_DAT,
                            .person = person,
                            .detail = detail,
                            .referenceLabel = referenceLabel});
}

void drawReservation(Sheet& sheet, const Station& station, const PujcBloHlav& reservation) {
    if (!printHead(sheet, reservation, "Doklad o rezervaci v Brelinda ", {"Rezervoval:", reservation.HLA_KDO},
                   {"Rezervace do:", reservation.HLA_EXP}, "Objednávka"))
        return;

    const QString continuation = "Pokračování rezervace zápůjčky ";
    // The table gets its title with the number already added, while printRentalEnding below gets
    // the bare text and adds the number itself.
    WeighedTable table(sheet, reservation.database(), continuation + reservation.HLA_DO1.get());
    forEachLine(reservation, false, [&](PujcBlokPol& line) {
        table.line(line.BLO_KAV, line.BLO_NAC, line.BLO_KUS, line.BLO_PC1);
        table.breakPageIfFull();
    });
    table.total("Celková hmotnost rezervace zápůjčky");

    printRentalEnding(
        sheet, station, reservation,
        {.continuationTitle = continuation,
         .signatures = {"Rezervaci vydal, razítko a podpis :", "Rezervaci schválil, razítko a podpis :"}});
}

/// "Poškození" beside the first line of the description and the others under it, in two stops of their own.
void printDamage(Sheet& sheet, const QString& description, const QString& continuationTitle) {
    const Stops stops(leftEdge, {left(2.5), left(7.0)});
    // The pair comes first in the pattern so that it counts as one break: "a\r\nb" gives two
    // lines, not three with an empty one between. The result has at least one element, so front()
    // below is valid even for an empty text.
    QStringList lines = description.split(QRegularExpression("\r\n|\n|\r"));
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast(); // the break that ends the last line
    sheet.stops(stops);
    sheet.row({"Poškození", lines.front()});
    for (qsizetype index = 1; index < lines.size(); ++index) {
        sheet.row({"", lines[index]});
        // Two lines are kept back for the announcement. The check follows the last line too, so
        // the description may end by opening a new page.
        if (sheet.linesLeft() >= 3) continue;
        sheet.row({toBeContinued});
        continueOnNewPage(sheet, continuationTitle);
        // continueOnNewPage has cleared the stops, and the rows of this loop rely on those in
        // force.
        sheet.stops(stops);
    }
}

void drawProtocol(Sheet& sheet, const Station& station, const PujcVadyHlav& protocol) {
    if (!printHead(sheet, protocol, "Protokol o poškození materiálu v zápůjčce ", {"Vypracoval:", protocol.HLA_KDO},
                   {"Vyřídit do:", protocol.HLA_EXP}, "Vratka"))
        return;

    const QString continuation = "Protokol o poškození materiálu v zápůjčce - pokračování " + protocol.HLA_DO1.get();
    WeighedTable table(sheet, protocol.database(), continuation);
    // The table has just set its stops with the captions. Dropping them does not harm its lines,
    // because each row of the table passes its own stops.
    sheet.clearStops();
    sheet.newLine();
    sheet.printAt(leftEdge, "Při přebírce vratky zápůjčky bylo nalezeno následující poškození maretiálu :");
    sheet.newLine(2);
    forEachLine(protocol, true, [&](PujcBlokPol& line) {
        const bool isKnown = table.line(line.BLO_KAV, line.BLO_NAC, line.BLO_REK, line.BLO_PC1);
        // A line whose card is unknown is printed without its description.
        if (isKnown && !line.BLO_POP.get().isEmpty()) printDamage(sheet, line.BLO_POP, continuation);
        table.breakPageIfFull();
    });
    table.total("Celková hmotnost poškozeného materiálu");

    printRentalEnding(sheet, station, protocol,
                      {.continuationTitle = "Protokol o poškození materiálu v zápůjčce - pokračování ",
                       .signatures = {"Protokol vydal, razítko a podpis :", "Protokol schválil, razítko a podpis :"},
                       .author = Author::WithContacts});
}

} // namespace

Printout reservationDocument(const Station& station, const PujcBloHlav& reservation) {
    return {Report::Reservation, [&](Sheet& sheet) { drawReservation(sheet, station, reservation); }};
}

Printout damageProtocol(const Station& station, const PujcVadyHlav& protocol) {
    return {Report::DamageProtocol, [&](Sheet& sheet) { drawProtocol(sheet, station, protocol); }};
}

/*
 * Draws the contract and the return of a rental. Both print a head whose title depends on the
 * variant configured for the station, then walk the lines handed in by the caller, and end with
 * the firm's text for their kind and the signatures. They differ in the table: the contract looks
 * up weights and ends with their sum, the return lists only cards, names and counts. If the head
 * fails, nothing more is drawn.
 */
#include "reports/documents/RentalDocument.h"

#include "core/DocumentTexts.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "platform/db/Walk.h"
#include "reports/documents/RentalBlocks.h"

namespace {

// The wordings of one kind of document, from which printTitleOfVariant picks one.
struct Titles {
    // The owner's short name follows these two.
    QString plain;
    QString ofManualRecords;
    QString besideLogo;
    // Not used beside a logo, where the spacing is fixed.
    int blankLinesAbove;
};

/// The third digit of the number tells the series that is also kept on paper.
bool isOfManualRecords(const RentalHeader& header) {
    // Position 2 counts from 0: "203015" belongs to the series, "230015" does not. A number of
    // fewer than three characters gives an empty piece and so false.
    return header.HLA_DO1.get().mid(2, 1) == "3";
}

// Prints one of three titles or none. With None the head goes on with the boxes of the parties at
// once; beside a logo the owner's name is left out.
void printTitleOfVariant(Sheet& sheet, const Station& station, const RentalHeader& header, const Titles& titles,
                         const QString& owner) {
    const VariantTraits& variant = station.configuration.traits();
    if (variant.rentalTitle == RentalTitle::None) return;
    if (variant.rentalTitle != RentalTitle::BesideLogo) {
        // The digit matters only in the variant that tells the two apart; in the others a number
        // of that series gets the plain title.
        const bool isManual = variant.rentalTitle == RentalTitle::PlainOrManualRecords && isOfManualRecords(header);
        sheet.newLine(titles.blankLinesAbove);
        printTitle(sheet, (isManual ? titles.ofManualRecords : titles.plain) + owner);
        return;
    }
    printLogo(sheet, station, variant.rentalLogo);
    // Replaces the larger font of the title that beginDocument set.
    sheet.font(12);
    sheet.newLine();
    sheet.bold();
    sheet.printEndingAt(20.0, titles.besideLogo);
}

// Passes on the outcome of printRentalHead. The title is printed from within that call, once the
// parties are known, so the references that the lambda holds are still valid.
bool printHead(Sheet& sheet, const Station& station, const RentalHeader& header, const QString& numberLabel,
               const Titles& titles) {
    return printRentalHead(
        sheet, header,
        {.printTitle = [&](const QString& owner) { printTitleOfVariant(sheet, station, header, titles, owner); },
         .numberLabel = numberLabel,
         .issued = header.HLA_DVS,
         .person = {"Jméno řidiče:", header.HLA_DRV},
         .detail = {"SPZ dopravce:", header.HLA_SPZ}});
}

void drawContract(Sheet& sheet, const Station& station, const Pujcky& contract, DocumentLines& lines) {
    const Titles titles{.plain = "Doklad o zápůjčce z Brelinda ",
                        .ofManualRecords = "Příjem do ruční evidence Brelinda ",
                        .besideLogo = "Zápůjčka z Brelinda ",
                        .blankLinesAbove = 1};
    if (!printHead(sheet, station, contract, "Doklad číslo", titles)) return;

    WeighedTable table(sheet, contract.database(), "Doklad o zápůjčce - pokračování " + contract.HLA_DO1.get());
    // Takes the lines as they are handed in, without checking them against the contract's number.
    for (const DocumentLines& line : db::each(lines)) {
        // The result is not needed: a card that is unknown still gets its row and merely adds no
        // weight.
        table.line(line.DOK_KAV, line.DOK_NAZ, line.DOK_KUS, line.DOK_PC1);
        table.breakPageIfFull();
    }
    table.total("Celková hmotnost zápůjčky");

    printRentalEnding(
        sheet, station, contract,
        {.continuationTitle = "Pokračování zápůjčky ",
         .text = FirmText(contract.database(), TextNumber::Contract),
         .signatures = {"Zápůjčku vydal, razítko a podpis :", "Zápůjčku přijal, razítko a podpis :", contract.HLA_DVS},
         .author = Author::WithContacts});
}

void drawReturn(Sheet& sheet, const Station& station, const ZapVratky& header, DocumentLines& lines) {
    const Titles titles{.plain = "Doklad o vrácení zápůjčky z Brelinda ",
                        .ofManualRecords = "Výdej z ruční evidence Brelinda ",
                        .besideLogo = "Vratka zápůjčky ",
                        .blankLinesAbove = 0};
    if (!printHead(sheet, station, header, "Vratka číslo", titles)) return;

    // A plain RentalTable, as no weights are shown. The column of the names shrinks from 8.5 to
    // 6.5 on later pages, where the captions also turn smaller, so the table goes from 19 to 17 in
    // width.
    RentalTable table(sheet, {"Karta", "Název položky", "Kusy", "Cena nájmu/kus/den"},
                      Stops(leftEdge, {left(2.5), left(8.5), right(3.5), right(4.5)}),
                      Stops(leftEdge, {left(2.5), left(6.5), right(3.5), right(4.5)}),
                      "Doklad o vrácení zápůjčky - pokračování " + header.HLA_DO1.get());
    for (const DocumentLines& line : db::each(lines)) {
        table.row({line.DOK_KAV, line.DOK_NAZ, line.DOK_KUS});
        table.breakPageIfFull();
    }
    // Stands where the contract has its total, and sets the notes or the text off from the table.
    sheet.newLine();

    printRentalEnding(sheet, station, header,
                      {.continuationTitle = "Pokračování vratky ",
                       .text = FirmText(header.database(), TextNumber::Return),
                       .signatures = {"Vratku přijal, razítko a podpis :", "Vratku vydal, razítko a podpis :"}});
}

} // namespace

// The lines are held by reference and walked only when the printout draws, which moves the
// caller's own cursor.
Printout rentalContract(const Station& station, const Pujcky& contract, DocumentLines& lines) {
    return {Report::RentalContract, [&](Sheet& sheet) { drawContract(sheet, station, contract, lines); }};
}

Printout rentalReturn(const Station& station, const ZapVratky& header, DocumentLines& lines) {
    return {Report::RentalReturn, [&](Sheet& sheet) { drawReturn(sheet, station, header, lines); }};
}

/*
 * Draws four warehouse documents through one routine, `draw`, which takes everything that differs
 * between them from a `Design`. Each `warehouseDocument` overload fills such a design for its own
 * header type and wraps the drawing in a callback, so header and lines are read when the sheet is
 * drawn, not when the Printout is made. `draw` goes from title to partner box, lines, totals,
 * notes and signatures, and asks the design's callback for the box once the title stands. An
 * unknown type or unit ends the document there, while an unknown supplier leaves out just the box.
 */
#include "reports/documents/WarehouseDocument.h"

#include "core/tables/CodeLists.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/system/Messages.h"
#include "reports/ColumnList.h"
#include "reports/documents/Blocks.h"

#include <array>

namespace {

/// Rows of four cells: a label and its value on the left, and the same on the right.
using PartnerBox = std::vector<print::Cells>;
using ColumnWidths = std::array<double, 7>;

// Both sets of widths add up to 18.0, as do the 3.0 + 6.0 + 3.0 + 6.0 of the partner box. A column
// that grows has to take its width from another, or the table no longer matches the box.
constexpr ColumnWidths transferWidths{1.8, 4.5, 2.5, 1.5, 2.6, 2.5, 2.6};
constexpr ColumnWidths supplierWidths{1.7, 3.8, 2.5, 1.6, 2.8, 2.8, 2.8};

/// What differs between the four documents.
struct Design {
    // The number follows both.
    QString title;
    // The number is joined on without a separator, so both texts have to end in a blank.
    QString continuationTitle;
    /// Nothing ends the document below its title; an empty box is left out.
    std::function<std::optional<PartnerBox>()> partners;
    ColumnWidths widths;
    ListStyle pageBreaks;
    bool printsNotes = false;
    /// The type of the partner box and the totals, and that of the lines.
    int points = 11;
    int linePoints = 9;
};

// ---- The layout

void printPartnerBox(Sheet& sheet, const PartnerBox& box) {
    // The first row draws the top edge and the last the bottom edge, so a box needs two rows or
    // more to be closed; boxOf starts with three. An empty box prints nothing.
    const Stops stops = Stops(leftEdge, {left(3.0), left(6.0), left(3.0), left(6.0)}).padded();
    for (size_t row = 0; row < box.size(); ++row)
        sheet.row(stops.bordered(row == 0 ? "LRT" : row + 1 == box.size() ? "LRB" : "LR"), box[row]);
}

// Texts align left and figures right. The totals and the page breaks of the notes use these stops
// too, so a change of order here has to be followed in printLines and printTotals.
Stops lineStops(const ColumnWidths& width) {
    return {leftEdge,
            {left(width[0]), left(width[1]), right(width[2]), right(width[3]), right(width[4]), right(width[5]),
             right(width[6])}};
}

void printLines(Sheet& sheet, Stops stops, DocumentLines& line, ListStyle style) {
    style.shadedCaptions = true;
    // The columns refer to the one `line` object and are read anew for each row. The first needs a
    // function because it joins two fields: "A12" and "3" print as "A12/3".
    ColumnList list(sheet,
                    {{stops[0], "Karta", [&] { return line.DOK_KAV.get() + "/" + line.DOK_IND.get(); }},
                     {stops[1], "Název zboží", line.DOK_NAZ},
                     {stops[2], "PC/Kus", amount(line.DOK_PC1)},
                     {stops[3], "Kusy", line.DOK_KUS},
                     {stops[4], "PC Celkem", amount(line.DOK_PCC)},
                     {stops[5], "NC/kus", amount(line.DOK_NC1)},
                     {stops[6], "NC Celkem", amount(line.DOK_NCC)}},
                    style);
    list.rows(line);
}

/// The totals that the header keeps, not sums of the printed lines.
void printTotals(Sheet& sheet, const Stops& stops, const WarehouseHeader& header) {
    sheet.bold();
    sheet.row(stops, {"Celkový součet hodnoty v NC", "", "", "", "", "", money(header.HLA_NCA)});
    sheet.bold(false);
    sheet.row({"Celkový součet hodnoty v PC", "", "", "", money(header.HLA_PCA)});
}

void draw(Sheet& sheet, const WarehouseHeader& header, DocumentLines& lines, const Design& design) {
    const QString number = header.HLA_DO1;
    const QString continuation = design.continuationTitle + number;
    const Stops stops = lineStops(design.widths);

    beginDocument(sheet, 13);
    sheet.newLine(2);
    printTitle(sheet, design.title + number);
    sheet.newLine();

    const std::optional<PartnerBox> partners = design.partners();
    if (!partners) return;
    sheet.font(design.points);
    printPartnerBox(sheet, *partners);

    sheet.font(design.linePoints);
    printLines(sheet, stops, lines, design.pageBreaks);
    sheet.newLine();

    sheet.font(design.points);
    // The 2 stands for the two rows of printTotals. A row added there has to be counted here, or a
    // page end could part the totals.
    keepTogether(sheet, 2, continuation);
    printTotals(sheet, stops, header);
    if (design.printsNotes) printNotes(sheet, header.database(), number, {continuation, stops});

    keepTogether(sheet, signatureBoxLines, continuation);
    printSignatureBox(sheet, {"Zboží vydal, razítko a podpis :", "Zboží přijal, razítko a podpis :"}, 9.0);
}

// ---- The partners

struct Address {
    QString name;
    QString street;
    QString town;
};

QString codeAndName(const db::Text& code, const db::Text& name) {
    return code.get() + " " + name.get();
}

enum class UnitCode { Shown, Hidden };

Address ownAddress(db::Database& database, UnitCode code = UnitCode::Shown) {
    const Vlastnik owner(database);
    return {code == UnitCode::Shown ? codeAndName(owner.VLA_JED, owner.VLA_NAC) : owner.VLA_NAC.get(), owner.VLA_ULI,
            owner.VLA_MES};
}

/// Two addresses side by side, and further rows below them.
PartnerBox boxOf(const QString& leftRole, const Address& onLeft, const QString& rightRole, const Address& onRight,
                 const PartnerBox& below) {
    // The roles label the first row alone; street and town follow under the name. With the rows
    // from `below` an issue slip gets 3 + 3 = 6 rows and a supplier's document 3 + 1 = 4.
    PartnerBox box{{leftRole, onLeft.name, rightRole, onRight.name},
                   {"", onLeft.street, "", onRight.street},
                   {"", onLeft.town, "", onRight.town}};
    box.insert(box.end(), below.begin(), below.end());
    return box;
}

struct Transfer {
    QString type;
    Address otherUnit;
};

/// Nothing, after a message, when the type or the unit is unknown; a document without a type prints only once it has
/// one. Issue slips and receipts may use one code for different types, so the type of the document's `side` comes
/// first.
std::optional<Transfer> transferOf(const TransferHeader& header, const QString& side) {
    TypVydeje type(header.database());
    // The second search, without the side, runs just when the first finds nothing, so either way
    // `type` stands on the row whose name is used below.
    if (!type.find(type.KEY, header.HLA_TYP, side) && !type.find(type.KEY, header.HLA_TYP)) {
        sys::showMessage("Nenalezen typ výdeje");
        return {};
    }
    Prodejny unit(header.database());
    if (!unit.find(unit.KOD, header.HLA_ORG.trimmed())) {
        sys::showMessage("Nenalezeno číslo pobočky v org0000");
        return {};
    }
    // The address holds strings of its own, so it stays valid when `type` and `unit` go out of
    // scope.
    return Transfer{codeAndName(header.HLA_TYP, type.TYP_NAC),
                    {codeAndName(unit.ORG_KOD, unit.ORG_NAC), unit.ORG_ULI, unit.ORG_MES}};
}

// The own unit stands on the left as the one that issues. HLA_DO2 holds the order here, whereas
// receiptBox prints the same field as the number of the issue slip and supplierBox as the
// supplier's reference.
std::optional<PartnerBox> issueSlipBox(const VydejkyPujc& slip) {
    const auto transfer = transferOf(slip, TypVydeje::ofIssueSlips);
    if (!transfer) return {};
    return boxOf("Pobočka výdej", ownAddress(slip.database()), "Pobočka příjem", transfer->otherUnit,
                 {{"Objednávka", slip.HLA_DO2, "Přijato dne", ""},
                  {"Vydáno dne", slip.HLA_DVY, "", ""},
                  {"Typ výdeje", transfer->type, "", ""}});
}

std::optional<PartnerBox> receiptBox(const PrijemkyPujc& receipt) {
    const auto transfer = transferOf(receipt, TypVydeje::ofReceipts);
    if (!transfer) return {};
    return boxOf("Pobočka přijem", ownAddress(receipt.database()), "Pobočka výdej", transfer->otherUnit,
                 {{"Příjemka", receipt.HLA_DO1, "Výdejka", receipt.HLA_DO2},
                  {"Přijato dne", receipt.HLA_DAT, "Vydáno dne ", receipt.HLA_DVY},
                  {"Typ příjmu", transfer->type, "", ""}});
}

/// Empty when the supplier is unknown. `reference` names the supplier's own document.
PartnerBox supplierBox(const SupplierHeader& header, const QString& ownRole, UnitCode code, const QString& reference) {
    Dodavatele supplier(header.database());
    // This gives an empty box, not an absent one: in the design it becomes an optional that holds
    // a box without rows, so `draw` goes on to the lines. No message is shown here.
    if (!supplier.find(supplier.KOD, header.HLA_ODB.trimmed())) return {};
    return boxOf("Dodavatel", {supplier.DOD_FIR, supplier.DOD_ULI, supplier.DOD_MES}, ownRole,
                 ownAddress(header.database(), code), {{reference, header.HLA_DO2, "Přijato dne", header.HLA_DDO}});
}

/// The lines fill the page and go on at the very top of the next.
const ListStyle runningOn{.fewestLinesLeft = 1, .blankLinesOnTop = 0};

} // namespace

Printout warehouseDocument(const VydejkyPujc& issueSlip, DocumentLines& lines) {
    return {Report::IssueSlip, [&](Sheet& sheet) {
                draw(sheet, issueSlip, lines,
                     {.title = "Výdej na jiný sklad číslo : ",
                      .continuationTitle = "Pokračování výdejky ",
                      .partners = [&] { return issueSlipBox(issueSlip); },
                      .widths = transferWidths,
                      .pageBreaks = runningOn,
                      .printsNotes = true});
            }};
}

Printout warehouseDocument(const PrijemkyPujc& receipt, DocumentLines& lines) {
    return {Report::Receipt, [&](Sheet& sheet) {
                // The hook below refers to this local text and to `sheet`; both live until `draw`
                // returns, which is as long as the design needs them.
                const QString continuation = "Pokračování příjemky ";
                const auto nameTheReceipt = [&] { printHeading(sheet, continuation + receipt.HLA_DO1.get(), 1); };
                draw(sheet, receipt, lines,
                     {.title = "Příjemka z jiného skladu číslo : ",
                      .continuationTitle = continuation,
                      .partners = [&] { return receiptBox(receipt); },
                      .widths = transferWidths,
                      .pageBreaks = {.fewestLinesLeft = 3,
                                     .breaksAfterRow = true,
                                     .pageFoot = [&] { printPageLine(sheet); },
                                     .pageHead = nameTheReceipt,
                                     .repeatsCaptions = true},
                      .printsNotes = true,
                      .points = 10,
                      .linePoints = 10});
            }};
}

// The design leaves `printsNotes` and the type sizes at their defaults: no notes, 11 points for
// the box and totals and 9 for the lines.
Printout warehouseDocument(const DodavkyPujc& delivery, DocumentLines& lines) {
    return {Report::Delivery, [&](Sheet& sheet) {
                draw(
                    sheet, delivery, lines,
                    {.title = "Příjem od dodavatele do majetku číslo : ",
                     .continuationTitle = "Pokračování dodávky ",
                     .partners = [&] { return supplierBox(delivery, "Pobočka příjem", UnitCode::Hidden, "Faktura"); },
                     .widths = supplierWidths,
                     .pageBreaks = {
                         .fewestLinesLeft = 5, .breaksAfterRow = true, .blankLinesOnTop = 1, .repeatsCaptions = true}});
            }};
}

Printout warehouseDocument(const VratkyPujc& supplierReturn, DocumentLines& lines) {
    return {Report::SupplierReturn, [&](Sheet& sheet) {
                draw(sheet, supplierReturn, lines,
                     {.title = "Vratka zboží dodavateli : ",
                      .continuationTitle = "Pokračování vratky ",
                      .partners =
                          [&] { return supplierBox(supplierReturn, "Pobočka výdej", UnitCode::Shown, "Dod.list."); },
                      .widths = supplierWidths,
                      .pageBreaks = runningOn});
            }};
}

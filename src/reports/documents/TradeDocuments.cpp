/*
 * Draws the sale invoice, its delivery note, the credit note and the confirmation of a credit
 * note. Each loads the parties from its header and draws nothing unless they are known. The first
 * three then print the head and the boxes, walk the lines into a `GoodsTable`, and fill the page
 * with empty rows so that the closing part stands near its foot. The confirmation has no goods
 * table and needs the lines only for its VAT labels. Where labels are wanted after a goods table,
 * the lines are walked a second time. The public functions keep references, so the station, the
 * header and the lines must outlive the printout.
 */
#include "reports/documents/TradeDocuments.h"

#include "core/DocumentTexts.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "reports/documents/TradeBlocks.h"

namespace {

constexpr int bodyPoints = 12;
/// The lines of the totals box at most, with the empty one above it and the footer.
constexpr int totalsLines = 10;

/// Empty rows in the stops in force, so that a frame runs on down.
void emptyRowsUntilLinesLeft(Sheet& sheet, int lines) {
    // Ends only because each row uses up space on the page. When no more than `lines` are left
    // already, it prints nothing.
    while (sheet.linesLeft() > lines)
        sheet.row();
}

/// "%10.4f"
QString unitPrice(double amount) {
    return text::fixed(amount, 4);
}

print::Cell cardAndVariant(const DocumentLines& line) {
    return line.DOK_KAV.get() + '/' + line.DOK_IND.get();
}

/// The last line of the sale invoice, which alone names no program.
void printPlainFooter(Sheet& sheet, const Station& station) {
    // The clock is read once, so that the date and the time belong to the same moment even around
    // midnight.
    const QDateTime now = sys::now();
    sheet.font(8, Face::Serif);
    sheet.row(Stops(leftEdge, {left(18.0)}).padded(),
              {"Vytištěno dne " + text::date(now.date()) + " v " + text::time(now.time()) + ", vypracoval(a) " +
               station.user.name});
}

const print::Cells goodsCaptions(const Station& station) {
    return {"Čís.karty", "Název zboží", "Kusy", "Cena/kus", "Celkem", "Daň " + station.configuration.currency, "v %"};
}

/// "Celkem součet hodnoty fakturovaného zboží", after the discounts when there were any.
void printGoodsSum(Sheet& sheet, const InvoiceHeader& header, double discounts) {
    sheet.font(bodyPoints);
    // Sets the frame anew, so the empty row and the sums continue the box of the goods whatever
    // stops were in force before.
    sheet.stops(goodsStops().bordered("L - - - - - R"));
    sheet.row();
    if (discounts > 0)
        sheet.row({"Celkem poskytnuté množstevní slevy od základních cen", "", "", "", money(discounts)});
    sheet.row({"Celkem součet hodnoty fakturovaného zboží", "", "", "", money(header.HLA_CUH)});
}

// Prints one invoice from top to bottom. It keeps references to all but the mode and the parties,
// which it loads itself, and lives only for the drawing.
class SaleInvoice {
public:
    SaleInvoice(Sheet& sheet, const Station& station, const FakOdpro& invoice, DocumentLines& lines, PriceMode mode)
        : sheet_(sheet), station_(station), invoice_(invoice), lines_(lines), mode_(mode), parties_(invoice) {}

    void print() {
        // Comes before anything is drawn, as every box below reads the owner, the customer or the
        // branch.
        if (!parties_.areKnown()) return;
        printHead();
        printSupplier(sheet_, parties_.owner, "Faktura číslo", invoice_.HLA_DO1, SupplierBox::WithRegisterEntry);
        printCustomer(sheet_, parties_);
        printDates(sheet_, parties_.customer, invoice_,
                   {.proforma = Labelled{"Proforma", invoice_.HLA_DO3}, .reference = {"Objednávka", invoice_.HLA_DO2}});
        sheet_.font(10);
        GoodsTable table(sheet_, goodsCaptions(station_), goodsStops().bordered("LB B B B B B RB").shaded(),
                         continuation());
        // The argument is evaluated before the call, so the goods are printed first and the sum,
        // with their discounts, below them.
        printGoodsSum(sheet_, invoice_, printGoods(table));
        printNotes(sheet_, invoice_.database(), invoice_.HLA_DO1,
                   {continuation(), goodsStops().bordered("LB B B B B B RB")});
        printBottom(table);
    }

private:
    QString continuation() const { return "Pokračování faktury " + invoice_.HLA_DO1.get(); }

    void printHead() {
        const VariantTraits& variant = station_.configuration.traits();
        beginDocument(sheet_, 16);
        if (variant.saleInvoiceLogo) {
            // Without a logo the space below is still left, and no title takes its place: a
            // variant with a logo setting never reaches the title.
            if (!station_.logo.isEmpty()) printLogo(sheet_, station_, *variant.saleInvoiceLogo);
            sheet_.font(bodyPoints);
            sheet_.newLine();
        } else if (variant.saleInvoiceTitle != SaleInvoiceTitle::None) {
            const QString firm = variant.saleInvoiceTitle == SaleInvoiceTitle::WithOwner
                                     ? parties_.owner.VLA_KRA.get()
                                     : station_.configuration.printTexts.TitulFirmy;
            sheet_.newLine(2);
            printTitle(sheet_, "Daňový doklad - Faktura " + firm);
        }
        sheet_.font(bodyPoints);
        sheet_.newLine();
    }

    /// Gives the sum of the quantity discounts of the printed lines.
    double printGoods(GoodsTable& table) {
        double discounts = 0;
        for (const DocumentLines& line : db::each(lines_)) {
            // Rounding goes to the even number: 0.5 gives 0 and the line is skipped, 1.5 gives 2.
            // The check also keeps the division for the unit price away from 0. As it stands
            // before the discount is added, a skipped line adds nothing to that sum.
            const double pieces = wholePieces(line.DOK_KUS);
            if (pieces <= 0) continue;
            const double net = netAmount(line, mode_);
            discounts += line.DOK_SLP;
            table.row({cardAndVariant(line), line.DOK_NAZ, line.DOK_KUS.get(), unitPrice(net / pieces), money(net),
                       money(line.DOK_DPH), line.DOK_DAN.get()});
            table.breakPageIfFull();
        }
        return discounts;
    }

    /// The firm's text and the totals stand 15 lines above the foot of the page.
    void printBottom(GoodsTable& table) {
        // After this at least 16 lines are left, so the filling down to 15 prints at least one
        // empty row of the frame before the firm's text.
        table.breakPageIfFewer(16);
        emptyRowsUntilLinesLeft(sheet_, 15);
        FirmText(invoice_.database(), TextNumber::InvoiceNote).print(sheet_, continuation(), Spacing::BlankLineBefore);
        sheet_.font(bodyPoints);
        // The firm's text above may run to any length, so the room for the totals is checked again
        // here.
        keepTogether(sheet_, totalsLines, continuation());
        // The goods' frame runs on down to the box.
        sheet_.row();
        // Walks the lines once more for their rates, after the walk in `printGoods` has ended.
        printTotals(sheet_, invoice_, vatLabels(station_.configuration, lines_), ShownBases::Positive,
                    {"Celková částka zboží k úhradě", money(invoice_.amountDue())});
        printPlainFooter(sheet_, station_);
    }

    Sheet& sheet_;
    const Station& station_;
    const FakOdpro& invoice_;
    DocumentLines& lines_;
    const PriceMode mode_;
    Parties parties_;
};

/// The title at the head of the page, and the body's font.
void printPlainHead(Sheet& sheet, const QString& title, int newLines = 1) {
    beginDocument(sheet, 16);
    sheet.newLine(newLines);
    printTitle(sheet, title);
    sheet.font(bodyPoints);
    sheet.newLine();
}

void drawDeliveryNote(Sheet& sheet, const Station& station, const FakOdpro& invoice, DocumentLines& lines) {
    Parties parties(invoice);
    if (!parties.areKnown()) return;
    const auto& [owner, customer, branch] = parties;
    printPlainHead(sheet, "Dodací list - odprodej z pronájmu " + owner.VLA_KRA.get());
    printSupplier(sheet, owner, "Faktura číslo", invoice.HLA_DO1, SupplierBox::WithRegisterEntry);

    Stops box = Stops(leftEdge, {left(2.5), left(7.0), left(2.5), left(7.0)}).padded();
    sheet.row(box.bordered("LT RT LT RT"), {"Odběratel", "", "Příjemce:"});
    sheet.row(box.bordered("L R L R"), {"", customer.EXT_NAC, "", branch.POS_FIR.trimmed()});
    sheet.row({"", customer.EXT_ULI, "", branch.POS_ULI.trimmed()});
    // Changed only after the rows above are printed, so just the postal line is set to the right
    // in the first cell, which is empty there.
    box[0].justify = print::Justify::Right;
    sheet.row(box.bordered("LB RB B RB"), {"", customer.EXT_PSC.get() + ' ' + customer.EXT_MES.get(), "",
                                           branch.POS_PSC.get() + ' ' + branch.POS_MES.trimmed()});

    sheet.font(10);
    Stops captions = goodsStops().bordered("LB B B B B B RB").shaded();
    // The last column has no caption on this document, so it is left out of the shading.
    captions[6].shade = 0;
    GoodsTable table(sheet, {"Čís.karty", "Název zboží", "", "Kusy", "Dop.prod.cena", "Daň v %", ""}, captions,
                     "Pokračování dodacího listu " + invoice.HLA_DO1.get());
    Sortiment item(invoice.database());
    double recommended = 0;
    for (const DocumentLines& line : db::each(lines)) {
        if (wholePieces(line.DOK_KUS) <= 0) continue;
        // A card that is not found still gets its row, but with an empty price, and adds nothing
        // to the recommended total.
        const bool isKnown = item.find(item.KAV, line.DOK_KAV);
        // The rounded quantity only decides whether the line is shown; the amount is taken from
        // the quantity as stored.
        if (isKnown) recommended += item.SOR_PC3 * line.DOK_KUS;
        table.row({cardAndVariant(line), line.DOK_NAZ, "", line.DOK_KUS.get(),
                   isKnown ? money(item.SOR_PC3) : QString(), line.DOK_DAN.get()});
        table.breakPageIfFull();
    }
    sheet.font(bodyPoints);
    // The stops of the goods are still in force, so this row and the sum stand inside their frame.
    sheet.row();
    sheet.row({"Celkový součet v doporučených cenách", "", "", "", money(recommended)});
    table.breakPageIfFewer(10);
    // The frame runs down until 10 lines are left, and the row after it closes the box with its
    // bottom border. The rest of the page is for the signatures.
    emptyRowsUntilLinesLeft(sheet, 10);
    sheet.row(goodsStops().bordered("LB B B B B B RB"), {});
    sheet.clearStops();
    sheet.newLine();

    const Stops frames = Stops(leftEdge, {left(9.5), left(9.5)}).padded();
    sheet.row(frames.bordered("LRT"), {"Zboží přijal, Razítko podpis", "Zboží vydal, Razítko podpis"});
    sheet.row(frames.bordered("LR R"), {"Dne :", "Dne :"});
    // Stretches both signature boxes down until 5 lines are left, which leaves room for the
    // closing border and the footer.
    emptyRowsUntilLinesLeft(sheet, 5);
    sheet.row(frames.bordered("LRB"), {});
    printFooter(sheet, station);
}

void drawCreditNote(Sheet& sheet, const Station& station, const Dobropisy& note, DocumentLines& lines, PriceMode mode) {
    Parties parties(note);
    if (!parties.areKnown()) return;
    printPlainHead(sheet, "Daňový doklad - Dobropis " + parties.owner.VLA_KRA.get(), 2);
    printSupplier(sheet, parties.owner, "Dobropis číslo", note.HLA_DO1, SupplierBox::Short);
    printCustomer(sheet, parties);
    // No proforma is given, so the cells beside the form of payment stay empty.
    printDates(sheet, parties.customer, note, {.reference = {"Faktura", note.HLA_DO2}});

    const QString continuation = "Pokračování dobropisu " + note.HLA_DO1.get();
    sheet.font(9);
    GoodsTable table(sheet, goodsCaptions(station), goodsStops().bordered("LB B B B B B RB"), continuation);
    double discounts = 0;
    for (const DocumentLines& line : db::each(lines)) {
        const double pieces = wholePieces(line.DOK_KUS);
        const double net = netAmount(line, mode);
        // Taken before the choice below, so the discount of a line without a row counts too,
        // unlike on the invoice.
        discounts += line.DOK_SLP;
        // A line with 3 pieces and 300 net shows a unit price of 100.0000. One that rounds to 0
        // pieces but has a price is a reduction: it shows "Sleva z ceny" in place of the quantity
        // and no unit price, which would need a division by 0. With neither pieces nor price there
        // is no row.
        if (pieces > 0)
            table.row({cardAndVariant(line), line.DOK_NAZ, line.DOK_KUS.get(), unitPrice(net / pieces), money(net),
                       money(line.DOK_DPH), line.DOK_DAN.get()});
        else if (pieces == 0 && line.DOK_PCC != 0)
            table.row({cardAndVariant(line), line.DOK_NAZ, "Sleva z ceny", "", money(net), money(line.DOK_DPH),
                       line.DOK_DAN.get()});
        table.breakPageIfFull();
    }
    printGoodsSum(sheet, note, discounts);

    table.breakPageIfFewer(16);
    // There is no firm's text here, so the frame can run further down than on the invoice, to 12
    // lines instead of 15. That still leaves the 10 that the totals need.
    emptyRowsUntilLinesLeft(sheet, 12);
    keepTogether(sheet, totalsLines, continuation);
    sheet.font(bodyPoints);
    // `NonZero` lets a class with a negative base appear, which the invoice would leave out.
    printTotals(sheet, note, vatLabels(station.configuration, lines), ShownBases::NonZero,
                {"Celková částka zboží dobropisu", money(note.amountDue())});
    printFooter(sheet, station);
}

void drawConfirmation(Sheet& sheet, const Station& station, const Dobropisy& note, DocumentLines& lines) {
    Parties parties(note);
    if (!parties.areKnown()) return;
    const auto& [owner, customer, branch] = parties;
    beginDocument(sheet, 16);
    sheet.newLine();
    printTitle(sheet, "Potvrzení přijetí dobropisu " + owner.VLA_KRA.get());
    sheet.newLine();

    sheet.font(11);
    sheet.stops(Stops(leftEdge, {left(3.5), left(5.5)}).padded());
    sheet.row({"Dobropis číslo", note.HLA_DO1});
    sheet.row({"Vystaven dne", note.HLA_DAT});
    sheet.row({"Dobropis k faktuře", note.HLA_DO2});
    sheet.newLine(2);
    sheet.row({"Odběratel", customer.EXT_NAC});
    // The empty first cell sets the address under the name in the second column; the owner's
    // address below and the one for the reply are built in the same way.
    for (const QString& line : {customer.EXT_ULI.get(), customer.EXT_MES.get(), customer.EXT_PSC.get(),
                                "IČO " + customer.EXT_ICO.get(), "DIČ " + customer.EXT_DIC.get()})
        sheet.row({"", line});
    sheet.newLine();
    sheet.row({"Vystavil", owner.VLA_FIR});
    for (const QString& line : {owner.VLA_ULI.get(), owner.VLA_MES.get(), owner.VLA_PSC.get(),
                                "IČO " + owner.VLA_ICO.get(), "DIČ " + owner.VLA_DIC.get()})
        sheet.row({"", line});
    sheet.newLine();

    sheet.font(bodyPoints);
    // The totals bring stops of their own, so the two columns used so far end here.
    sheet.clearStops();
    printTotals(sheet, note, vatLabels(station.configuration, lines), ShownBases::NonZero,
                {"Celková částka zboží k úhradě", money(note.amountDue())});

    sheet.font(10);
    sheet.printAt(leftEdge, "Na základě platných předpisů o DPH Vás žádáme o zaslání  tohoto potvrzeného přijetí "
                            "dobropisu na náš fax nebo");
    sheet.newLine();
    sheet.printAt(leftEdge, "nebo na naši adresu. Děkujeme. ");
    sheet.newLine(2);

    sheet.font(bodyPoints);
    // `printTotals` has cleared the stops, so the two columns are set again for the reply address.
    sheet.stops(Stops(leftEdge, {left(3.5), left(5.5)}).padded());
    sheet.row({"Fax", owner.VLA_FAX});
    sheet.newLine();
    sheet.row({"Adresa", "účtárna " + owner.VLA_UNA.get()});
    for (const QString& line : {owner.VLA_UUL.get(), owner.VLA_UME.get(), owner.VLA_UPS.get()})
        sheet.row({"", line});
    sheet.newLine(2);

    const QString dots(30, '.');
    sheet.stops(Stops(leftEdge, {left(6.0), left(6.0)}).padded(3));
    sheet.row({"Datum převzetí dobropisu", dots});
    sheet.newLine();
    sheet.row({"Razítko a podpis ", dots});
}

} // namespace

Printout saleInvoice(const Station& station, const FakOdpro& invoice, DocumentLines& lines, PriceMode mode) {
    // The mode is copied, the rest is captured by reference. The `SaleInvoice` is made for the one
    // drawing and gone after it.
    return {Report::SaleInvoice, [&station, &invoice, &lines, mode](Sheet& sheet) {
                SaleInvoice(sheet, station, invoice, lines, mode).print();
            }};
}

Printout saleDeliveryNote(const Station& station, const FakOdpro& invoice, DocumentLines& lines) {
    return {Report::SaleDeliveryNote,
            [&station, &invoice, &lines](Sheet& sheet) { drawDeliveryNote(sheet, station, invoice, lines); }};
}

Printout creditNote(const Station& station, const Dobropisy& note, DocumentLines& lines, PriceMode mode) {
    return {Report::CreditNote,
            [&station, &note, &lines, mode](Sheet& sheet) { drawCreditNote(sheet, station, note, lines, mode); }};
}

Printout creditNoteConfirmation(const Station& station, const Dobropisy& note, DocumentLines& lines) {
    return {Report::CreditNoteConfirmation,
            [&station, &note, &lines](Sheet& sheet) { drawConfirmation(sheet, station, note, lines); }};
}

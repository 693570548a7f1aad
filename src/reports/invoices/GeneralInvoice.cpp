/*
 * Draws a general invoice either as a tax invoice or as an in-house one, as the configured variant
 * says. Both layouts hand the lines to an `ItemTable`, which prints and sums them, breaks pages
 * and then fills the page down to a fixed height for the totals, so its print has to come before
 * printNotesAndRoom. The totals below are taken from the invoice header, not from that sum.
 * Nothing is drawn when the parties of the invoice aren't known.
 */
#include "reports/invoices/GeneralInvoice.h"

#include "core/DocumentTexts.h"
#include "core/Vat.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Invoices.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "reports/documents/TradeBlocks.h"
#include "reports/invoices/InvoiceHead.h"
#include "reports/invoices/RentInvoiceBlocks.h"

namespace {

constexpr int rowsBelowItems = 15;

/// The table of items and what follows it down to the totals; on an in-house invoice without borders.
class ItemTable {
public:
    ItemTable(Sheet& sheet, const FakVolHla& invoice, bool isFramed)
        : sheet_(sheet), invoice_(invoice), isFramed_(isFramed) {}

    void print(FakVolPol& lines) {
        sheet_.font(10);
        sheet_.row(stops(true).bordered(isFramed_ ? "LB B B B B RB" : "- - - - - -").shaded(),
                   {"Název položky", "Počet mj", "Cena/mj", "Celkem", "Daň Kč", "v %"});
        sheet_.stops(rowStops(true));
        for (const FakVolPol& line : db::each(lines)) {
            // A line without an amount is left out with its description. labelsOf skips the same
            // lines, so a rate that stands on no printed line doesn't reach the VAT labels.
            if (line.FAP_PCC == 0) continue;
            printLine(line);
        }
        sheet_.font(12);
        sheet_.stops(rowStops(false));
        sheet_.row();
        sheet_.row({"Celkem součet fakturovaných položek", "", "", money(sum_)});
    }

    /// The notes, and the page that the totals need.
    void printNotesAndRoom(db::Database& database) {
        printNotes(sheet_, database, invoice_.HLA_DO1, pageBreak(toBeContinued));
        // Leaves exactly the room for the totals: from 40 lines left, 25 empty rows go down to 15.
        // With 15 or fewer a new page is begun and filled the same way. The rows are printed, not
        // skipped, so that the side borders of a framed table run on.
        if (sheet_.linesLeft() <= rowsBelowItems) breakItems(pageBreak(toBeContinued));
        while (sheet_.linesLeft() > rowsBelowItems)
            sheet_.row();
    }

private:
    /// The first page's table has a narrower quantity.
    static Stops stops(bool isFirstPage) {
        // Name and quantity share 11.0 - leftEdge, so a name narrower by 1.0 makes the quantity
        // wider by 1.0, and the columns to the right stand in the same place on every page.
        const double name = isFirstPage ? 9.0 : 8.0;
        return Stops(leftEdge,
                     {left(name), right(11.0 - leftEdge - name), right(3.0), right(3.0), right(2.0), right(1.0)})
            .padded();
    }
    Stops rowStops(bool isFirstPage) const {
        return stops(isFirstPage && !hasBroken_).bordered(isFramed_ ? "L - - - - R" : "- - - - - -");
    }
    PageBreak pageBreak(const QString& announcement) const {
        return {"Pokračování faktury " + invoice_.HLA_DO1.get(),
                stops(false).bordered(isFramed_ ? "LB B B B B RB" : "- - - - - -"), announcement};
    }

    /// A line of negative quantity prints as one of positive quantity, with its sign.
    void printLine(const FakVolPol& line) {
        const double total = line.FAP_PCC, tax = (total + total / 100 * line.FAP_DPH) - total;
        // Wrapped to 8.0, the narrower name column of the later pages, so the text fits wherever a
        // page break puts it.
        QStringList description = sheet_.wrapped(line.FAP_NAC, 8.0);
        // takeFirst below needs an entry, so an item without a name gets an empty one.
        if (description.isEmpty()) description << "";
        const QString rate = text::general(line.FAP_DPH);
        if (line.FAP_KUS != 0)
            sheet_.row({description.takeFirst(), line.FAP_KUS.asText() + ' ' + line.FAP_MJE.get(), money(line.FAP_PC1),
                        money(total), money(tax), rate});
        else
            sheet_.row({description.takeFirst(), "", "", money(total), money(tax), rate});
        sum_ += total;
        // The first entry is already taken, so just the remaining ones follow. The page is checked
        // after each, so a long description can run on to the next page.
        for (const QString& more : description) {
            sheet_.row({more});
            breakIfFull();
        }
        sheet_.row();
        breakIfFull();
    }

    void breakIfFull() {
        if (sheet_.linesLeft() < 3) breakItems(pageBreak(continuedOnNextPage));
    }

    /// Continues under the captions of the later pages, framed all round.
    void breakItems(const PageBreak& pageBreak) {
        // The order matters: the caption row brings stops of its own, so those of the item rows
        // are set again after it; otherwise the next rows would take the captions' frame.
        breakPage(sheet_, pageBreak);
        hasBroken_ = true;
        sheet_.row(stops(false).bordered("LTRB LTRB LTRB LTRB LTRB LTRB"),
                   {"Název položky", "mj.", "Cena/mj.", "Celkem", "Daň Kč", "v %"});
        sheet_.stops(rowStops(false));
    }

    Sheet& sheet_;
    const FakVolHla& invoice_;
    const bool isFramed_;
    bool hasBroken_ = false;
    double sum_ = 0;
};

VatLabels labelsOf(const Configuration& configuration, FakVolPol& lines) {
    std::vector<double> rates;
    // Walks the same `lines` that ItemTable prints from, so it must not be called from within that
    // walk. A rate is passed once for each line that has it, duplicates included.
    for (const FakVolPol& line : db::each(lines))
        if (line.FAP_PCC != 0) rates.push_back(line.FAP_DPH);
    return vatLabels(configuration, rates);
}

class TaxInvoice {
public:
    TaxInvoice(Sheet& sheet, Station& station, const FakVolHla& invoice, FakVolPol& lines)
        : sheet_(sheet), station_(station), invoice_(invoice), lines_(lines), parties_(invoice) {}

    void print() {
        printTitle();
        sheet_.font(11);
        sheet_.newLine();
        printSupplierBox(sheet_, parties_.owner, {.numberLabel = "Faktura číslo", .number = invoice_.HLA_DO1});
        printRecipientBox(sheet_, parties_);
        printDates();
        ItemTable items(sheet_, invoice_, true);
        items.print(lines_);
        items.printNotesAndRoom(station_.database);
        FirmText(station_.database, TextNumber::InvoiceNote)
            .print(sheet_, "Pokračování faktury " + invoice_.HLA_DO1.get(), Spacing::BlankLineBefore);
        printTotals();
        printFooter(sheet_, station_, Author::Name, " oz." + invoice_.HLA_OBC.get());
    }

private:
    // The member hides the free function of the same name, hence the `::` below. A variant with a
    // place for the logo gets no title, even when the station has no logo.
    void printTitle() {
        beginDocument(sheet_, 16);
        sheet_.home();
        sheet_.newLine(2);
        const VariantTraits& variant = station_.configuration.traits();
        if (variant.saleInvoiceLogo) {
            if (!station_.logo.isEmpty()) printLogo(sheet_, station_, *variant.saleInvoiceLogo);
            sheet_.newLine();
        } else if (variant.saleInvoiceTitle == SaleInvoiceTitle::WithOwner) {
            ::printTitle(sheet_, "Daňový doklad - Faktura " + parties_.owner.VLA_KRA.get());
            sheet_.bold(false);
        }
    }

    void printDates() {
        std::vector<DatesLine> lines{{"Datum vystavení:", invoice_.HLA_DVS},
                                     {"Datum zdaň. plnění:", invoice_.HLA_DZP},
                                     {"Datum splatnosti:", invoice_.HLA_DSP}};
        if (FormaUhrady form(station_.database); form.locate(form.FUH_FUH, invoice_.HLA_FUH.value()))
            lines.push_back({"Forma úhrady:", form.FUH_NAC, "Int.doklad", invoice_.HLA_DO3});
        if (FormaDopravy form(station_.database); form.locate(form.FDO_FDO, invoice_.HLA_FDO.value()))
            lines.push_back({"Způsob dopravy:", form.FDO_NAC, "Objednávka", invoice_.HLA_DO2});
        printDatesBox(sheet_, parties_.customer, lines);
    }

    void printAmount(const QString& label, double amount, int cell) {
        // `cell` is the place of the currency; the amount goes just before it and the label into
        // the first. With 4 the amount is the fourth cell and the currency the fifth. Below 2 the
        // amount would overwrite the label.
        print::Cells cells(cell + 1);
        cells[0] = label;
        cells[cell - 1] = money(amount);
        cells[cell] = invoice_.HLA_MEN.get();
        sheet_.row(cells);
    }

    void printTotals() {
        const Configuration& configuration = station_.configuration;
        sheet_.font(11);
        sheet_.row();
        sheet_.stops(Stops(leftEdge, {left(8.0), right(2.0), right(3.0), right(3.0), left(2.0), right(1.0)})
                         .padded()
                         .bordered("LT T T T T RT"));
        printAmount("Celková cena zboží bez daně z přidané hodnoty", invoice_.taxBase(), 4);
        // Here the label column of 8.0 is split into 2.0 + 6.0, which moves each later cell up by
        // one. The amounts stay in place on paper, but printAmount needs 5 where it took 4 above.
        const Stops classes =
            Stops(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0), right(3.0), left(2.0), right(1.0)}).padded();
        sheet_.stops(classes.bordered("L - - - - - R"));
        printVatLines(sheet_, invoice_, labelsOf(configuration, lines_), ShownBases::Positive, invoice_.HLA_MEN);
        sheet_.stops(classes.bordered("LB B B B B B RB"));
        sheet_.bold();
        printAmount("Celková částka zboží k úhradě", invoice_.amountDue(), 5);
        sheet_.bold(false);
        sheet_.clearStops();
        sheet_.newLine();
    }

    Sheet& sheet_;
    Station& station_;
    const FakVolHla& invoice_;
    FakVolPol& lines_;
    const Parties parties_;
};

class InHouseInvoice {
public:
    InHouseInvoice(Sheet& sheet, Station& station, const FakVolHla& invoice, FakVolPol& lines)
        : sheet_(sheet), station_(station), invoice_(invoice), lines_(lines), parties_(invoice),
          texts_(station.configuration.printTexts) {}

    void print() {
        printHead();
        printParties();
        printAddresses(sheet_, parties_, false);
        sheet_.font(10);
        sheet_.clearStops();
        sheet_.newLine();
        ItemTable items(sheet_, invoice_, false);
        items.print(lines_);
        items.printNotesAndRoom(station_.database);
        printTotal();
        const SignatureBlock signatures{.issued = invoice_.HLA_DVS,
                                        .issuer = texts_.VnitroVystavil + ' ' + texts_.VnitroVystavilTel};
        signatures.print(sheet_, parties_);
    }

private:
    void printHead() {
        beginDocument(sheet_, 16);
        sheet_.home();
        sheet_.newLine(2);
        printIssuerLines(sheet_, headOfficeLines(texts_));
    }

    void printParties() {
        printInHouseParties(sheet_, parties_, "VNITROPODNIKOVÁ FAKTURA Č: " + invoice_.HLA_DO1.get(),
                            InHouseUnitRows{texts_.VnitroUtvar, invoice_.HLA_DO5.trimmed()});
    }

    /// The bases alone, with no tax.
    void printTotal() {
        const Stops box =
            Stops(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0), right(3.0), right(2.0), right(1.0)})
                .padded()
                .shaded();
        sheet_.font(11);
        sheet_.row();
        // Empty rows above and below the amount carry the upper and lower edge of the shaded box;
        // each row sets its own type size.
        sheet_.row(box.bordered("LT T T T T T RT"), {});
        sheet_.font(14);
        sheet_.row(box.bordered("L - - - - - R"),
                   {"Úhrnná částka faktury v " + invoice_.HLA_MEN.get(), "", "", "", money(invoice_.taxBase())});
        sheet_.font(12);
        sheet_.row(box.bordered("LB B B B B B RB"), {});
    }

    Sheet& sheet_;
    Station& station_;
    const FakVolHla& invoice_;
    FakVolPol& lines_;
    const Parties parties_;
    const PrintTexts& texts_;
};

} // namespace

Printout generalInvoice(Station& station, const FakVolHla& invoice, FakVolPol& lines) {
    const bool isInHouse = station.configuration.traits().generalInvoicesInHouse;
    // `isInHouse` is a local and so is captured by value; the rest refers to the caller's objects.
    // Report number and layout follow from the same value, so they can't disagree.
    return {isInHouse ? Report::InHouseGeneralInvoice : Report::GeneralInvoice, [&, isInHouse](Sheet& sheet) {
                if (!Parties(invoice).areKnown()) return;
                if (isInHouse)
                    InHouseInvoice(sheet, station, invoice, lines).print();
                else
                    TaxInvoice(sheet, station, invoice, lines).print();
            }};
}

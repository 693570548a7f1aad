/*
 * Draws a rent invoice for one header from the breakdown of its rent, and nothing at all when
 * there is no breakdown. The configured variant decides whether it is a tax document or a basis
 * for billing, which changes labels, dates and the signature block. The blocks run down the page
 * in a fixed order, from the head over the cards to the sums and notes. The closing block is
 * measured before it is printed and then pushed to the foot of a page, so what is counted there
 * has to match what is printed.
 */
#include "core/DocumentTexts.h"
#include "core/Station.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Invoices.h"
#include "invoicing/RentInvoice.h"
#include "reports/invoices/InvoiceHead.h"
#include "reports/invoices/RentBreakdown.h"
#include "reports/invoices/RentInvoiceBlocks.h"
#include "reports/invoices/RentInvoices.h"

#include <cmath>

namespace {

constexpr print::Font bodyFont{.points = 12};

class ExternalRentInvoice {
public:
    ExternalRentInvoice(Sheet& sheet, Station& station, const FakNajem& invoice)
        : sheet_(sheet), station_(station), invoice_(invoice), parties_(invoice),
          variant_(station.configuration.traits()), isTaxDocument_(!variant_.printsWithoutTaxDocument) {}

    void print(const BranchRent& rent) {
        printHead();
        printSupplier();
        printRecipientBox(sheet_, parties_);
        printDates();
        printIntroduction(sheet_, invoice_, isTaxDocument_ ? "" : "Souhrnný podklad pro fakturaci za období od");
        printCards(rent);
        printTotal(rent);
        printNotes(sheet_, station_.database, invoice_.HLA_DO1,
                   {continuationOf(invoice_), amountStops().bordered("LB B B B B B RB")});
        printBottom();
    }

private:
    void printHead() {
        beginDocument(sheet_, 16);
        if (variant_.rentInvoiceTitle != RentInvoiceTitle::None) {
            const QString title = GetHlaska(station_.database, TextNumber::Title);
            sheet_.newLine(2);
            const bool withOwner = variant_.rentInvoiceTitle == RentInvoiceTitle::WithOwner;
            printTitle(sheet_, withOwner ? title + ' ' + parties_.owner.VLA_KRA.get() : title);
        }
        printLogoOfInstallation(sheet_, station_);
        sheet_.font(bodyFont.points);
        sheet_.newLine();
    }

    void printSupplier() {
        printSupplierBox(sheet_, parties_.owner,
                         {.numberLabel = isTaxDocument_ ? "Faktura číslo" : "Doklad číslo",
                          .number = invoice_.HLA_DO1,
                          .firstNameWidth = 7.2,
                          .isTaxDocument = isTaxDocument_});
    }

    void printDates() {
        std::vector<DatesLine> lines{{"Datum vystavení:", invoice_.HLA_DVS}};
        if (isTaxDocument_) {
            lines.push_back({"Dat.usk.zdaň.plnění:", invoice_.HLA_DZP});
            lines.push_back({"Datum splatnosti:", invoice_.HLA_DSP});
            if (FormaUhrady form(station_.database); form.locate(form.FUH_FUH, invoice_.HLA_FUH.value()))
                lines.push_back({"Forma úhrady:", form.FUH_NAC, "Objednávka", invoice_.HLA_DO2});
        } else {
            // The two empty lines hold the places of the tax date and the due date. The box so
            // gets five lines, as many as on a tax document whose form of payment is found.
            lines.insert(lines.end(), {{}, {}, {"", "", "Objednávka", invoice_.HLA_DO2}});
        }
        lines.push_back({"", "", "Zakázka", invoice_.HLA_DO3});
        printDatesBox(sheet_, parties_.customer, lines);
    }

    void breakPageHere(const QString& announcement) {
        breakPage(sheet_, {continuationOf(invoice_), amountStops(), announcement});
    }

    void printCards(const BranchRent& rent) {
        for (const RentedCard& card : rent.cards) {
            if (!card.isBilled()) continue;
            // Checked before each billed card: with 10 lines left the card starts here, with 9 on
            // a new page.
            if (sheet_.linesLeft() < 10) breakPageHere(pageContinues);
            FakturaKartaTisk(sheet_, invoice_, card, variant_);
        }
    }

    void printTotal(const BranchRent& rent) {
        constexpr int mostLines = 4;
        beginSums(sheet_);
        // One check covers the sums and the total below them, so that no page end comes between
        // the two.
        if (sheet_.linesLeft() < mostLines) breakPageHere(pageContinues);
        printSums(sheet_, rent, invoice_.HLA_SLE);
        printAmount(sheet_,
                    isTaxDocument_ ? "Celkem fakturovaná cena pronájmu bez DPH " : "Celková částka pronájmu bez DPH ",
                    invoice_.taxBase());
    }

    /// Between the total without VAT and the amount due.
    std::vector<std::pair<QString, double>> vatLines() const {
        // Used twice, by printVatBox for the rows and by printBottom for their number, so both
        // agree. A class with a base of 1000 adds two rows; a deposit of 300 adds one of -300.
        std::vector<std::pair<QString, double>> lines;
        const auto addClass = [&](int rate, double base, double tax) {
            if (base <= 0) return;
            const QString ending = " daně z přidané hodnoty sazba " + QString::number(rate) + '%';
            lines.insert(lines.end(), {{"Základ" + ending, base}, {"Částka" + ending, tax}});
        };
        constexpr int labelledReducedVat = 15;
        addClass(labelledReducedVat, invoice_.HLA_Z05, invoice_.HLA_D05);
        addClass(labelledHighVat(invoice_.HLA_DZP), invoice_.HLA_Z22, invoice_.HLA_D22);
        if (invoice_.HLA_ZAL != 0) lines.emplace_back("Odpočet zálohy", -invoice_.HLA_ZAL);
        if (invoice_.HLA_THV != 0) lines.emplace_back("Haléřové vyrovnání", invoice_.HLA_THV);
        return lines;
    }

    // Prints the rows of vatLines and two more, the first and the last, which printBottom counts
    // as its 2. The stops change in between so that the frame opens at the first row and closes at
    // the last.
    void printVatBox() {
        sheet_.stops(amountStops().bordered("LT T T T T T RT"));
        printAmount(sheet_, "Celková cena pronájmu bez daně z přidané hodnoty", invoice_.taxBase());
        sheet_.stops(amountStops().bordered("L - - - - - R"));
        for (const auto& [label, amount] : vatLines())
            printAmount(sheet_, label, amount);
        sheet_.stops(amountStops().bordered("LB B B B B B RB"));
        sheet_.bold();
        printAmount(sheet_, "Celková částka k úhradě", invoice_.amountDue());
    }

    /// It starts 18 lines from the foot of a page, or higher when it would else run off.
    void printBottom() {
        const FirmText text(station_.database, TextNumber::BelowTotals);
        SignatureBlock signatures;
        if (isTaxDocument_) signatures.issued = invoice_.HLA_DVS;
        if (variant_.namesInvoiceIssuer) signatures.issuer = GetHlaska(station_.database, TextNumber::Issuer);
        // Rounds up, since a part of a line takes a whole one: 2.3 line heights count as 3.
        const auto linesFor = [](double height) { return int(std::ceil(height / bodyFont.lineHeight())); };
        const int boxLines = 2 + int(vatLines().size()) + linesFor(signatures.height());
        // The 2 are the blank lines before the text and before the box. A text of 3 lines and a
        // box of 8 need 13, so 18 hold; a text of 10 and a box of 9 need 21.
        const int lines = std::max(18, 2 + linesFor(text.height()) + boxLines);

        // The counts above are in lines of the body font, so that font has to be set before they
        // are compared with linesLeft.
        sheet_.font(bodyFont.points);
        if (sheet_.linesLeft() < lines) {
            sheet_.skipUntilLinesLeft(4);
            breakPageHere("Strana %1,pokračování na další staně");
        }
        sheet_.skipUntilLinesLeft(lines);
        sheet_.stops(sumStops());
        text.print(sheet_, continuationOf(invoice_), Spacing::BlankLineBefore);
        sheet_.font(bodyFont.points);
        sheet_.newLine();
        keepTogether(sheet_, boxLines, continuationOf(invoice_));
        printVatBox();
        signatures.print(sheet_, parties_);
    }

    Sheet& sheet_;
    Station& station_;
    const FakNajem& invoice_;
    const Parties parties_;
    const VariantTraits& variant_;
    // Initialised from `variant_`, so it has to stay declared after it.
    const bool isTaxDocument_;
};

} // namespace

Printout rentInvoice(Station& station, const FakNajem& invoice) {
    return {Report::RentInvoice, [&](Sheet& sheet) {
                if (const auto rent = rentBreakdown(station, invoice))
                    ExternalRentInvoice(sheet, station, invoice).print(*rent);
            }};
}

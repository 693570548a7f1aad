/*
 * Draws the in-house rent invoice, or in some installations a mere basis for invoicing, and
 * exports the branch's rental state beside it. The drawing function computes the rent breakdown
 * first; only when there is one does it write the export and build the printing class, which
 * prints from the head to the signatures in a fixed order. The steps depend on state left by
 * earlier ones: the sheet keeps its font, stops and open line, and the class carries the current
 * group with its running rent.
 */
#include "core/ReportTextFile.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "invoicing/RentInvoice.h"
#include "platform/db/Walk.h"
#include "platform/files/Paths.h"
#include "reports/invoices/RentBreakdown.h"
#include "reports/invoices/RentInvoiceBlocks.h"
#include "reports/invoices/RentInvoices.h"

namespace {

/// The rental state of the invoiced branch with the codes of its items, for other programs.
struct SklPujFak : db::Table {
    SklPujFak() : Table(db::InMemory) {}

    // The names link the columns to their data: saveRentalState looks each one up in the rental
    // state first and then in the item, so a name has to exist in at least one of those two
    // tables.
    db::Text SKL_EXT{this, "SKL_EXT", 7};
    db::Text SKL_POS{this, "SKL_POS", 3};
    db::Text SKL_KAV{this, "SKL_KAV", 6};
    db::Text SKL_NAC{this, "SKL_NAC", 30};
    db::Number SKL_STA{this, "SKL_STA"};
    db::Number SKL_KUS{this, "SKL_KUS"};
    db::Text SOR_VYR{this, "SOR_VYR", 3};
    db::Text SOR_DRU{this, "SOR_DRU", 3};
    db::Text SOR_SKU{this, "SOR_SKU", 3};
    db::Text SOR_PSK{this, "SOR_PSK", 3};
};

/// The file is a by-product: a workstation without the folder for exports must still be able to print the invoice.
void saveRentalState(Station& station, const FakNajemInt& invoice) {
    const QString& folder = station.configuration.personalFolder;
    if (!files::isFolder(folder)) return;

    SklPujFak row;
    SkladPujc states(station.database);
    Sortiment item(station.database);
    for (const SkladPujc& state : db::each(states, states.KAV, invoice.HLA_ODB, invoice.HLA_ODP)) {
        // An item that is not found still gets its row; the columns only the item could fill are
        // then left unset.
        const bool isKnown = item.find(item.KAV, state.SKL_KAV);
        row.append();
        for (db::Field* field : row.fields()) {
            if (const db::Field* ofState = state.field(field->name()))
                field->setValue(ofState->value());
            else if (isKnown)
                field->setValue(item.field(field->name())->value());
        }
        row.post();
    }
    writeReportTextFile(row, files::path(folder, "ZapujckaFakturace.txt"), {.delimiter = ';'});
}

// One object prints one invoice: the group and its running rent are not reset when print() starts.
class InHouseRentInvoice {
public:
    InHouseRentInvoice(Sheet& sheet, Station& station, FakNajemInt& invoice)
        : sheet_(sheet), station_(station), invoice_(invoice), parties_(invoice),
          texts_(station.configuration.printTexts), variant_(station.configuration.traits()),
          isBasisOnly_(variant_.printsWithoutTaxDocument) {}

    void print(const BranchRent& rent) {
        printHead();
        printParties();
        printAddresses(sheet_, parties_, variant_.inHouseUnits == InHouseUnits::Establishment);
        printIntroduction(sheet_, invoice_,
                          isBasisOnly_ ? "Fakturujeme Vám za pronájem mostního materiálu za období od" : "");
        printCards(rent);
        // This has to follow the cards directly, because the last card leaves its line open. The
        // subtotal below then closes the last group, which no further card can trigger.
        beginSums(sheet_);
        breakPageUnlessTotalFits();
        printGroupSubtotal();
        printSums(sheet_, rent, invoice_.HLA_SLE);
        printNotes(sheet_, station_.database, invoice_.HLA_DO1,
                   {"Vnitropodniková faktura " + invoice_.HLA_DO1.get(), sumStops(), continuedOnNextPage});
        printTotalBox();

        // The issue date is passed in every case, so the block includes the rows for stamps and
        // dates; only the issuer's row depends on the installation.
        SignatureBlock signatures{.issued = invoice_.HLA_DVS};
        if (variant_.namesInvoiceIssuer) signatures.issuer = texts_.VnitroVystavil + ' ' + texts_.VnitroVystavilTel;
        signatures.print(sheet_, parties_);
    }

private:
    void printHead() {
        const Vlastnik& owner = parties_.owner;
        beginDocument(sheet_, 16);
        sheet_.newLine(2);
        printTitle(sheet_, owner.VLA_KRA);

        printLogoOfInstallation(sheet_, station_);
        QStringList lines;
        // With any other setting the list stays empty, and printIssuerLines then only sets the
        // font.
        if (variant_.inHouseIssuer == InHouseIssuer::Owner)
            lines = {owner.VLA_FIR,
                     owner.VLA_ULI.trimmed() + ' ' + owner.VLA_MES.trimmed() + ' ' + owner.VLA_PSC.trimmed(),
                     "IČ " + owner.VLA_ICO.get()};
        else if (variant_.inHouseIssuer == InHouseIssuer::HeadOffice)
            lines = headOfficeLines(texts_);
        printIssuerLines(sheet_, lines);
    }

    void printParties() {
        const QString title = isBasisOnly_ ? "Podklad pro fakturaci č: " : "VNITROPODNIKOVÁ FAKTURA Č: ";
        const InHouseUnits units = variant_.inHouseUnits;
        std::optional<InHouseUnitRows> shown;
        // The contractor's unit comes from the owner's record for Establishment and from the print
        // texts for the other kinds. With None the addresses follow directly under the captions.
        if (units != InHouseUnits::None)
            shown = InHouseUnitRows{units == InHouseUnits::Establishment ? parties_.owner.VLA_PRO.get()
                                                                         : texts_.VnitroUtvar,
                                    parties_.branch.POS_PO1.trimmed()};
        printInHouseParties(sheet_, parties_, title + invoice_.HLA_DO1.get(), shown);
    }

    /// A mere basis for invoicing has its cards by group, with the rent of each group below them.
    void printCards(const BranchRent& rent) {
        std::vector<RentedCard> cards = rent.cards;
        // Subtotals are triggered by a change of group, so cards in the order A, B, A would give
        // three of them without the sort. It is stable to keep the computed order within a group,
        // and works on a copy because the breakdown is const.
        if (isBasisOnly_) std::ranges::stable_sort(cards, {}, &RentedCard::group);
        for (const RentedCard& card : cards) {
            if (!card.isBilled()) continue;
            // The subtotal must come before group_ changes, since its label and sum belong to the
            // group just finished. With rents of 100 and 50 in A and 30 in B, reaching B prints
            // 150 for A, and print() adds the 30 for B after the loop. At the first card the sum
            // is still 0 and nothing is printed.
            if (card.group != group_) printGroupSubtotal();
            group_ = card.group;
            groupRent_ += card.billedRent();
            FakturaKartaTisk(sheet_, invoice_, card, variant_);
        }
    }

    void printGroupSubtotal() {
        // Taking the sum also resets it, ahead of the early return, so the next group starts from
        // 0 even where no subtotal is printed.
        const double rent = std::exchange(groupRent_, 0);
        if (!isBasisOnly_ || rent <= 0) return;
        sheet_.font(12);
        sheet_.newLine();
        sheet_.stops(sumStops());
        printAmount(sheet_, "Celkem mezisoučet za skupinu sortimentu " + group_, rent);
        sheet_.newLine();
    }

    void breakPageUnlessTotalFits() {
        sheet_.font(12);
        if (sheet_.linesLeft() < 16)
            breakPage(sheet_, {"Vnitopodnikováfaktura " + invoice_.HLA_DO1.get(), sumStops(), continuedOnNextPage});
    }

    void printTotalBox() {
        const Stops box = amountStops().shaded();
        // Checked again because the subtotal, sums and notes have used up lines since the check in
        // print(). The threshold of 16 lies just above the 15 of the skip, which brings the box to
        // the same height on the page: with 20 lines left it passes over five.
        breakPageUnlessTotalFits();
        sheet_.skipUntilLinesLeft(15);
        sheet_.row(box.bordered("LT T T T T T RT"), {});
        sheet_.font(14);
        sheet_.stops(box.bordered("L - - - - - R"));
        // The amount comes from the invoice through roundUpTotal, not from adding up the cards
        // printed above.
        printAmount(sheet_, "Úhrnná částka faktury v " + station_.configuration.currency, roundUpTotal(invoice_));
        sheet_.font(12);
        sheet_.row(box.bordered("LB B B B B B RB"), {});
    }

    Sheet& sheet_;
    Station& station_;
    FakNajemInt& invoice_;
    const Parties parties_;
    const PrintTexts& texts_;
    const VariantTraits& variant_;
    const bool isBasisOnly_;
    QString group_;
    double groupRent_ = 0;
};

} // namespace

Printout inHouseRentInvoice(Station& station, FakNajemInt& invoice) {
    // The function captures by reference and reads both objects when it runs, so the station and
    // the invoice must outlive the returned Printout.
    return {Report::InHouseRentInvoice, [&](Sheet& sheet) {
                const auto rent = rentBreakdown(station, invoice);
                if (!rent) return;
                saveRentalState(station, invoice);
                InHouseRentInvoice(sheet, station, invoice).print(*rent);
            }};
}

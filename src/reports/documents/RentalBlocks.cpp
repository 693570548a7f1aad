/*
 * Builds the parts of a signed rental document in the order in which they go on paper: the head
 * with the boxes of the parties, the table of lines, then notes, text, signatures and footer. The
 * parts pass state on through the sheet, as the table leaves its font and stops to the notes and
 * the firm's text. RentalTable prints captions and breaks pages; WeighedTable looks up each card
 * on top of that and adds up the load.
 */
#include "reports/documents/RentalBlocks.h"

#include "core/tables/DocumentHeader.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "platform/system/Messages.h"

#include <cmath>

namespace {

constexpr print::Font bodyFont{.points = 12};

// Used for the lines of the weighed table and also for the last lines of a page that the notes run
// over, so that both keep the same columns.
Stops weighedStops() {
    return {leftEdge, {left(2.5), left(7.0), right(2.5), right(2.5), right(4.5)}};
}

void printOwnerBox(Sheet& sheet, const Vlastnik& owner, const Labelled& number) {
    const Stops box = Stops(leftEdge, {left(7.0), left(1.5), left(3.5), left(3.0), left(4.0)}).padded();
    // The groups in the border text match the stops one to one, here five of each; "-" keeps the
    // place of a stop. A stop added to the box needs a group in every row.
    sheet.row(box.bordered("LT T RT T RT"), {"Vlastník:", "IČO:", owner.VLA_ICO.trimmed(), number.label, number.value});
    sheet.row(box.bordered("L - R T RT"),
              {owner.VLA_FIR.trimmed(), "DIČ:", owner.VLA_DIC.trimmed(), "Název banky:", owner.VLA_BAN.trimmed()});
    sheet.row(box.bordered("L - R - R"), {owner.VLA_ULI.trimmed(), "", "", "Číslo ban.účtu:", owner.VLA_UCE.trimmed()});
    sheet.row(box.bordered("LB B RB B RB"),
              {owner.VLA_PSC.get() + " " + owner.VLA_MES.trimmed(), "", "", "Konst.symbol:", "0008"});
}

/// The customer on the left; on the right the branch, and under it the details of the document.
void printPartnerBox(Sheet& sheet, const Odberatele& customer, const OdbPob& branch, const CustomerHeader& header,
                     const RentalHead& head) {
    Stops upper = Stops(leftEdge, {left(2.5), left(1.5), left(1.5), left(4.0), left(2.5), left(7.0)}).padded();
    sheet.row(upper.bordered("LT T T RT LT RT"), {"Vypůjčitel", "", "IČO:", customer.EXT_ICO, "Příjemce:"});
    sheet.row(upper.bordered("L - - R L R"),
              {"", "", "DIČ:", customer.EXT_DIC.trimmed(), "", branch.POS_FIR.trimmed()});
    sheet.row({"", "", "", "", "", branch.POS_ULI.trimmed()});
    // From here on the fifth column holds the branch's postcode, which is to stand against the
    // town. Changed only now, because the caption above it in the same column is aligned left.
    upper[4].justify = print::Justify::Right;
    sheet.row(upper.bordered("L - - R LB RB"),
              {"", customer.EXT_NAC, "", "", branch.POS_PSC, branch.POS_MES.trimmed()});

    const Stops lower = Stops(leftEdge, {right(2.5), left(7.0), left(5.0), left(4.5)}).padded();
    sheet.row(lower.bordered("L - L R"), {"", customer.EXT_ULI, "Datum vystavení:", head.issued});
    // Rows without stops of their own, like this one and the next, repeat the columns and edges of
    // the row above.
    sheet.row({customer.EXT_PSC, customer.EXT_MES});
    sheet.row({"", "", head.person.label, head.person.value});
    sheet.row(lower.bordered("LB RB B RB"),
              {head.referenceLabel, header.HLA_DO2, head.detail.label, head.detail.value});
}

/// The closing block starts 15 lines from the foot, or higher when its text would else push the signatures off the
/// page.
void skipToClosingBlock(Sheet& sheet, const FirmText& text, int linesBelowText) {
    const double height = text.height() + linesBelowText * bodyFont.lineHeight();
    // The height is turned into lines of the font now set, which may be smaller than that of the
    // text, rounded up, with one line more. In one font throughout, a text of 10 lines with 8
    // below gives 19, so the block starts 19 lines from the foot; with no text the result is 9 and
    // the 15 holds.
    const int linesWithGap = 1 + int(std::ceil(height / sheet.font().lineHeight()));
    sheet.skipUntilLinesLeft(std::max(15, linesWithGap));
}

} // namespace

bool printRentalHead(Sheet& sheet, const CustomerHeader& header, const RentalHead& head) {
    Odberatele customer(header.database());
    // Both parties are looked up before anything is drawn, so that a failure leaves the sheet
    // untouched.
    if (!customer.find(customer.KOD, header.HLA_ODB)) {
        sys::showMessage("Nelzeleny údaje o plátci");
        return false;
    }
    OdbPob branch(header.database());
    if (!branch.find(branch.KOD, header.HLA_ODB, header.HLA_ODP)) {
        sys::showMessage("Nelzeleny údaje o odběrateli");
        return false;
    }

    const Vlastnik owner(header.database());
    beginDocument(sheet, 16);
    head.printTitle(owner.VLA_KRA);
    sheet.font(bodyFont.points);
    // Ends the line that the title left open.
    sheet.newLine();
    printOwnerBox(sheet, owner, {head.numberLabel, header.HLA_DO1});
    printPartnerBox(sheet, customer, branch, header, head);
    return true;
}

RentalTable::RentalTable(Sheet& sheet, print::Cells captions, Stops stops, Stops laterStops, QString continuationTitle)
    : sheet_(sheet), captions_(std::move(captions)), stops_(std::move(stops)), laterStops_(std::move(laterStops)),
      continuationTitle_(std::move(continuationTitle)) {
    // Building the table already prints, so it has to come after the head.
    printCaptions(bodyFont.points);
}

void RentalTable::breakPageIfFull() {
    // The closing edge and the announcement take the last two lines. Calling this after every row
    // is what keeps those two free.
    if (sheet_.linesLeft() >= 3) return;
    const Stops rule(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0), right(3.0), right(2.0), right(1.0)});
    sheet_.row(rule.padded().bordered("LB B B B B B RB"), {});
    sheet_.row({toBeContinued});
    continueOnNewPage(sheet_, continuationTitle_);
    // Before the captions, which print with stops_ and leave it set. From the second page on this
    // changes nothing more.
    stops_ = laterStops_;
    printCaptions(11);
}

void RentalTable::printCaptions(int points) {
    sheet_.font(points);
    sheet_.row(stops_.shaded(), captions_);
    sheet_.stops(stops_);
}

WeighedTable::WeighedTable(Sheet& sheet, db::Database& database, const QString& continuationTitle)
    : RentalTable(sheet, {"Karta", "Název zboží", "Hmot./kus", "Kusy", "Cena nájmu/kus/den"}, weighedStops(),
                  weighedStops(), continuationTitle),
      item_(database) {}

bool WeighedTable::line(const QString& card, const QString& name, const db::Number& count, double dayPrice) {
    if (!item_.find(item_.KAV, card)) {
        // The question mark stands in the column of the weight, and weight_ is left as it was.
        row({card, name, "?", count, money(dayPrice)});
        return false;
    }
    row({card, name, text::fixed(item_.SOR_HMO, 3), count});
    // Three pieces of 12.5 add 37.5. The sum runs over all pages and is not reset by total().
    weight_ += item_.SOR_HMO * count;
    return true;
}

void WeighedTable::total(const QString& label) {
    sheet_.newLine();
    row({label, "", text::fixed(weight_, 3)});
    sheet_.newLine();
}

void printRentalEnding(Sheet& sheet, const Station& station, const CustomerHeader& header, const RentalEnding& ending) {
    constexpr int boxAndFooter = signatureBoxLines + 1;
    const QString continuation = ending.continuationTitle + header.HLA_DO1.get();
    printNotes(sheet, header.database(), header.HLA_DO1, {continuation, weighedStops()});

    // Below the text come one blank line, the six lines of the box and the footer: 1 + 7 = 8.
    skipToClosingBlock(sheet, ending.text, 1 + boxAndFooter);
    ending.text.print(sheet, continuation, Spacing::BlankLineBefore);
    // Set before the check below, because the lines left are counted in the current font, and the
    // notes and the text leave theirs behind.
    sheet.font(bodyFont.points);
    sheet.newLine();
    // Needed in spite of the skip above: a long text may have run on to a new page and ended near
    // its foot. The box and the footer then move on together.
    keepTogether(sheet, boxAndFooter, continuation);
    printSignatureBox(sheet, ending.signatures, 9.5);
    printFooter(sheet, station, ending.author);
}

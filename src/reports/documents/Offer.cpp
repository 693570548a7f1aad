/*
 * Lays out a price offer in one pass over the sheet: heading, rents by phase, largest counts,
 * sales, notes, totals and particulars. The lines are read again for each section, in the order of
 * the index that suits it. The sections share one set of totals, so their order matters: the
 * phases find out whether there is anything to sell, the largest counts replace the sums of the
 * phases, and the sales add to what is there. The totals are printed only after that.
 */
#include "reports/documents/Offer.h"

#include "core/DocumentTexts.h"
#include "core/Station.h"
#include "core/tables/Firm.h"
#include "core/tables/Offers.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "reports/documents/Blocks.h"

#include <algorithm>

namespace {

using print::Cells;
using print::left;
using print::right;

constexpr int bodyPoints = 11;
// A table page is ended when fewer lines than this are left, which keeps room for an empty row and
// the announcement.
constexpr int linesAtFoot = 5;

// Seven columns, matched one to one by the captions and by the cells of the rent and sale rows.
const Stops tableStops =
    Stops(leftEdge, {left(1.5), left(5.5), right(2.0), right(2.0), right(3.0), right(2.0), right(3.0)}).padded();
const Cells rentCaptions{"Karta", "Název položky", "Sleva %", "Počet mj.", "Cena za mj/den", "Počet dní", "Celkem"};
const Cells saleCaptions{"Karta", "Název položky", "Sleva %", "Počet mj.", "Cena za mj/den", "", "Celkem"};

/// What the sections add up. Rents are those of one day: count times the price of a day.
struct Totals {
    // Of the phase being printed; starts again at 0 with each new phase, unlike the sums below.
    double phaseRent = 0;
    double rentPerDay = 0;
    double sale = 0;
    double weight = 0;
    double area = 0;
    // Noted while the phases are printed, and decides later whether the sale section and its total
    // appear.
    bool hasSale = false;
};

class OfferLayout {
public:
    OfferLayout(Sheet& sheet, const Station& station, const NabHlav& offer)
        : sheet_(sheet), station_(station), offer_(offer), number_(offer.NAH_DO1),
          continuation_("Pokračování nabídky " + number_) {}

    void draw() {
        printHeading();
        printPhases();
        // With no phase above 1 the sums of printPhases stand. From phase 2 on the same card may
        // be counted in several phases, so the sums are made anew from its largest count.
        if (highestPhase() > 1) printLargestCounts();
        if (totals_.hasSale) printSales();
        printNotes(
            sheet_, offer_.database(), number_,
            {.title = continuation_,
             .stops =
                 Stops(leftEdge, {left(2.0), left(6.0), right(2.5), right(3.0), right(2.5), right(3.0)}).padded()});
        printTotals();
        printParticulars();
    }

private:
    void printHeading() {
        beginDocument(sheet_, 12);
        sheet_.newLine(2);
        for (const db::Text* line : {&offer_.NAH_AD1, &offer_.NAH_AD2, &offer_.NAH_AD3, &offer_.NAH_PSC}) {
            sheet_.printAt(6.0, *line);
            sheet_.newLine();
        }
        sheet_.newLine(2);
        printSubject();
        sheet_.font(12);
        sheet_.printAt(leftEdge, "Vypracováno na základě požadavku od " + offer_.NAH_KDO.get());
        // Leaves the font at the body size, in which the captions and lines of the phases follow.
        startSection("Položky určené k pronájmu.", 1);
    }

    /// The firm's own wording, in its own size, or the usual one in bold. A wording saved without a size keeps that
    /// of the usual one.
    void printSubject() {
        constexpr int subjectPoints = 16;
        const DocumentText subject = documentText(offer_.database(), TextNumber::BelowTotals);
        if (subject.lines.isEmpty()) {
            sheet_.font(subjectPoints);
            sheet_.bold();
            sheet_.printAt(leftEdge, " Věc: Cenová kalkulace pronájmu lešení a bednění");
            sheet_.bold(false);
        } else {
            sheet_.font(subject.fontSize > 0 ? subject.fontSize : subjectPoints);
            for (qsizetype index = 0; index < subject.lines.size(); ++index) {
                // A break goes between the lines only, so the last one stays open, as in the
                // branch above, and the same two new lines end either.
                if (index > 0) sheet_.newLine();
                sheet_.printAt(leftEdge, subject.lines[index]);
            }
        }
        sheet_.newLine(2);
    }

    // Clears the stops of the table before, so a section that prints rows must set its own
    // afterwards, as printCaptions does.
    void startSection(const QString& title, int newLines) {
        sheet_.font(bodyPoints);
        sheet_.clearStops();
        sheet_.newLine();
        sheet_.printAt(leftEdge, title);
        sheet_.newLine(newLines);
    }

    void printCaptions(const Cells& captions) {
        sheet_.row(tableStops.shaded(), captions);
        // The shading is for the caption row alone; the rows that follow use the plain stops.
        sheet_.stops(tableStops);
    }

    /// The page ends with its announcement, and the next goes on in the same columns.
    void breakIfFull() {
        if (sheet_.linesLeft() >= linesAtFoot) return;
        sheet_.row();
        sheet_.row({toBeContinued});
        // Not continueOnNewPage, which would clear the stops: the rows after this check pass none
        // and rely on those in force.
        sheet_.newPage();
        sheet_.newLine(3);
    }

    // The index given decides the order of the lines. Each call opens its own NabPol, so one walk
    // does not disturb another. A blank number yields no lines.
    template <class Print>
    void forEachLine(db::Index NabPol::*order, const Print& print) {
        if (text::isBlank(number_)) return;
        NabPol lines(offer_.database());
        for (NabPol& line : db::each(lines, lines.*order, number_))
            print(line);
    }

    // Sale lines count as well. With no lines the result is 0.
    int highestPhase() {
        int highest = 0;
        forEachLine(&NabPol::FAZ, [&](const NabPol& line) { highest = std::max(highest, int(line.NAP_FAZ)); });
        return highest;
    }

    void printRentLine(const NabPol& line) {
        // The last column shows the stored NAP_PCC, but the sum below takes count times day price,
        // without the days or the discount: 10 pieces at 2.50 add 25 to rentPerDay, whatever the
        // row shows as its total.
        sheet_.row({line.NAP_KAV, line.NAP_NAC, line.NAP_SLE, line.NAP_KUS, money(line.NAP_PC1), line.NAP_DNI,
                    money(line.NAP_PCC)});
        totals_.weight += line.NAP_HMC;
        totals_.area += line.NAP_PLC;
        totals_.rentPerDay += line.NAP_KUS * line.NAP_PC1;
    }

    void printPhaseRent() { sheet_.row({"Nájem za fázi", "", "", "", "", "", money(totals_.phaseRent)}); }

    void printPhaseHeading(const NabPol& line) {
        const QString heading = "Fáze " + QString::number(line.NAP_FAZ);
        NabFazePopis names(offer_.database());
        const bool isNamed = names.find(names.DO1, number_, line.NAP_FAZ.get());
        // The heading needs a narrow column and a wide one; printCaptions then puts the table's
        // stops back for the lines.
        sheet_.stops(Stops(leftEdge, {left(1.5)}).padded());
        sheet_.newLine();
        sheet_.row({isNamed ? heading + " ," + names.NFA_NAC.get() : heading});
        printCaptions(rentCaptions);
    }

    /// Phase by phase, each with its rent of a day; lines of phase 0 come first, under no heading.
    void printPhases() {
        int phase = 0;
        sheet_.stops(tableStops);
        // Relies on the index to bring the lines of a phase together; a phase that came up twice
        // would get two headings and two sums.
        forEachLine(&NabPol::FAZ, [&](const NabPol& line) {
            if (line.NAP_FAZ != phase) {
                // Closes the phase before, unless it had no rent, as when it held only sale lines.
                // For lines of 50 and 20 in phase 1 and 30 in phase 2, the change prints 70, the
                // sum restarts at 0, and the call after the loop prints 30.
                if (totals_.phaseRent > 0) printPhaseRent();
                phase = line.NAP_FAZ;
                totals_.phaseRent = 0;
                printPhaseHeading(line);
            }
            // Sale lines are only noted here and printed by printSales, yet the first line of a
            // phase brings its heading even when it is for sale.
            if (line.NAP_PRD) {
                totals_.hasSale = true;
            } else {
                printRentLine(line);
                totals_.phaseRent += line.NAP_KUS * line.NAP_PC1;
            }
            breakIfFull();
        });
        // The last phase has no line after it to close it. This one is printed even when it is 0.
        printPhaseRent();
        sheet_.newLine();
    }

    /// Each card once, by its rent line of the largest count: what the job needs at its peak. The totals of rent,
    /// weight and area then go by this section alone.
    void printLargestCounts() {
        startSection("Maximální počet položek k pronájmu.", 2);
        printCaptions(rentCaptions);
        // printPhases has already added every rent line; without this reset the largest counts
        // would come on top. The sale sum is still 0 here, because the sales follow later.
        totals_.weight = totals_.area = totals_.rentPerDay = 0;
        QString lastCard;
        bool isFirst = true;
        forEachLine(&NabPol::KAVMAX, [&](const NabPol& line) {
            // Only the first rent line of a card is taken, so the index must bring the largest
            // count first. Counts of 40, 25 and 10 for one card print and add 40 alone. A skipped
            // sale line leaves lastCard as it was, so it does not hide the rent line of its card.
            if (line.NAP_PRD || (!isFirst && line.NAP_KAV.get() == lastCard)) return;
            // lastCard starts out empty, so without this flag a first line with an empty card
            // would pass for a repeat.
            isFirst = false;
            lastCard = line.NAP_KAV;
            printRentLine(line);
            breakIfFull();
        });
    }

    void printSales() {
        startSection("Položky určené k prodeji.", 2);
        printCaptions(saleCaptions);
        forEachLine(&NabPol::FAZ, [&](const NabPol& line) {
            if (!line.NAP_PRD) return;
            sheet_.row(
                {line.NAP_KAV, line.NAP_NAC, line.NAP_SLE, line.NAP_KUS, money(line.NAP_PC1), "", money(line.NAP_PCC)});
            // Comes on top of the weight of the rents, for the total covers both. The area is left
            // alone, since it is that of the rents only.
            totals_.weight += line.NAP_HMC;
            totals_.sale += line.NAP_KUS * line.NAP_PC1;
            breakIfFull();
        });
    }

    QString amount(double value) const { return money(value) + " " + station_.configuration.currency; }

    void printTotals() {
        constexpr int linesOfTotals = 10;
        sheet_.newLine();
        sheet_.clearStops();
        // Checked once for the whole block, so that the totals are not split between two pages.
        if (sheet_.linesLeft() < linesOfTotals) {
            sheet_.printAt(leftEdge, toBeContinued);
            continueOnNewPage(sheet_, continuation_);
        }
        // Set after the possible page break, which clears the stops.
        sheet_.stops(Stops(leftEdge, {left(7.0), right(4.0), right(4.0)}).padded());
        sheet_.font(bodyPoints);
        const bool perDay = station_.configuration.traits().namesOfferRentOfOneDay;
        sheet_.row(
            {perDay ? "Celková cena pronájem na jeden den " : "Celková cena pronájem ", amount(totals_.rentPerDay)});
        if (totals_.hasSale) sheet_.row({"Celková cena prodej ", amount(totals_.sale)});
        sheet_.row({"Celková hmotnost položek nájem i prodej", text::fixed(totals_.weight, 3) + " kg"});
        sheet_.row({"Celková plocha položek nájem ", text::fixed(totals_.area, 3) + " m2"});
        // Left out when the area is 0, which also avoids the division by zero. A rent of 1200 a
        // day for 400 m2 gives 3 a day for each.
        if (totals_.area > 0) sheet_.row({"Cena promájmu na 1 den a m2 ", amount(totals_.rentPerDay / totals_.area)});
    }

    void printParticulars() {
        sheet_.newLine(2);
        sheet_.stops(Stops(leftEdge, {left(7.0), left(4.0), right(4.0)}).padded());
        sheet_.row({"Ceník ", offer_.NAH_CEN});
        sheet_.row({"Vypracováno dne ", offer_.NAH_DVS});
        sheet_.row({"Nabídka platná do ", offer_.NAH_DPL});
        sheet_.row({"Evid.číslo nabídky ", offer_.NAH_DO1});
        sheet_.newLine();
        const Vlastnik owner(offer_.database());
        sheet_.row({"Kontakt ", station_.user.name});
        sheet_.row({"Telefon ", station_.user.phone});
        sheet_.row({"Fax ", owner.VLA_FAX});
        sheet_.row({"Email ", station_.user.email});
    }

    Sheet& sheet_;
    const Station& station_;
    const NabHlav& offer_;
    // Must stay above continuation_: members are initialised in the order of their declaration,
    // and that one is built from this.
    const QString number_;
    const QString continuation_;
    Totals totals_;
};

} // namespace

// The layout is built anew each time the printout draws, so its totals start at 0 every time.
Printout offerDocument(const Station& station, const NabHlav& offer) {
    return {Report::Offer, [&](Sheet& sheet) { OfferLayout(sheet, station, offer).draw(); }};
}

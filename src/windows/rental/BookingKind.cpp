/*
 * Builds the two descriptions, of reservations and of damage protocols, from which the lists and
 * document windows work. Both kinds keep their lines in `DataPujc->ffPujcBlokPol`, so
 * `bookingLines` narrows that cursor to one document's number and kind. The callbacks hold the
 * cursors by reference and read whichever row is current when they run, so the cursors must
 * outlive the descriptions. `HLA_PRN` is the common switch: while it is set, a document is open,
 * takes lines and is coloured by its expiry.
 */
#include "windows/rental/BookingKind.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "rental/BookingLines.h"
#include "rental/Bookings.h"
#include "reports/documents/Bookings.h"
#include "windows/rental/BookingCommands.h"
#include "windows/rental/BookingLineEditors.h"
#include "windows/rental/BulkCardEntry.h"

namespace {

// Counted from today: a document begun on the 3rd is given the 10th.
constexpr int daysToExpiry = 7;

// Only the reference column differs between the two lists; a column added here appears in both.
ui::Columns listColumnsOf(BookingHeader& header, const ui::Column& reference) {
    return {header.HLA_DAT, header.HLA_DO1, reference,      ui::wide(header.HLA_NAC), header.HLA_KDO, header.HLA_EXP,
            header.HLA_ODB, header.HLA_ODP, header.HLA_EDT, header.HLA_PRN,           header.HLA_REF, header.HLA_TSK,
            header.HLA_CEN, header.HLA_SLE};
}

// Nothing happens until the returned function is called, so the day and the user's initials are
// those of that moment and not of the building of the description.
std::function<void()> prepareNew(BookingHeader& header) {
    return [&header] {
        openNewBooking(header, Data->user.initials, sys::today().addDays(daysToExpiry));
        // Set after `openNewBooking`, so today's date stands whatever that call leaves in the
        // field.
        header.HLA_DAT = sys::today();
    };
}

/// Who made it, and the day by which it expires or is to be settled.
std::vector<HeaderField> details(BookingHeader& header, const QString& expiryLabel) {
    // The colour functions compare `HLA_EXP` with today, so a change of the second field can
    // change the colour of the document's row.
    return {{.label = "Zablokoval", .field = header.HLA_KDO},
            {.label = expiryLabel,
             .field = header.HLA_EXP,
             .editable = HeaderField::Editable::WhileTakingLines,
             .todayWhenEmpty = true}};
}

/// The lines of the document's number and of its kind alone: the other kind numbers from a series of its own.
DocumentLinesOfKind bookingLines(BookingHeader& header, int kind, ui::Columns columns,
                                 decltype(DocumentLinesOfKind::lineEditor) lineEditor,
                                 std::function<ui::RowColours()> colours = {}) {
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    // The callbacks outlive this call: they copy `kind`, but hold the header and the line cursor
    // by reference. The routine is built anew for each request, over the header as it then stands.
    return {.table = line,
            .columns = std::move(columns),
            .colours = std::move(colours),
            .show =
                [&header, &line, kind] {
                    // The cursor is shared by both kinds and may still carry the range and filter
                    // of another document, so it is closed and set up from the start each time.
                    // The number is read when `show` runs; after a document's number changes,
                    // `show` has to run again to bring its lines.
                    line.close();
                    line.use(line.DO1);
                    line.setRange(line.DO1, header.HLA_DO1.get());
                    // The range alone is not enough: a reservation and a protocol may both bear
                    // the number 12, and then the lines of both lie in it.
                    line.setFilter([&line, kind] { return line.BLO_TYP.get() == kind; });
                },
            .routine = [&header, &line,
                        kind](bool) { return linesOn(std::make_unique<BookingLines>(*Data, header, kind), line); },
            .lineEditor = std::move(lineEditor)};
}

/// An open reservation is red from the day on which it expires, and blue before.
ui::RowColours reservationColours(const BookingHeader& header) {
    // A closed reservation keeps the default colours. The day of expiry itself counts as expired:
    // with `HLA_EXP` on the 10th, the row is blue on the 9th and red from the 10th.
    if (!header.HLA_PRN) return {};
    return {.text = header.HLA_EXP.get() <= sys::today() ? QColor(Qt::red) : QColor(Qt::blue)};
}

/// A marked protocol is yellow; an open one is red from the day by which it was to be settled, marked or not.
ui::RowColours protocolColours(const PujcVadyHlav& protocol) {
    ui::RowColours colours;
    // The mark comes first, so that the red text of the next test can replace its black: a marked
    // protocol that is overdue ends up red on yellow, and a closed marked one stays black on
    // yellow.
    if (protocol.HLA_STA.get() == "A") colours = {.text = Qt::black, .background = Qt::yellow};
    if (protocol.HLA_PRN && protocol.HLA_EXP.get() <= sys::today()) colours.text = Qt::red;
    return colours;
}

/// Marked lines are yellow, and lines that still hold pieces red.
ui::RowColours damageLineColours(const PujcBlokPol& line) {
    // The two colours are independent: a marked line with 3 pieces left is red on yellow, and one
    // with none left is black on yellow.
    return {.text = line.BLO_KUS > 0 ? Qt::red : Qt::black, .background = line.BLO_SEL ? Qt::yellow : Qt::white};
}

/// Space marks the current line, or takes its mark away.
void markLine(PujcBlokPol& line) {
    // Space can also be pressed when the document has no lines, and then there is no row to edit.
    if (!line.hasRow()) return;
    line.edit();
    line.BLO_SEL = !line.BLO_SEL.get();
    line.post();
}

} // namespace

// Its numbers come from the series `CIS_PBL`, those of protocols from `CIS_REP`; this is why the
// lines need the filter on their kind as well as the number.
CustomerDocumentKind reservationKind() {
    PujcBloHlav& reservation = DataPujc->ffPujcBloHlav;
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    return {.header = reservation,
            .series = &Ciselnik::CIS_PBL,
            .rights = {.today = Right::Reservations, .older = Right::OlderReservations},
            .terms = {.branchListApplies = true},
            .printout = [&reservation] { return reservationDocument(*Data, reservation); },
            .listTitle = "Přehled rezervací v Brelinda",
            .columns = listColumnsOf(reservation, reservation.HLA_DO2),
            .searches = {{"Hledej dle čísla faktury", reservation.DO1, ui::Match::CompletedNumber},
                         {"Hledej název odběratele", reservation.NAC},
                         {"Hledej dle čísla objednávky odběratele ", reservation.DO2},
                         ui::SearchBy("Hledej dle čísla proformy")},
            .listColours = [&reservation] { return reservationColours(reservation); },
            .commands = {{"F10 Převod", Qt::Key_F10, transferReservation},
                         {"F11 Storno", Qt::Key_F11, cancelReservation, true, "Storno rezervace"},
                         {{}, Qt::Key_F12, showReservationValue}},
            .hasReports = false,
            .hasClosingMenu = false,
            .prepareNew = prepareNew(reservation),
            .title = "Doklad o rezervaci v Brelinda",
            .priceListLabel = "Odběr.ceník",
            .fields = details(reservation, "Expirace"),
            .numberLabel = "Blokace číslo",
            .lines = bookingLines(
                reservation, BookingLineKind::reservation,
                {line.BLO_KAV, ui::wide(line.BLO_NAC), line.BLO_KUS, line.BLO_PC1, line.BLO_DOK, line.BLO_ODB},
                [&reservation](QWidget* owner, const DocumentLineRoutine& lines) {
                    return std::make_unique<TBloPolEdit>(owner, reservation, lines);
                }),
            // F3 reserves whole bulk cards.
            .lineCommands = {{Qt::Key_F3, [&reservation](QWidget* window) { enterBulkCard(window, reservation); }}},
            .takesLines = [&reservation] { return reservation.HLA_PRN.get(); }};
}

// Unlike a reservation, a protocol names a return in `HLA_DO2`, and its lines can be marked and
// are coloured.
CustomerDocumentKind damageKind() {
    PujcVadyHlav& protocol = DataPujc->ffPujcVadyHlav;
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    // The return on which the damage was found, whose lines limit those of the protocol.
    std::vector<HeaderField> fields{
        {.label = "Vratka",
         .field = protocol.HLA_DO2,
         .place = HeaderField::Place::UnderCustomer,
         .check = [](QString& number) { return checkProtocolReturn(Data->database, number); }}};
    // Appended after the field of the return, so the order is the return, who made the protocol,
    // and the day by which it is to be settled.
    for (const HeaderField& field : details(protocol, "Vyřídit do"))
        fields.push_back(field);
    return {
        .header = protocol,
        .series = &Ciselnik::CIS_REP,
        .rights = {.today = Right::Reservations, .older = Right::OlderReservations},
        .terms = {.branchListApplies = true},
        .printout = [&protocol] { return damageProtocol(*Data, protocol); },
        .listTitle = "Přehled škodních protokolů",
        .columns = listColumnsOf(protocol, ui::titled(protocol.HLA_DO2, "Vratka")),
        .searches = {{"Hledej dle čísla škodního protokolu ", protocol.DO1},
                     {"Hledej název odběratele", protocol.NAC, ui::Match::Exact},
                     {"Hledej dle čísla zakázky ", protocol.DO2, ui::Match::Exact}},
        .enterInSearch = ui::EnterInText::SearchesAndStays,
        .listColours = [&protocol] { return protocolColours(protocol); },
        // Of the buttons, Tab reaches only that of the transfer.
        .commands = {{{}, Qt::Key_F9, markProtocol},
                     {.caption = "F10 Převod", .key = Qt::Key_F10, .run = transferToRepairShop, .reachedByTab = true}},
        .hasReports = false,
        .prepareNew = prepareNew(protocol),
        .title = "Protokol o poškození zapůjčeného materiálu",
        .priceListLabel = "Odběr.ceník",
        .fields = std::move(fields),
        .numberLabel = "Blokace číslo",
        .lines = bookingLines(
            protocol, BookingLineKind::damage,
            {line.BLO_OPR, line.BLO_KAV, ui::wide(line.BLO_NAC), ui::titled(line.BLO_KUS, "Blok."), line.BLO_REK,
             line.BLO_PC1, line.BLO_DOK, line.BLO_ODB},
            [&protocol](QWidget* owner, const DocumentLineRoutine& lines) {
                // The editor reads the return's number from the protocol when it is created, so a
                // return entered later in the header counts from the next line dialog on.
                return std::make_unique<TVadyPolEdit>(owner, protocol, lines);
            },
            [&line] { return damageLineColours(line); }),
        .takesLines = [&protocol] { return protocol.HLA_PRN.get(); },
        .onSpace = [&line] { markLine(line); },
        .cancelledPrint = CancelledPrint::KeepsOpen};
}

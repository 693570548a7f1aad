/*
 * Books pieces on item cards through the lines of reservations and damage protocols, and holds
 * damage lines against the return they name. A line begins in start(), which leaves it pending;
 * its editor or addSets() fills it, and both forms of add() and correct() then meet in post().
 * There the line is either stored or cancelled, so after a refusal the caller needs a new insert
 * or edit. Each damage line posted loads its return afresh from the header's HLA_DO2, so a number
 * changed there counts from the next posting.
 */
#include "rental/BookingLines.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "rental/Bookings.h"
#include "rental/RentalDocuments.h"

namespace {

constexpr auto tooFewSets = "Nedostatečná zásoba na skladě";
constexpr auto noReturnLoaded = "Není vyplněno číslo vratky v hlavičce ";

} // namespace

ProtocolReturn::ProtocolReturn(db::Database& database, const QString& returnNumber) : number_(returnNumber) {
    const QString number = returnNumber.trimmed();
    // Stored in its trimmed form, because isNamed() compares the whole string: noReturn with
    // blanks around it would otherwise count as a named return.
    if (number == noReturn) {
        number_ = noReturn;
        return;
    }
    ZapVratky returns(database);
    // An empty number is not looked up. It stays named but not loaded, so allows() refuses every
    // card for it.
    isLoaded_ = !number.isEmpty() && returns.find(returns.DO1, number);
    if (!isLoaded_) return;
    DocumentLines lines;
    GetDokladZap(database, lines, number, RentalDocument::Return, returns.HLA_CEN);
    for (bool more = lines.first(); more; more = lines.next())
        pieces_.emplace_back(lines.DOK_KAV.get(), lines.DOK_KUS.get());
}

// None stands both for a card that is not on the return and for a return that was not loaded;
// allows() tells them apart by isLoaded_.
std::optional<double> ProtocolReturn::returned(const QString& card) const {
    for (const auto& [returned, count] : pieces_)
        if (returned == card) return count;
    return std::nullopt;
}

bool ProtocolReturn::allows(const QString& card, double count, ReturnTest moment, const QString& typed) const {
    if (!isNamed()) return true;
    const std::optional<double> pieces = returned(card);
    QString refusal;
    // Tested before the pieces, which are also missing when nothing was loaded; the user would
    // otherwise be told that the card is not on the return.
    if (!isLoaded_) {
        refusal = noReturnLoaded;
    } else if (!pieces) {
        refusal = moment == ReturnTest::Count ? "Karta " + card + " nebyla na vratce " + number_ + " nalezena "
                                              : "Karta " + card + " nebyla nalezena ve vratce " + number_;
    } else if (moment != ReturnTest::Card && count > *pieces) {
        refusal = moment == ReturnTest::Count ? "Počet kusů " + typed + " karty " + card + " je větší nez na vratce " +
                                                    number_ + " kde je " + text::general(*pieces).trimmed()
                                              : "Na vratce je " + text::general(*pieces) + " kusů";
    }
    if (refusal.isEmpty()) return true;
    sys::showMessage(refusal);
    return false;
}

bool checkProtocolReturn(db::Database& database, QString& number) {
    number = number.trimmed();
    if (number == ProtocolReturn::noReturn) return true;
    ZapVratky returns(database);
    if (!number.isEmpty() && returns.find(returns.DO1, number)) return true;
    // Shown before the number is emptied, since the message quotes it. A number that is found goes
    // back to the caller trimmed.
    sys::showMessage("Doklad vratky " + number + " nebyl nalezen ");
    number.clear();
    return false;
}

BookingLines::BookingLines(Station& station, BookingHeader& header, int kind)
    : station_(station), header_(header), kind_(kind) {}

void BookingLines::start(PujcBlokPol& line) const {
    // Reading the header may fail, and must not leave a line pending.
    const QString number = header_.HLA_DO1, name = header_.HLA_NAC;
    line.append();
    line.BLO_TYP = kind_;
    line.BLO_DOK = number;
    line.BLO_ODB = name;
}

double BookingLines::count(const PujcBlokPol& line) {
    return line.BLO_KUS;
}

double BookingLines::available(const Sortiment& item) const {
    return item.SOR_VOL;
}

// With a previous count of 0 the whole count is booked as the change, and at least one piece is
// required.
bool BookingLines::add(PujcBlokPol& line) {
    return post(line, 0, /*keepsEmpty=*/false);
}

bool BookingLines::add(PujcBlokPol& line, LockedCards& cards) {
    return post(line, 0, /*keepsEmpty=*/false, &cards);
}

bool BookingLines::correct(PujcBlokPol& line, double previous) {
    return post(line, previous, /*keepsEmpty=*/true);
}

int BookingLines::addSets(PujcBlokPol& lines, const QString& bulkCard, int sets) {
    if (sets <= 0) return 0;
    // The row found must carry exactly this card. Only the row's side is trimmed, so the caller
    // has to pass bulkCard without blanks around it.
    if (HroKarPol parts(station_.database); !parts.find(parts.HKA, bulkCard) || parts.HKP_HKA.trimmed() != bulkCard) {
        sys::showMessage("Hromadná karta " + bulkCard + " nemá žádné položky");
        return 0;
    }
    // Checks the bulk card as a whole before any line is started; post() still checks each
    // component, as the free pieces may change in between.
    if (sets > GetMinHro(station_.database, bulkCard)) {
        sys::showMessage(tooFewSets);
        return 0;
    }
    HroKarPol parts(station_.database);
    Sortiment item(station_.database);
    int stored = 0;
    for (const HroKarPol& part : db::each(parts, parts.HKA, bulkCard)) {
        if (!item.find(item.KAV, part.HKP_KAV)) continue;
        start(lines);
        lines.BLO_KAV = item.SOR_KAV;
        lines.BLO_NAC = item.SOR_NAC;
        lines.BLO_PC1 = item.SOR_PC3; // a set is priced by list C, whatever the header's
        // The count of one set is rounded before it is multiplied: 1.5 a set becomes 2, so 3 sets
        // book 6 pieces, not 4.
        lines.BLO_KUS = text::roundHalfEven(part.HKP_KUS) * sets;
        stored += post(lines, 0, /*keepsEmpty=*/true);
    }
    return stored;
}

bool BookingLines::post(PujcBlokPol& line, double previous, bool keepsEmpty, LockedCards* held) {
    // Readers take the count as whole pieces, so the line holds what the card has booked.
    const double count = text::roundHalfEven(line.BLO_KUS);
    if (const int least = keepsEmpty ? 0 : 1; count < least) {
        sys::showMessage("Počet kusů " + text::general(line.BLO_KUS).trimmed() + " nelze zapsat, nejméně je " +
                         QString::number(least) + " ks");
        line.cancel();
        return false;
    }
    const QString card = line.BLO_KAV;
    if (line.isDamage() && !ProtocolReturn(station_.database, header_.HLA_DO2).allows(card, count, ReturnTest::Line)) {
        line.cancel();
        return false;
    }
    line.BLO_KUS = count;
    // Only the difference moves the card: a line corrected from 5 to 3 books -2 and frees two
    // pieces, a new line of 3 books 3. BLO_REK of a damage line follows by the same amount, and
    // cancel() drops both edits after a refusal.
    const double change = count - previous;
    if (line.isDamage()) line.BLO_REK += change;

    db::Database& database = station_.database;
    const bool isNew = line.state() == db::State::Inserting;
    try {
        const auto write = [&](LockedCards& cards) {
            Sortiment* item = cards.find(card);
            if (!item) return LineWritten::RefusedByWriter;
            const double blocked = item->SOR_PBL;
            // With 20 pieces blocked, a line raised from 5 to 8 passes 3, 5, 23, 20, and a new
            // line of 3 passes 3, 0, 20, 20. The blocked quantity must be the one from before the
            // booking below, which changes SOR_PBL.
            if (!KontrolaStavuKartaPujc(database, card, change, previous, isNew ? blocked : blocked + change, blocked))
                return LineWritten::Refused;
            // Another station may have taken the pieces since the line's dialog counted them.
            if (change > 0 && !checkFreePieces(*item, change)) return LineWritten::Refused;
            if (!ZapisPohybuBlokPujc(*item, change)) return LineWritten::RefusedByWriter;
            // The booking leaves its change in the row's edit, so it has to be posted here.
            item->post();
            return LineWritten::Yes;
        };
        const LineOfDocument posting{database, header_, &line, {card}};
        const bool posted = held ? postLine(*held, posting, write) : postLine(posting, write);
        if (posted) return true;
    } catch (const std::exception&) {
        // Left pending, a later move of the grid would store it unbooked.
        line.cancel();
        throw;
    }
    line.cancel();
    return false;
}

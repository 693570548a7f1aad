#include "rental/BookingLines.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "rental/Bookings.h"

namespace {

constexpr auto tooFewSets = "Nedostatečná zásoba na skladě";

} // namespace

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

bool BookingLines::add(PujcBlokPol& line) {
    return post(line, 0, /*keepsEmpty=*/false);
}

bool BookingLines::correct(PujcBlokPol& line, double previous) {
    return post(line, previous, /*keepsEmpty=*/true);
}

int BookingLines::addSets(PujcBlokPol& lines, const QString& bulkCard, int sets) {
    if (sets <= 0) return 0;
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
        lines.BLO_KUS = text::roundHalfEven(part.HKP_KUS) * sets;
        stored += post(lines, 0, /*keepsEmpty=*/true);
    }
    return stored;
}

bool BookingLines::post(PujcBlokPol& line, double previous, bool keepsEmpty) {
    // Readers take the count as whole pieces, so the line holds what the card has booked.
    const double count = text::roundHalfEven(line.BLO_KUS);
    if (count < 0 || (count == 0 && !keepsEmpty)) {
        line.cancel();
        return false;
    }
    line.BLO_KUS = count;
    const double change = count - previous;
    if (line.isDamage()) line.BLO_REK += change;

    db::Database& database = station_.database;
    const QString card = line.BLO_KAV;
    const bool isNew = line.state() == db::State::Inserting;
    try {
        const bool posted = postLine({database, header_, &line, {card}}, [&](LockedCards& cards) {
            Sortiment* item = cards.find(card);
            if (!item) return LineWritten::RefusedByWriter;
            const double blocked = item->SOR_PBL;
            if (!KontrolaStavuKartaPujc(database, card, change, previous, isNew ? blocked : blocked + change, blocked))
                return LineWritten::Refused;
            if (!ZapisPohybuBlokPujc(*item, change)) return LineWritten::RefusedByWriter;
            item->post();
            return LineWritten::Yes;
        });
        if (posted) return true;
    } catch (const std::exception&) {
        // Left pending, a later move of the grid would store it unbooked.
        line.cancel();
        throw;
    }
    line.cancel();
    return false;
}

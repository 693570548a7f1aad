/*
 * Prepares offers, prices their lines and keeps the header's total `NAH_CUH` in step with them. A
 * line is started, takes its card and list price, and is then added or corrected; adding,
 * correcting and removing each change the header's total by that line's `NAP_PCC` in the callback
 * given to postLine. The total is moved by differences and not summed anew, so a line written by
 * another path would leave it wrong. The value of an offer is worked out separately, from the
 * stock variants of its rent cards.
 */
#include "rental/Offers.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Prices.h"
#include "core/tables/Offers.h"
#include "core/tables/Prices.h"
#include "core/tables/Stock.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/system/Clock.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

void prepareOffer(NabHlav& offer) {
    offer.NAH_DVS = sys::today();
    offer.NAH_DPL = sys::today().addDays(offerValidDays);
}

bool takesNewLine(const NabHlav& offer, OfferLineKind kind) {
    return isPrintable(offer) && (kind == OfferLineKind::Sale || !text::isBlank(offer.NAH_CEP));
}

bool takesCorrection(const NabHlav& offer, const NabPol& line) {
    return isPrintable(offer) && line.hasRow() && !text::isBlank(line.NAP_KAV);
}

bool isPrintable(const NabHlav& offer) {
    return !text::isBlank(offer.NAH_POP) && !text::isBlank(offer.NAH_CEN);
}

bool isOfferDiscount(std::optional<double> percent) {
    constexpr double highest = 99.99;
    return !percent || *percent <= highest;
}

bool isOfferPriceList(db::Database& database, const QString& typed, OfferLineKind kind) {
    const QString letter = typed.trimmed();
    // Blank or longer text is refused before the price lists are read.
    if (letter.size() != 1) return false;
    Ceniky list(database);
    if (!list.find(list.KEY, letter) || list.CEN_KOD.get() != letter) return false; // the key ignores case
    // One list may serve rent and not sale, or the reverse, so the answer depends on the kind of
    // line.
    return kind == OfferLineKind::Rent ? list.CEN_NAJ.get() : list.CEN_FAK.get();
}

double offerListPrice(const Sortiment& item, const QString& letter) {
    return priceListIndex(letter) ? priceOf(item, letter) : item.SOR_PC3.get();
}

std::optional<double> offerDiscount(double listPrice, double price) {
    if (listPrice == 0) return std::nullopt;
    // List price 200 and price 150 give 50 / 2 = 25 percent; a price of 220 gives -10, a
    // surcharge.
    return text::roundHalfAway((listPrice - price) / (listPrice / 100), 2);
}

double offerPrice(double listPrice, double discount) {
    return discounted(listPrice, discount);
}

double takeOfferCard(NabPol& line, const Sortiment& item, const QString& letter, double headerDiscount,
                     OfferLineOrigin origin) {
    // With a list price of 200 and a header discount of 10, a new line ends at 180, a corrected
    // one at 200, and a copy keeps its price. The 200 is returned in all three cases.
    const double listPrice = offerListPrice(item, letter);
    if (origin != OfferLineOrigin::Copy) {
        line.NAP_PLO = item.SOR_PLO;
        line.NAP_PC1 = listPrice;
    }
    line.NAP_NAC = item.SOR_NAC;
    line.NAP_HMO = item.SOR_HMO;
    if (origin == OfferLineOrigin::New) line.NAP_PC1 = offerPrice(listPrice, headerDiscount);
    return listPrice;
}

// A line in phase 2 is copied into phase 3. Whether it was a rent or a sale line is not carried
// over: start() takes that from its own `kind`.
OfferLineCopy copyOf(const NabPol& line) {
    if (!line.hasRow()) return {};
    return {.card = line.NAP_KAV,
            .count = line.NAP_KUS,
            .price = line.NAP_PC1,
            .area = line.NAP_PLO,
            .discount = line.NAP_SLE,
            .phase = int(line.NAP_FAZ) + 1};
}

void OfferLines::start(NabPol& line, OfferLineKind kind, const std::optional<OfferLineCopy>& copy) const {
    const bool isRent = kind == OfferLineKind::Rent;
    line.append();
    line.NAP_DOK = offer_.NAH_DO1;
    line.NAP_DNI = isRent ? 1 : 0;
    line.NAP_FAZ = 1;
    line.NAP_SLE = isRent ? offer_.NAH_SLE : offer_.NAH_SLP;
    // The copy comes after the defaults because it replaces the phase and the discount set above.
    // The document number and the days stay those of the new line.
    if (!copy) return;
    line.NAP_KAV = copy->card;
    line.NAP_KUS = copy->count;
    line.NAP_PC1 = copy->price;
    line.NAP_FAZ = copy->phase;
    line.NAP_PLO = copy->area;
    line.NAP_SLE = copy->discount;
}

bool OfferLines::add(NabPol& line, OfferLineKind kind) const {
    if (line.NAP_KUS <= 0) return false;
    // Set before posting, because offerValue() tells sale lines from rent lines by this flag.
    line.NAP_PRD = kind == OfferLineKind::Sale;
    return postLine({database_, offer_, &line}, [&](LockedCards&) {
        offer_.NAH_CUH = offer_.NAH_CUH + line.NAP_PCC;
        return LineWritten::Yes;
    });
}

bool OfferLines::correct(NabPol& line, double previousTotal) const {
    // Unlike in add(), a count of 0 passes, so a line can be corrected to nothing and still be
    // kept.
    if (text::roundHalfEven(line.NAP_KUS) < 0) return false;
    return postLine({database_, offer_, &line}, [&](LockedCards&) {
        // The old total has to come off: with a header at 1000 and a line going from 200 to 250,
        // the result is 1000 + 250 - 200 = 1050.
        offer_.NAH_CUH = offer_.NAH_CUH + line.NAP_PCC - previousTotal;
        return LineWritten::Yes;
    });
}

void OfferLines::remove(const NabPol& line) const {
    // A second cursor does the deleting, so the caller's `line` stays untouched. If the row can no
    // longer be reached, the header's total stays as it is.
    NabPol doomed(database_);
    if (!line.hasRow() || !doomed.goTo(line.bookmark())) return;
    // Read before the removal, while the cursor still stands on the row.
    const double total = doomed.NAP_PCC;
    postLine({database_, offer_}, [&](LockedCards&) {
        doomed.remove();
        offer_.NAH_CUH = offer_.NAH_CUH - total;
        return LineWritten::Yes;
    });
}

double offerValue(db::Database& database, const QString& number) {
    const NabPol lines(database);
    const Sklad variants(database);
    // Each card's largest count among the rent lines, and the sums from which GetAvgSklCenu averages its variants.
    const db::Sql largest = db::Sql("SELECT") << lines.NAP_KAV.key() << "AS card, MAX(COALESCE(" << lines.NAP_KUS
                                              << ", 0)) AS pieces FROM" << lines << "WHERE" << lines.NAP_DOK.is(number)
                                              << "AND NOT COALESCE(" << lines.NAP_PRD.is(true) << ", FALSE) GROUP BY"
                                              << lines.NAP_KAV.key();
    // The cards are reduced to one row each before the join, so a card on several lines does not
    // count its variants several times. The left join keeps a card without variants, whose
    // `variants` is then 0.
    const db::Sql cards = db::Sql("SELECT largest.pieces AS pieces, SUM(COALESCE(")
                          << variants.SKL_SNC << ", 0) * COALESCE(" << variants.SKL_STP
                          << ", 0)) AS worth, SUM(COALESCE(" << variants.SKL_STP << ", 0)) AS stock, SUM(COALESCE("
                          << variants.SKL_SNC << ", 0)) AS prices, COUNT(" << variants.SKL_KAV << ") AS variants FROM ("
                          << largest << ") largest LEFT JOIN" << variants << "ON" << variants.SKL_KAV.key()
                          << "= largest.card GROUP BY largest.card, largest.pieces";
    // For 10 pieces and variants of 4 at 100 and 6 at 50, the average is 700 / 10 = 70 and the
    // card is worth 700. When the stock sums to 0 the plain average is used, 150 / 2 = 75, which
    // also avoids dividing by zero; without variants the card adds 0.
    return database.selectNumber(db::Sql("SELECT SUM(pieces * CASE WHEN stock <> 0 THEN worth / stock"
                                         " WHEN variants > 0 THEN prices / variants ELSE 0 END) FROM (")
                                 << cards << ") cards");
}

/*
 * Records changes of sale or stock prices as lines with the old and new prices and the resulting
 * changes of value. PrecenKartu and PrecenKartuNC run inside postLine, where revalue builds a
 * variant's line, posts its journal rows, stores it and adds it to the header. The new price is
 * written to the card or variant last, because the line takes the old one from there.
 * recordOpeningPrices stores a line alone, without journals or header.
 */
#include "catalogue/Repricing.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/Station.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"

namespace {

constexpr int shopPriceList = 0;        // "A"
constexpr int rentalStorePriceList = 4; // "E"

void fillPrices(const std::array<db::Number*, priceListCount>& fields, const Prices& prices) {
    for (int list = 0; list < priceListCount; ++list)
        *fields[list] = prices[list];
}

std::array<db::Number*, priceListCount> oldPriceFields(PrecPol& line) {
    return {&line.PRP_PS1, &line.PRP_PS2, &line.PRP_PS3, &line.PRP_PS4, &line.PRP_PS5, &line.PRP_PS6, &line.PRP_PS7};
}

void stamp(PrecPol& line, const Station& station, const QString& document) {
    line.PRP_DO1 = document;
    line.PRP_REF = station.user.initials;
    line.PRP_DAT = sys::today();
    line.PRP_KDY = text::time(sys::now().time());
}

/// Starts the line with all that the card, the variant and their new prices tell.
void startLine(PrecPol& line, const Sortiment& item, const Sklad& variant, const Prices& prices, double stockPrice) {
    const Prices old = pricesOf(item);
    line.append();
    line.PRP_KAV = item.SOR_KAV;
    line.PRP_NAC = item.SOR_NAC;
    line.PRP_DPH = item.SOR_DAN;
    line.PRP_IND = variant.SKL_IND;
    line.PRP_KUS = variant.SKL_STA.get();
    line.PRP_STP = variant.SKL_STP.get();
    line.PRP_OPE = JournalOperation::repricing;

    fillPrices(oldPriceFields(line), old);
    fillPrices(
        {&line.PRP_PC1, &line.PRP_PC2, &line.PRP_PC3, &line.PRP_PC4, &line.PRP_PC5, &line.PRP_PC6, &line.PRP_PC7},
        prices);
    line.PRP_NS1 = variant.SKL_SNC.get();
    line.PRP_NC1 = stockPrice;

    // New less old price, times the pieces: from 100 to 120 in list A with 5 pieces in SKL_STA
    // gives 100, and a price cut gives a negative change.
    line.PRP_ZPC = (prices[shopPriceList] - old[shopPriceList]) * variant.SKL_STA;
    line.PRP_ZPP = (prices[rentalStorePriceList] - old[rentalStorePriceList]) * variant.SKL_STP;
    // Both stock value changes are 0 when sale prices change, as reprice passes the variant's own
    // stock price.
    line.PRP_ZNC = (stockPrice - variant.SKL_SNC) * variant.SKL_STA;
    line.PRP_ZNP = (stockPrice - variant.SKL_SNC) * variant.SKL_STP;
}

bool postValueRows(Station& station, Sortiment& item, const PrecPol& line) {
    const auto change = [&line](double saleValue, double stockValue) {
        return ValueChange{line.PRP_KAV, line.PRP_IND, line.PRP_DO1, line.PRP_OPE, saleValue, stockValue, line.PRP_DPH};
    };
    // The second writer runs only when the first has accepted its row; a refusal by either gives
    // false.
    return ZapisSleva(station, item, change(line.PRP_ZPC, line.PRP_ZNC)) &&
           ZapisSlevaPuj(station, item, change(line.PRP_ZPP, line.PRP_ZNP));
}

/// Books the change of one variant's value on its locked card: the two journal rows, the line and the header's sums.
bool revalue(Station& station, PrecHlav& header, Sortiment& item, const Sklad& variant, const Prices& prices,
             double stockPrice) {
    PrecPol line(station.database);
    startLine(line, item, variant, prices, stockPrice);
    stamp(line, station, header.PRH_DO1);
    // The journal rows take their values from the filled line, which is stored and added to the
    // header only once both are accepted.
    if (!postValueRows(station, item, line)) return false;
    line.post();

    header.PRH_ZNC += line.PRP_ZNC;
    header.PRH_ZNP += line.PRP_ZNP;
    header.PRH_ZPC += line.PRP_ZPC;
    header.PRH_ZPP += line.PRP_ZPP;
    return true;
}

/// The writing of PrecenKartu on the locked cards.
LineWritten reprice(Station& station, PrecHlav& header, LockedCards& cards, const QString& card, const Prices& prices) {
    Sortiment* item = cards.find(card);
    if (!item) return LineWritten::Refused;
    Sklad variants(station.database);
    // A card without variants gets its new prices with no line and no journal row.
    for (const Sklad& variant : db::each(variants, variants.KAV, card))
        if (!revalue(station, header, *item, variant, prices, variant.SKL_SNC)) return LineWritten::RefusedByWriter;
    item->edit(); // a line before on the same locked card has stored it
    // This must follow the loop: startLine reads the old prices from this same card, and filled
    // earlier they would equal the new ones and give no change of value.
    fillPrices(priceFields(*item), prices);
    item->post();
    return LineWritten::Yes;
}

} // namespace

bool PrecenKartu(Station& station, PrecHlav& header, const QString& card, const Prices& prices) {
    return postLine({station.database, header, nullptr, {card}},
                    [&](LockedCards& cards) { return reprice(station, header, cards, card, prices); });
}

bool PrecenKartu(Station& station, PrecHlav& header, LockedCards& cards, const QString& card, const Prices& prices) {
    return postLine(cards, {station.database, header, nullptr, {card}},
                    [&](LockedCards& held) { return reprice(station, header, held, card, prices); });
}

bool PrecenKartuNC(Station& station, PrecHlav& header, const QString& card, const QString& variant, double stockPrice) {
    return postLine({station.database, header, nullptr, {card}}, [&](LockedCards& cards) {
        Sortiment* item = cards.find(card);
        Sklad stock(station.database);
        if (!item || !stock.findForUpdate(stock.KAV, card, variant)) return LineWritten::Refused;
        // The card's present sale prices serve as the new ones, so only the stock value moves:
        // from 50 to 45 with 10 pieces in SKL_STA, PRP_ZNC is -50.
        if (!revalue(station, header, *item, stock, pricesOf(*item), stockPrice)) return LineWritten::RefusedByWriter;
        // Set after revalue, which needs the old stock price in SKL_SNC for PRP_NS1 and the
        // differences.
        stock.SKL_SNC = stockPrice;
        stock.post();
        return LineWritten::Yes;
    });
}

void recordOpeningPrices(const Station& station, const Sortiment& item, const Sklad& variant) {
    constexpr auto noDocument = "0000000000";
    PrecPol line(item.database());
    // With the present prices passed as the new ones, the four value changes come out as 0.
    startLine(line, item, variant, pricesOf(item), variant.SKL_SNC);
    stamp(line, station, noDocument);
    // startLine has put the present prices into the old fields too. Clearing them afterwards shows
    // a start from 0 and leaves the value changes at 0.
    fillPrices(oldPriceFields(line), {});
    line.PRP_NS1 = 0;
    line.post();
}

/*
 * Works out the unit price of a line while its dialog is open, writing straight into the row in
 * edit. takeItem() or takeVariant() sets the base price, the percent comes from the header, a
 * found discount or the user, and reprice() joins the two. A new percent changes the price only
 * when reprice() runs, so a caller of setPercent() has to call it as well.
 */
#include "invoicing/PricedLine.h"

#include "catalogue/Availability.h"
#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/DocumentHeader.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Stock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

constexpr double highestStep = 100;

} // namespace

PricedLine::PricedLine(Station& station, const CustomerHeader& header, DocumentLines& row, const Rules& rules)
    : station_(station), header_(header), row_(row), rules_(rules), percent_(float(header.HLA_SLE.get())) {}

void PricedLine::correcting(double previous) {
    isNew_ = false;
    previous_ = previous;
}

double PricedLine::headerPercent() const {
    return header_.HLA_SLE;
}

ItemTaken PricedLine::takeItem(const Sortiment& item) {
    row_.DOK_KAV = item.SOR_KAV.get();
    row_.DOK_NAZ = item.SOR_NAC.get();
    row_.DOK_DAN = item.SOR_DAN.get();
    row_.DOK_SKU = item.SOR_SKU.get();
    ItemTaken taken;
    if (rules_.applies == PercentApplies::AsDiscount) {
        row_.DOK_PC1 = item.SOR_PC1.get();
        // Without a known price list the price stays SOR_PC1 and no base is set here.
        if (priceListIndex(header_.HLA_CEN)) {
            base_ = float(priceOf(item, header_.HLA_CEN));
            row_.DOK_PC1 = double(*base_);
        }
    }
    if (item.SOR_SKL) {
        stock_ = cardStock(item.SOR_KAV);
        taken.stock = stock_;
    }
    // The header's percent is taken off before a found discount replaces it. With a list price of
    // 200, 10 % in the header and 15 % found, the row gets 180 while percent() is already 15;
    // reprice() would then make it 170.
    if (rules_.applies == PercentApplies::AsDiscount && isNew_) {
        taken.listPrice = row_.DOK_PC1.get();
        row_.DOK_PC1 = discounted(row_.DOK_PC1, percent_);
    }
    taken.discount = discountOf(station_.database, header_, item);
    if (taken.discount) percent_ = float(taken.discount->percent);
    return taken;
}

void PricedLine::takeVariant(const Sklad& variant) {
    row_.DOK_IND = variant.SKL_IND.get();
    row_.DOK_NC1 = variant.SKL_SNC.get();
    if (rules_.applies != PercentApplies::AsMarkUp) return;
    base_ = float(variant.SKL_SNC.get());
    // A posted line keeps its price when its variant is loaded, but has the base ready for a later
    // change of the percent.
    if (isNew_) reprice();
}

double PricedLine::cardStock(const QString& card) const {
    return rules_.stock == Ledger::Shop ? KartaZasoba(station_.database, card)
                                        : KartaZasobaPujc(station_.database, card);
}

PercentTyped PricedLine::takePercent(const QString& typed) {
    const std::optional<double> percent = text::parseNumber(typed);
    if (!percent) {
        sys::showMessage("Nesprávný formát dat slevy");
        percent_ = float(headerPercent());
        return PercentTyped::NotANumber;
    }
    percent_ = float(*percent);
    PercentTyped typedAs = PercentTyped::Taken;
    // The limit itself is allowed: with a limit of 100, -100 passes and 100.5 is refused.
    if (rules_.percentLimit && std::abs(*percent) > *rules_.percentLimit) {
        sys::showMessage("Rozsah -100 až 100");
        percent_ = 0;
        typedAs = PercentTyped::OutOfRange;
    }
    reprice();
    return typedAs;
}

std::optional<double> PricedLine::stepPercent(const QString& typed, bool up) {
    const double from = text::parseNumber(typed).value_or(0);
    // Going up is bounded by the typed number, going down by the percent held. Text that is no
    // number counts as 0.
    if (up ? from >= highestStep : percent_ <= 0) return std::nullopt;
    percent_ = float(up ? from + 1 : from - 1);
    reprice();
    return double(percent_);
}

std::optional<double> PricedLine::keyStepOfPercent(const QString& typed, bool up) {
    // A typed 7.8 is cut to 7 and steps to 8 or 6; 0.9 is cut to 0 and has no step down.
    const double whole = std::trunc(text::parseNumber(typed).value_or(0));
    if (!up && whole <= 0) return std::nullopt;
    return up ? whole + 1 : whole - 1;
}

void PricedLine::keyStepOfCount(bool up) {
    db::Number& count = row_.DOK_KUS;
    if (up)
        count += 1;
    else if (count >= 1)
        count -= 1;
}

void PricedLine::reprice() {
    if (!base_) return;
    // Only the two inputs are in single precision; the sum is done in double. A base of 80 with 25
    // % gives 60 as a discount and 100 as a mark-up.
    const double base = *base_, percent = percent_;
    row_.DOK_PC1 =
        rules_.applies == PercentApplies::AsDiscount ? discounted(base, percent) : base + base / 100 * percent;
}

std::optional<qint64> typedPieces(QString& typed) {
    const std::optional<qint64> pieces = text::parseInteger(typed);
    if (!pieces) typed = "0";
    return pieces;
}

std::optional<FoundDiscount> discountOf(db::Database& database, const CustomerHeader& header, const Sortiment& item) {
    // Reads all the customer's discounts anew at each call, so for many cards one kept Discounts
    // object is cheaper.
    return Discounts(database, header.HLA_ODB).findWhere(header.HLA_ODP, item.SOR_KAV, item.SOR_SKU, header.HLA_CEN);
}

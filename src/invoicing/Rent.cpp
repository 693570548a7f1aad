/*
 * Splits a card's rental period into lines of constant quantity and adds up rent and handling.
 * FakturaKarta() walks the history once, so the rows must be in order of date. Each movement
 * closes the running line and opens the next, and even an empty history gives one line.
 */
#include "invoicing/Rent.h"

#include "catalogue/Operations.h"
#include "core/Configuration.h"

#include <cmath>

namespace {

double handlingCharge(const HistoryRow& row, double piecesAfter, const RentTerms& terms) {
    if (!terms.billsHandling || !row.chargesHandling || piecesAfter < 0) return 0;
    // Returning 4 pieces of weight 2.5 at a price of 3 costs 30; the sign of the count does not
    // matter.
    return std::abs(row.count) * row.weight * row.handlingPrice;
}

/// The last day that is paid at the state before the movement.
QDate lastDayBefore(const HistoryRow& row, ChargedDays chargedDays) {
    const bool changesSameDay = chargedDays == ChargedDays::BothDays && row.operation == RentalOperation::contract;
    return changesSameDay ? row.date.addDays(-1) : row.date;
}

} // namespace

ChargedDays chargedDaysOf(const Configuration& configuration) {
    return configuration.traits().chargesBothDays ? ChargedDays::BothDays : ChargedDays::ReturnDayOnly;
}

CardRent FakturaKarta(std::span<const HistoryRow> history, const RentTerms& terms) {
    const auto [firstDay, lastDay] = terms.period;
    const bool chargesBothDays = terms.chargedDays == ChargedDays::BothDays;

    RentLine line;
    auto row = history.begin();
    for (; row != history.end() && row->date < firstDay; ++row)
        line.pieces += row->count;

    CardRent card;
    // Days count from the day after paidUntil, so starting one day early makes the first day a
    // paid one.
    QDate paidUntil = chargesBothDays || line.pieces > 0 ? firstDay.addDays(-1) : firstDay;
    const auto endLineOn = [&](QDate day) {
        line.from = chargesBothDays ? paidUntil.addDays(1) : paidUntil;
        line.to = day;
        line.days = paidUntil.daysTo(day);
        line.rent = line.days * line.pieces * terms.dayPrice;
        card.rent += line.rent;
        card.handling += line.handling;
        card.lines.push_back(line);
        paidUntil = day;
    };

    for (; row != history.end() && row->date <= lastDay; ++row) {
        // The line is closed before the count changes, so it is charged at the old quantity; the
        // movement and its handling belong to the line that follows.
        endLineOn(lastDayBefore(*row, terms.chargedDays));
        line.movement = {row->date, row->operation, row->document, row->count};
        line.pieces += row->count;
        line.handling = handlingCharge(*row, line.pieces, terms);
    }
    endLineOn(lastDay);
    // After a return on the last day the closing line has 0 days and would start after the period,
    // so its start is left blank.
    if (chargesBothDays && line.from > lastDay) card.lines.back().from = {};
    return card;
}

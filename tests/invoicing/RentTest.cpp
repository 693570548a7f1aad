/*
 * Checks how the movement history of a card becomes rent lines, handling charges and billed sums
 * for a period. The named cases build rows with moved(), pass them to FakturaKarta and compare the
 * printed lines or the sums of the card. The last test draws random histories instead, and sets
 * the rent against rentDayByDay(), a slow count of the same rule, and against the same period cut
 * in two.
 */
#include "invoicing/Rent.h"

#include "catalogue/Operations.h"

#include <gmock/gmock.h>

#include <random>

using testing::ElementsAre;

namespace {

// Days outside 1 to 31 run into the neighbouring months: march(-8) is 20 February and march(32) is
// 1 April, so cases can place movements around the period.
QDate march(int day) {
    return QDate(2023, 3, 1).addDays(day - 1);
}

const Period wholeMarch{march(1), march(31)};

/// A piece weighs 12.5, and handling costs 2 for a unit of weight.
HistoryRow moved(int day, double count, bool chargesHandling = true) {
    return {.date = march(day),
            .operation = count > 0 ? RentalOperation::contract : RentalOperation::returned,
            .count = count,
            .chargesHandling = chargesHandling,
            .weight = 12.5,
            .handlingPrice = 2};
}

/// "from-to days x pieces = rent" for each line.
std::vector<std::string> linesOf(const History& history, ChargedDays chargedDays) {
    std::vector<std::string> lines;
    for (const RentLine& line : FakturaKarta(history, {wholeMarch, 10, chargedDays}).lines)
        lines.push_back(QString("%1-%2 %3 x %4 = %5")
                            .arg(line.from.toString("d.M."), line.to.toString("d.M."))
                            .arg(line.days)
                            .arg(line.pieces)
                            .arg(line.rent)
                            .toStdString());
    return lines;
}

TEST(Rent, TheDayOfIssueIsFreeAndTheDayOfReturnIsCharged) {
    const auto days = ChargedDays::ReturnDayOnly;
    EXPECT_THAT(linesOf({moved(-8, 5), moved(10, -3), moved(32, -2)}, days),
                ElementsAre("28.2.-10.3. 10 x 5 = 500", "10.3.-31.3. 21 x 2 = 420"));
    EXPECT_THAT(linesOf({moved(10, 4), moved(20, -4)}, days),
                ElementsAre("1.3.-10.3. 9 x 0 = 0", "10.3.-20.3. 10 x 4 = 400", "20.3.-31.3. 11 x 0 = 0"));
}

TEST(Rent, OneInstallationChargesBothDays) {
    const auto days = ChargedDays::BothDays;
    EXPECT_THAT(linesOf({moved(-8, 5), moved(10, -3)}, days),
                ElementsAre("1.3.-10.3. 10 x 5 = 500", "11.3.-31.3. 21 x 2 = 420"));
    EXPECT_THAT(linesOf({moved(10, 4), moved(20, -4)}, days),
                ElementsAre("1.3.-9.3. 9 x 0 = 0", "10.3.-20.3. 11 x 4 = 440", "21.3.-31.3. 11 x 0 = 0"));
    // A return on the last day leaves no day for the 2 remaining pieces: their line has 0 days and
    // a start that prints as nothing.
    EXPECT_THAT(linesOf({moved(-8, 5), moved(31, -3)}, days),
                ElementsAre("1.3.-31.3. 31 x 5 = 1550", "-31.3. 0 x 2 = 0"));
}

TEST(Rent, HandlingIsChargedForMarkedMovementsOfThePeriodThatLeaveNoNegativeBalance) {
    // Day 5 brings 4 x 12.5 x 2 = 100, and so does day 15, which takes the balance to 0. Day 6 is
    // not marked, day 20 would leave -1, and days -8 and 40 lie outside the period.
    const History history{moved(-8, 1), moved(5, 4), moved(6, -1, false), moved(15, -4), moved(20, -1), moved(40, 9)};
    const CardRent card = FakturaKarta(history, {.period = wholeMarch, .billsHandling = true});
    std::vector<double> charges;
    for (const RentLine& line : card.lines)
        charges.push_back(line.handling);
    EXPECT_THAT(charges, ElementsAre(0, 100, 0, 100, 0));
    EXPECT_EQ(card.billedTotal(), 200);
    EXPECT_EQ(FakturaKarta(history, {.period = wholeMarch}).handling, 0);
}

TEST(Rent, ANegativeCardIsBilledNothing) {
    const CardRent card = FakturaKarta(History{moved(-8, -1)}, {wholeMarch, 10});
    EXPECT_EQ(card.rent, -300); // its first day is left out
    EXPECT_EQ(card.billedRent(), 0);
    EXPECT_EQ(card.billedTotal(), 0);

    EXPECT_EQ(FakturaKarta(History{moved(-8, 5)}, {{march(20), march(10)}, 10}).billedTotal(), 0);
}

constexpr int daysOfHistory = 60;

/// Several movements may fall on one day; the balance never goes below 0.
History randomHistory(std::mt19937& random) {
    History history;
    int pieces = 0;
    for (int day = 1; day <= daysOfHistory; ++day)
        for (const QString operation : {RentalOperation::contract, RentalOperation::returned, RentalOperation::sale})
            while (random() % 6 == 0) {
                // A return or a sale takes at most the pieces held, and may be of 0 pieces. The
                // negated remainder is unsigned and becomes a negative count when narrowed to int.
                const int count =
                    operation == RentalOperation::contract ? 1 + random() % 20 : -(random() % (pieces + 1));
                pieces += count;
                history.push_back(moved(day, count, random() % 2));
                // moved() tells just contract from returned by the sign, so a sale must be set
                // afterwards.
                history.back().operation = operation;
            }
    return history;
}

/// Asks of each day which pieces are paid on it.
double rentDayByDay(const History& history, const RentTerms& terms) {
    double pieceDays = 0;
    // Pieces issued on the day itself count just under BothDays, while returned ones still count
    // as held. For 4 pieces out from the 10th to the 20th that gives 40 piece-days, or 44 with
    // BothDays.
    for (QDate day = terms.period.from; day <= terms.period.to; day = day.addDays(1))
        for (const HistoryRow& row : history)
            if (row.date < day || (row.date == day && row.count > 0 && terms.chargedDays == ChargedDays::BothDays))
                pieceDays += row.count;
    return pieceDays * terms.dayPrice;
}

TEST(Rent, AgreesWithADayByDayCountHoweverThePeriodIsSplit) {
    for (unsigned seed = 1; seed <= 500; ++seed)
        for (const ChargedDays chargedDays : {ChargedDays::ReturnDayOnly, ChargedDays::BothDays}) {
            SCOPED_TRACE(seed);
            // Seeding anew here gives both ways of charging the same history and dates.
            std::mt19937 random(seed);
            const History history = randomHistory(random);
            const QDate first = march(int(random() % daysOfHistory) - 5);
            const QDate split = first.addDays(random() % 20);
            const QDate last = split.addDays(1 + random() % 20);
            const auto terms = [&](QDate from, QDate to) { return RentTerms{{from, to}, 1.37, chargedDays, true}; };

            const CardRent whole = FakturaKarta(history, terms(first, last));
            const CardRent before = FakturaKarta(history, terms(first, split));
            // Both ends of a period belong to it, so the second part starts a day after the split;
            // otherwise that day would be charged twice.
            const CardRent after = FakturaKarta(history, terms(split.addDays(1), last));
            ASSERT_NEAR(whole.rent, rentDayByDay(history, terms(first, last)), 1e-6);
            ASSERT_NEAR(whole.rent, before.rent + after.rent, 1e-6);
            ASSERT_NEAR(whole.handling, before.handling + after.handling, 1e-6);
        }
}

} // namespace

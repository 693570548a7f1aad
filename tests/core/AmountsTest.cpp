/*
 * Checks the rounding functions and the VAT rate tests against tables of examples. The cases sit
 * close to the points where a result changes, so a shifted threshold shows up.
 */
#include "core/Rounding.h"
#include "core/Vat.h"
#include "support/Doubles.h"

#include <gtest/gtest.h>

namespace {

using Cases = std::initializer_list<std::pair<double, double>>;

void expectRounding(double (*round)(double), Cases cases) {
    for (const auto& [amount, rounded] : cases)
        EXPECT_EQ(round(amount), rounded) << amount;
}

} // namespace

TEST(Rounding, UpGoesTowardPlusInfinityButForgivesALittle) {
    // An excess of 0.0004 over a tenth is dropped and one of 0.0006 rounds up; for whole units the
    // same happens at 0.004 and 0.006.
    expectRounding(RoundUp01, {{2, 2}, {1.21, 1.3}, {1.2004, 1.2}, {1.2006, 1.3}, {-1.21, -1.2}, {-1.25, -1.2}});
    expectRounding(RoundUp1, {{2, 2}, {2.3, 3}, {2.004, 2}, {2.006, 3}, {-2.3, -2}, {-2.5, -2}});
}

TEST(Rounding, ToHalvesIsSymmetric) {
    // A tie goes away from zero on both sides: 0.25 becomes 0.5 and -0.75 becomes -1.
    expectRounding(Round05, {{0.2499, 0}, {0.25, 0.5}, {1.74, 1.5}, {1.75, 2}, {-0.75, -1}, {-1.3, -1.5}});
}

TEST(Vat, AClassHoldsItsPreviousRateToo) {
    const Configuration configuration;
    EXPECT_TRUE(IsDan22(configuration, 21) && IsDan22(configuration, 20));
    EXPECT_TRUE(IsDan05(configuration, 15) && IsDan05(configuration, 14));
    EXPECT_TRUE(IsDan00(configuration, 0));
    // The digits in the names are not the rates: IsDan22 refuses 22 here.
    EXPECT_FALSE(IsDan22(configuration, 22) || IsDan05(configuration, 5) || IsDan00(configuration, 10));
}

TEST(Vat, ATypedRateMustBeACurrentOne) {
    RecordedMessages messages;
    for (const char* typed : {"0", " 15 ", "21"})
        EXPECT_TRUE(KontrolaSazbyDPH({}, typed)) << typed;
    // IsDan22 accepts 20 as the previous rate, but it may not be typed any more.
    for (const char* typed : {"", "1", "0,15", "20"}) {
        EXPECT_FALSE(KontrolaSazbyDPH({}, typed)) << typed;
        EXPECT_EQ(messages.take(), QStringList{"Daň může nabývat pouze hodnot 0,15,21%"});
    }
}

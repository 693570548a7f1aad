/*
 * Runs typed counts through the rules of the sale and credit note dialogs, which answer whether
 * the count is taken, may rewrite the text and may name the stock in a message. Each case checks
 * all three, so a silent refusal differs from one that is explained.
 */
#include "catalogue/Availability.h"
#include "invoicing/CreditNoteLines.h"
#include "invoicing/SaleLines.h"
#include "support/Doubles.h"

#include <gmock/gmock.h>

#include <functional>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A typed count, and what a dialog's rule made of it.
struct Typed {
    QString typed;
    bool isTaken;
    QString left; ///< the text as the rule left it
    QString message = {};
};

void expectCounts(const std::function<bool(QString&)>& rule, std::initializer_list<Typed> cases) {
    RecordedMessages messages;
    for (const Typed& each : cases) {
        // The rule may rewrite its argument, so it gets a copy and the failure texts still show
        // what was typed.
        QString typed = each.typed;
        EXPECT_EQ(rule(typed), each.isTaken) << each.typed.toStdString();
        EXPECT_EQ(typed, each.left) << each.typed.toStdString();
        // Taking the messages also empties the record, so each case answers only for its own.
        EXPECT_EQ(messages.take().join('|'), each.message) << each.typed.toStdString();
    }
}

TEST(LineCounts, AMarkUpSaleTakesBackAnyAndSellsNoMoreThanTheStock) {
    expectCounts([](QString& typed) { return checkMarkUpSaleCount(typed, 15); },
                 {{"15", true, "15"},
                  {"-40", true, "-40"},
                  {"", true, "0"},
                  {"16", false, "16", "Na skladě je pouze 15 kusů"},
                  {"1,5", false, "0"},
                  {"x", false, "0"}});
}

TEST(LineCounts, ACreditNoteTakesBackAnyAndNamesTheStockOnlyWhenItTakesOutMore) {
    // -3 would bring the stock of 3 down to 0, so it is refused without naming the stock; -4 would
    // leave -1, so the stock is named.
    expectCounts([](QString& typed) { return checkCreditNoteCount(typed, 3); },
                 {{"7", true, "7"},
                  {"0", true, "0"},
                  {"-3", false, "-3"},
                  {"-4", false, "-4", "Na skladě je pouze 3 kusů"},
                  {"", false, "0"},
                  {"x", false, "0"}});
}

TEST(LineCounts, TheStockLeftIsNamedInTheWordsOfTheDialog) {
    RecordedMessages messages;
    EXPECT_TRUE(countLeavesStock(0, 4));
    // The first number is what would be left, the second the stock that the message names.
    EXPECT_FALSE(countLeavesStock(-1, 4, "Na skladě je volných pouze "));
    EXPECT_THAT(messages.take(), ElementsAre("Na skladě je volných pouze 4 kusů"));
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace

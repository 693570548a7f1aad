/*
 * Sends the keys of twenty contract lines through the X server in one go, with no delay between
 * them, and checks that none is lost, doubled or put in the wrong field.
 */
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"
#include "support/keys/XServer.h"
#include "windows/rental/RentalLists.h"

namespace {

struct TypedAhead : XServerTest, Firm {};

// Puts a space between the digits, as each key is an argument of its own: 102 becomes 1 0 2.
QString keysOf(const QString& digits) {
    return digits.split("", Qt::SkipEmptyParts).join(' ');
}

TEST_F(TypedAhead, TwentyLinesWithNoPauseAreExactlyThoseTwentyLines) {
    addCustomer(database);
    QString script = "xdotool key --delay 0 F2 " + keysOf("0000002") + " Return Return";
    QStringList typed;
    for (int line = 1; line <= 20; ++line) {
        // Counts run from 7 to 140 and no two lines are alike, so swapped lines show.
        const QString card = QString::number(100'000 + line), count = QString::number(7 * line);
        addItem(database, {.card = card, .owned = 500});
        script += QString(" F2 %1 Return %2 Return Return").arg(keysOf(card), keysOf(count));
        typed << "0001000001|" + card + '|' + count;
    }

    TZapujckyPrehled contracts(&home);
    run(contracts, [&] { return script + " Escape Escape"; });

    EXPECT_EQ(rowsOf(ZapujDen(database), {"ZAP_DOK", "ZAP_KAV", "ZAP_KUS"}), typed);
    EXPECT_THAT(messages.take(), testing::IsEmpty());
    EXPECT_THAT(audit(database), testing::IsEmpty());
}

} // namespace

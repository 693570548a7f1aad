/*
 * Checks how a row of the protocol list is coloured from its mark, its open state and its due
 * date. The colours are read from the current record of the shared data module, so the test edits
 * that record and asks again for each case.
 */
#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "support/clerk/Clerk.h"
#include "windows/rental/BookingKind.h"

namespace {

struct ProtocolColours : ClerkTest {};

TEST_F(ProtocolColours, MarkPaintsTheRowAndTheDueDateItsText) {
    struct Case {
        QString mark;
        bool open;
        int daysToDue;
        QColor text;
        QColor background;
    };
    // An open protocol turns red on its due day, not the day after, and a closed one does not turn
    // red at all. A mark brings the yellow background with black text, which red still overrides
    // when due.
    const Case cases[] = {
        {"", true, 1, {}, {}},
        {"", true, 0, Qt::red, {}},
        {"", false, -1, {}, {}},
        {"A", true, 1, Qt::black, Qt::yellow},
        {"A", true, -1, Qt::red, Qt::yellow},
        {"A", false, -1, Qt::black, Qt::yellow},
    };
    const CustomerDocumentKind kind = damageKind();
    PujcVadyHlav& protocol = DataPujc->ffPujcVadyHlav;
    protocol.append();
    for (const Case& c : cases) {
        protocol.HLA_STA = c.mark;
        protocol.HLA_PRN = c.open;
        protocol.HLA_EXP = sys::today().addDays(c.daysToDue);
        const ui::RowColours colours = kind.listColours();
        EXPECT_EQ(colours.text, c.text) << c.mark.toStdString() << c.open << c.daysToDue;
        EXPECT_EQ(colours.background, c.background) << c.mark.toStdString() << c.open << c.daysToDue;
    }
    // The record was never posted, and cancelling drops it so that no row reaches the table.
    protocol.cancel();
}

} // namespace

/*
 * Drives the sale invoice window by keys while a statement hook counts the SQL that names the
 * customers' table, with the count set back to zero before each stretch that is measured.
 */
#include "../rental/RentalCounter.h"

#include "core/tables/Partners.h"

using testing::ElementsAre;

namespace {

/// The statements that read the customers' table.
struct SaleCustomerReads : RentalCounter {
    SaleCustomerReads() {
        // The table's name is taken once, here. A statement that names it counts as one however
        // often the name occurs in it, and a write would count as well as a read.
        database.setStatementHook([this, customers = Odberatele(database).name()](const QString& sql) {
            if (sql.contains(customers, Qt::CaseInsensitive)) ++reads;
        });
    }
    // The hook holds this, so it must be gone before reads is.
    ~SaleCustomerReads() override { database.setStatementHook({}); }

    int reads = 0;
};

TEST_F(SaleCustomerReads, TheWindowReadsTheCustomerOnceWhenItIsEnteredAndOpened) {
    addRentalDocument(station, {.lines = {{frame, 5}}});
    keys.press(Qt::SHIFT | Qt::Key_F6);
    keys.expectWindow("Přehled vydaných faktur - odprodej z pronájmu");
    keys.press(Qt::Key_F2);
    reads = 0;
    keys.type(customer + "\n\n");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace položky faktury");
    keys.type(frame + "\n\n\n2\n\n\n");
    keys.expectWindow("Faktura vydaná odběrateli - odprodej z pronájmu");
    EXPECT_EQ(reads, 1) << "as the customer was entered; its first line reads it no more";
    reads = 0;
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n\n\n1\n\n\n");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("2", "1"));
    EXPECT_EQ(reads, 0) << "nor does a later one";
    keys.press(Qt::Key_Escape);

    reads = 0;
    // The 2 and 1 sold above come back as one row of 3, and the change to 4 still fits the 5 on
    // rent.
    keys.press(Qt::Key_F4);
    keys.expectWindow("Faktura vydaná odběrateli - odprodej z pronájmu");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("3")) << "the journal's rows of one variant";
    keys.press(Qt::Key_F4);
    keys.expectWindow("Editace položky faktury");
    keys.press(Qt::CTRL | Qt::Key_A);
    keys.type("4\n\n\n");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("4"));
    EXPECT_EQ(reads, 1) << "as the stored invoice opened";
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_Escape);
    expectMainWindow();
}

} // namespace

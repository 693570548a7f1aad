/*
 * Checks when a new offer line starts as a copy, and which header fields lock once the offer has a
 * line. The fixture goes by keys from the menu to an open offer with one stored rent line, and
 * each test carries on in that window. Both run on each database engine, with an audit of the data
 * afterwards.
 */
#include "core/tables/Offers.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto window = "Doklad nabídky pronájmu";
constexpr auto rentDialog = "Položka nájem";
constexpr auto saleDialog = "Položka prodej";
const QString frame = "100001";

/// An offer with both price lists, numbered by one rent line of four frames.
struct OfferCopies : testing::TestWithParam<db::Engine>, Clerk {
    OfferCopies() : Clerk(GetParam()) {
        addItem(database, {.card = frame, .owned = 10, .salePrice = 1000, .rentPrice = 50});
        keys.menu({"Nabídky"});
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
        keys.enter("Lávka");
        keys.tabTo("Ceník pronájmu");
        keys.enter("C");
        keys.enter();
        keys.enter("A");
        // Checked before the first line is written, as that line locks the field.
        EXPECT_TRUE(keys.isEnabled("Ceník pronájmu"));
        keys.press(Qt::Key_F2);
        keys.type(frame + "\n\n\n\n\n\n4\n\n");
        keys.expectWindow(window);
    }

    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    /// The card with which the dialog that the step opens starts its line, which is then cancelled.
    template <class Step>
    QString cardOfLine(const QString& dialog, Step step) {
        step();
        keys.expectWindow(dialog);
        // The frame's code here means a copy, an empty field a fresh line.
        const QString card = keys.field("Karta skladu");
        keys.press(Qt::Key_Escape);
        keys.expectWindow(window);
        return card;
    }
};

ON_BOTH_ENGINES(OfferCopies);

} // namespace

TEST_P(OfferCopies, AButtonStartsACopyWhileTheLastKeyWasAShiftedOne) {
    // The steps run later, so each keeps its own copy of the button or key.
    const auto click = [this](const QString& button) { return [this, button] { keys.click(button); }; };
    const auto press = [this](QKeyCombination key) { return [this, key] { keys.press(key); }; };
    // The order matters. After Shift+F2 both buttons copy, even from a rent line into the sale
    // dialog, until a plain F2 ends that; Shift+F3 then starts it again. The Escape in cardOfLine
    // does not end it.
    EXPECT_EQ(cardOfLine(rentDialog, press(Qt::SHIFT | Qt::Key_F2)), frame);
    EXPECT_EQ(cardOfLine(rentDialog, click("F2 Nový ( N )")), frame);
    EXPECT_EQ(cardOfLine(saleDialog, click("F3 Nový ( P )")), frame);
    EXPECT_EQ(cardOfLine(rentDialog, press(Qt::Key_F2)), "");
    EXPECT_EQ(cardOfLine(saleDialog, click("F3 Nový ( P )")), "");
    EXPECT_EQ(cardOfLine(saleDialog, press(Qt::SHIFT | Qt::Key_F3)), frame);
    EXPECT_EQ(cardOfLine(rentDialog, click("F2 Nový ( N )")), frame);
    EXPECT_THAT(rowsOf(NabPol(database), {"NAP_KAV", "NAP_KUS"}), ElementsAre("100001|4"));
}

TEST_P(OfferCopies, TheRentTermsAreFixedOnceTheOfferHasItsNumber) {
    EXPECT_FALSE(keys.isEnabled("Ceník pronájmu"));
    EXPECT_FALSE(keys.isEnabled("Sleva v % ( pronájem )"));
    EXPECT_TRUE(keys.isEnabled("Ceník prodej"));
    EXPECT_TRUE(keys.isEnabled("Sleva v % ( prodej )"));
    // Reopened from the list, the stored offer is locked in the same way.
    keys.press(Qt::Key_Escape);
    keys.press(Qt::Key_F4);
    keys.expectWindow(window);
    EXPECT_FALSE(keys.isEnabled("Ceník pronájmu"));
    EXPECT_TRUE(keys.isEnabled("Ceník prodej"));
}

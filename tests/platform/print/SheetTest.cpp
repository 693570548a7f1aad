/*
 * Draws on a Sheet, finishes it and checks where texts, borders and shades ended up, in
 * centimetres from the top left corner of the paper. The fixture gives each test a new sheet,
 * whose first line starts 1 cm from the top. Expected positions are worked out from the column
 * widths of the stops and from the height of a ten-point line, so a change to the default margins,
 * font or line height shifts most of them.
 */
#include "platform/print/Sheet.h"

#include "platform/print/Fonts.h"
#include "support/print/Printed.h"

#include <gmock/gmock.h>

namespace print {
namespace {

using testing::ElementsAre;

constexpr double close = 1e-6;
// A line is 1.2 times as high as its font, so 10 points take 12 points, about 0.423 cm.
constexpr double tenPointLine = 12 * centimetresPerPoint;

struct Drawing : testing::Test {
    Sheet sheet;

    Printed finish() { return Printed(sheet.finish()); }
};

TEST(Fonts, HaveTheWidthsThatLayoutsAreDrawnFor) {
    constexpr double em = 10 * centimetresPerPoint;
    EXPECT_NEAR(textWidth(u"0ř", {Face::Sans, 10}), (1139 + 682) / 2048.0 * em, 1e-4);
    EXPECT_NEAR(textWidth(u"0", {Face::Serif, 10}), 0.5 * em, 1e-4);
}

TEST_F(Drawing, StopsPlaceTextByTheirJustificationAndMargin) {
    // The columns start at 1 cm and end at 3, 6, 10 and 15 cm, and padding keeps texts 0.127 cm
    // off the edges. Right-justified text thus ends at 6 - 0.127 = 5.873, centred text has its
    // middle at 6 + 4 / 2 = 8, and the block text fills 10.127 to 14.873.
    sheet.stops(Stops(1.0, {left(2), right(3), centre(4), {Justify::Block, 5}}).padded());
    sheet.printLine("\tlevý\t  pravý\tstřed\tod kraje dokonce");

    const Printed printed = finish();
    EXPECT_NEAR(printed.find("levý").area.left(), 1.127, close);
    EXPECT_NEAR(printed.find("pravý").area.right(), 5.873, close);
    EXPECT_NEAR(printed.find("střed").area.center().x(), 8, close);
    EXPECT_NEAR(printed.find("od").area.left(), 10.127, close);
    EXPECT_NEAR(printed.find("dokonce").area.right(), 14.873, close);
}

TEST_F(Drawing, ALineStaysOpenAndTabsBeyondTheLastStopDoNothing) {
    sheet.margins({.left = 2});
    sheet.stops(Stops({left(3), left(3)}));
    sheet.print("\tPoložka");
    sheet.print(", sleva");
    // The first tab goes to the second stop, and the two after "IČO:" find no further stop, so
    // "123" follows directly. In a row, by contrast, a tab inside a cell turns into a blank.
    sheet.printLine("\tIČO:\t\t123");
    sheet.row({"data\twith a tab", 2.5});

    const Printed printed = finish();
    EXPECT_THAT(printed.lines(), ElementsAre("Položka, sleva | IČO:123", "data with a tab | 2,5"));
    EXPECT_NEAR(printed.find("Položka").area.left(), 2, close);
}

TEST_F(Drawing, ATextRunsOnOverEmptyCellsButGivesWayToOtherTextsAndBorders) {
    // The column edges lie at 1, 5, 7 and 8.8 cm. The first row's text may run past 5 because the
    // next cell is empty, the second must end before the price, and the third must stop at the
    // border at 5 although its neighbours are empty.
    const Stops stops(1.0, {left(4), right(2), right(1.8)});
    sheet.row(stops, {"Celkový součet hodnoty v NC", "", "1,00"});
    sheet.row({"BEDNICÍ PANEL 270 x 240 cm", "2531,00", "12815591,56"});
    sheet.row(stops.bordered("LR"), {"Půjčovna Brno - Horní Heršpice"});

    const Printed printed = finish();
    EXPECT_EQ(printed.find("Celkový").font.points, 10);
    const Text& price = printed.find("2531,00");
    EXPECT_EQ(price.font.points, 10);
    EXPECT_LT(printed.find("BEDNICÍ").area.right(), price.area.left());
    EXPECT_GT(printed.find("12815591,56").area.left(), price.area.right());
    EXPECT_NEAR(printed.find("12815591,56").area.right(), 8.8, close);
    EXPECT_LT(printed.find("Půjčovna").area.right(), 5);
}

TEST_F(Drawing, EmptyCellsDrawTheirBordersAndShadeUnlessTheyHaveNoWidth) {
    // The border string has one group of sides for each cell. The middle cell has no width, so
    // none of its four sides appears and just two shades are drawn.
    sheet.row(Stops(1.0, {left(2), left(0), left(3)}).bordered("LT LRTB R").shaded(), {});

    const Page page = finish().document.pages.front();
    const double bottom = 1 + tenPointLine;
    EXPECT_THAT(page.borders, ElementsAre(QLineF(1, 1, 1, bottom), QLineF(1, 1, 3, 1), QLineF(6, 1, 6, bottom)));
    EXPECT_EQ(page.shades.size(), 2);
    EXPECT_TRUE(page.texts.empty());
}

TEST_F(Drawing, ANewLineClearsTheTallestTextAndANewFontIsNotBold) {
    sheet.font(16);
    sheet.bold();
    sheet.print("Titul");
    sheet.font(10);
    sheet.newLine(2);
    sheet.print("řádek");

    const Printed printed = finish();
    // The first of the two new lines is as high as the 16-point title, 1.6 ten-point lines, and
    // the second has the height of the current font, which makes 2.6.
    EXPECT_NEAR(printed.find("řádek").area.top(), 1 + 2.6 * tenPointLine, close);
    EXPECT_TRUE(printed.find("Titul").font.bold);
    EXPECT_FALSE(printed.find("řádek").font.bold);
}

TEST_F(Drawing, LinesLeftCountDownToTheBottomMargin) {
    // A4 leaves 29.7 - 2 = 27.7 cm between the margins, and 27.7 / 0.423 gives 65 whole lines.
    EXPECT_EQ(sheet.linesLeft(), 65);
    sheet.skipUntilLinesLeft(1);
    sheet.printLine("poslední");
    EXPECT_EQ(sheet.linesLeft(), 0);
    sheet.newLine(9);
    EXPECT_EQ(sheet.linesLeft(), 0);
    sheet.printOnBottomLine("", "vpravo"); // on the line of "poslední"

    const Printed printed = finish();
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_NEAR(printed.find("poslední").area.top(), 1 + 64 * tenPointLine, close);
    EXPECT_EQ(printed.find("vpravo").area.bottomRight(), QPointF(21, 28.7));
}

TEST_F(Drawing, ALineBelowThePaperGoesWholeOnANewPage) {
    sheet.topOfPageFromHere();
    sheet.home();
    sheet.stops(Stops(1.0, {left(2), left(2), left(2)}));
    // Rows may run over the bottom margin but not over the paper's edge. Row 67 would end 68 lines
    // below 1 cm, at about 29.79 of 29.7 cm, so all its cells move to page 2.
    for (double line = 1; line <= 70; ++line)
        sheet.row({"", "řádek", line});

    const Printed printed = finish();
    EXPECT_THAT(printed.lines(2), ElementsAre("řádek | 67", "řádek | 68", "řádek | 69", "řádek | 70"));
    EXPECT_EQ(printed.find("67").area.topLeft(), QPointF(5, 1 + tenPointLine));
}

TEST_F(Drawing, WrapsAtBlanksAtLineBreaksAndInsideWordsThatAreTooWide) {
    // Digits share one width, so five of them fit. The pair \r\n counts as one break, and the
    // empty line is kept.
    EXPECT_THAT(sheet.wrapped("11 22 33\r\n\n1234567", textWidth(u"00000", {})),
                ElementsAre("11 22", "33", "", "12345", "67"));
}

} // namespace
} // namespace print

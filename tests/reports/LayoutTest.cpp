/*
 * Prints the blocks that reports have in common, namely logo, footer, page line, the firm's own
 * texts and headings, on a bare `Sheet`, and checks where they land. `finish` closes the sheet and
 * gives the pages that `Printed` reads back as lines, positions and fonts, so nothing can be
 * checked before it.
 */
#include "reports/Layout.h"

#include "core/DocumentTexts.h"
#include "reports/documents/Blocks.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

#include <QBuffer>

namespace {

using testing::ElementsAre;

using SharedBlocks = FirmTest;

TEST_F(SharedBlocks, ShowTheStationsLogoTextAndUser) {
    // Has to come before `IniPrepare`, which reads the settings into the station.
    configure("PrintFooterText=Půjčovna 2");
    station.configuration = IniPrepare(folder());
    station.user.phone = "123";
    QImage logo(40, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The picture is written straight into the bytes of `station.logo`, from which the block
    // prints it.
    QBuffer file(&station.logo);
    logo.save(&file, "BMP");

    Sheet sheet;
    printLogo(sheet, station, LogoWidth::Proportional);
    printFooter(sheet, station, Author::WithContacts);
    printPageLine(sheet);

    const Printed printed(sheet.finish());
    EXPECT_EQ(printed.document.pages[0].pictures.at(0).area, QRectF(1, 1, 7, 1));
    EXPECT_THAT(printed.lines(),
                ElementsAre("Půjčovna 2 Vytištěno dne 15.03.2024 v 10:30:45, vypracoval(a) Správce,tel: 123,email:",
                            "Strana 1 | Datum 15.03.2024 10:30"));
}

TEST_F(SharedBlocks, DocumentTextsPrintTrimmedInTheirOwnSize) {
    saveDocumentText(database, TextNumber::Issuer, {{" první ", " druhý "}, 7});
    saveDocumentText(database, TextNumber::Title, {});
    // The last line of the text, trimmed. A text without lines gives a substitute made of its
    // number instead.
    EXPECT_EQ(GetHlaska(database, TextNumber::Issuer), "druhý");
    EXPECT_EQ(GetHlaska(database, TextNumber::Title), "msg(007)");

    Sheet sheet;
    sheet.stops(Stops(leftEdge, {left(5.0)}));
    // An empty text prints nothing, not even the blank line asked for, so "první" stands at the
    // very top of the page, at 1.0.
    FirmText(database, TextNumber::Title).print(sheet, "", Spacing::BlankLineBefore);
    FirmText(database, TextNumber::Issuer).print(sheet, "");

    const Printed printed(sheet.finish());
    EXPECT_THAT(printed.lines(), ElementsAre("první", "druhý"));
    EXPECT_EQ(printed.find("první").area.topLeft(), QPointF(leftEdge, 1.0));
    EXPECT_EQ(printed.find("první").font.points, 7);
}

TEST_F(SharedBlocks, AHeadingWiderThanThePageGoesOnInTheNextLine) {
    Sheet sheet;
    beginReport(sheet);
    // Too long for one line: it breaks before the last date, and the rest starts at the left edge
    // again.
    printHeading(sheet, "Sestava prodeje za odběratele Stavby Novák a synové, s.r.o. za prodej od 01.03.2024 do "
                        "31.03.2024");
    printHeading(sheet, "Sestava obratu");

    const Printed printed(sheet.finish());
    EXPECT_THAT(printed.lines(),
                ElementsAre("Sestava prodeje za odběratele Stavby Novák a synové, s.r.o. za prodej od 01.03.2024 do",
                            "31.03.2024", "Sestava obratu"));
    EXPECT_EQ(printed.document.pages[0].texts.at(1).area.left(), leftEdge);
    // The first part keeps clear of the right margin of 1.0, so the break comes at the margin and
    // not at the paper's edge.
    EXPECT_LE(printed.find("od 01.03.2024").area.right(), print::paperA4.width() - 1.0);
}

} // namespace

/*
 * Prints sale invoices, delivery notes, credit notes and the confirmations of credit notes, and
 * compares their rows, sums, frames and page breaks. The fixture stores an invoice and a credit
 * note under the same number and keeps a table positioned on each, while all four documents share
 * one set of goods lines. The closing amounts come from the stored headers and not from the lines,
 * so a test can change either side alone. Each printing method builds its document anew, so data
 * changed between two calls shows in the second.
 */
#include "reports/documents/TradeDocuments.h"

#include "Documents.h"
#include "core/DocumentTexts.h"
#include "core/Notes.h"
#include "core/tables/Invoices.h"
#include "invoicing/TaxDocuments.h"
#include "support/firm/Rows.h"

#include <QBuffer>
#include <algorithm>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// The invoice is stored with 5000 and 1050 of VAT, 6050 in all, and the credit note with -2500 and
// -525, which is -3025. The reference of the credit note is the number of the invoice it credits.
// Only cards 100001 and 100002 exist, so the lines from the third on have no card behind them.
struct TradePrint : DocumentPrintTest {
    TradePrint() {
        addCustomer(database);
        addItem(database);
        addItem(database, {.card = "100002", .rentPrice = 35.5});
        const SampleTaxDocument sample{.reference = "OBJ-1", .base22 = 5000, .tax22 = 1050, .rounding = 0};
        addSaleInvoice(database, sample);
        addCreditNote(database, {.reference = "0000000005", .base22 = -2500, .tax22 = -525});
        // Both tables are put on the stored records here, and tests edit and print them without
        // searching again.
        invoice.find(invoice.DO1, number);
        note.find(note.DO1, number);
    }

    /// `count` lines of two pieces at 1000 without VAT each, at that rate and with a discount of 10.
    void addPricedLines(int count, double rate = 21) {
        // Each line is first appended by addLines() with the next card number and then corrected.
        // The new line has the highest card, so last() finds it, and the table is left on it for a
        // test to edit further. At the usual rate the VAT is 2000 * 21 / 100 = 420.
        for (int added = 0; added < count; ++added) {
            addLines(1);
            lines.last();
            lines.edit();
            lines.DOK_KUS = 2;
            lines.DOK_PCC = 2000;
            lines.DOK_DPH = 2000 * rate / 100;
            lines.DOK_DAN = rate;
            lines.DOK_SLP = 10;
            lines.post();
        }
    }

    Printed printedInvoice(PriceMode mode = PriceMode::WithoutVat) {
        return pagesOf(saleInvoice(station, invoice, lines, mode));
    }
    Printed printedDeliveryNote() { return pagesOf(saleDeliveryNote(station, invoice, lines)); }
    Printed printedCreditNote() { return pagesOf(creditNote(station, note, lines, PriceMode::WithoutVat)); }
    Printed printedConfirmation() { return pagesOf(creditNoteConfirmation(station, note, lines)); }

    /// Each page after the first goes on under its title, and the last ends with the footer.
    static void expectContinued(const Printed& printed, const QString& title) {
        // The number of pages is checked first, since a document of one page would pass the loop
        // without a single comparison.
        EXPECT_GT(printed.pageCount(), 1);
        for (int page = 1; page < printed.pageCount(); ++page) {
            EXPECT_THAT(printed.lines(page), Contains("Pokračování na další staně")) << page;
            EXPECT_EQ(printed.lines(page + 1).front(), title) << page;
        }
        EXPECT_TRUE(printed.lines().back().contains("Vytištěno dne 15.03.2024 v 10:30:45"));
    }

    /// Whether the left edge of the first page is one unbroken line from the text `from` down to the text `to`.
    static bool isFramedOnTheLeft(const Printed& printed, const QString& from, const QString& to) {
        // Only vertical borders within 0.2 of the left side of the text `from` count as the edge.
        std::vector<QLineF> edge;
        for (const QLineF& border : printed.document.pages.front().borders)
            if (border.x1() == border.x2() && qAbs(border.x1() - printed.find(from).area.left()) < 0.2)
                edge.push_back(border);
        // Sorted by their upper ends, because the loop below goes through the borders once and
        // would take one drawn out of order for a gap.
        std::ranges::sort(edge, {}, [](const QLineF& line) { return std::min(line.y1(), line.y2()); });
        // `reached` is how far down the line is known to be unbroken. Borders from 9 to 12 and
        // from 12 to 15 carry it from 10 to 15; one that starts at 15.5 leaves a gap, so it and
        // those after it no longer count. The 1e-6 lets borders meet in spite of inexact sums.
        double reached = printed.find(from).area.top();
        for (const QLineF& line : edge)
            if (std::min(line.y1(), line.y2()) <= reached + 1e-6)
                reached = std::max(reached, std::max(line.y1(), line.y2()));
        return reached >= printed.find(to).area.bottom();
    }

    // These headers are posted, so unlike a record still being appended they need edit() before a
    // field is changed.
    FakOdpro invoice{database};
    Dobropisy note{database};
};

// Two lines carry a discount of 10 each, but only that of card 100002 is in the sum. The closing
// amounts of 5000, 1050 and 6050 are those of the invoice header, although the one printed line is
// worth just 2000 and 420.
TEST_F(TradePrint, ASaleInvoiceShowsItsPartiesGoodsAndTotals) {
    addPricedLines(2);
    lines.first();
    lines.edit();
    lines.DOK_KUS = 0.5; // rounds to no piece: neither printed nor its discount counted
    lines.post();
    saveDocumentText(database, TextNumber::InvoiceNote, {{"Děkujeme za nákup."}, 10});
    const Printed printed = printedInvoice();
    printed.screenshot("sale-invoice");
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_THAT(
        printed.lines(),
        IsSupersetOf(
            {"Daňový doklad - Faktura Brno", "Dodavatel: | IČO: | 12345678 | Faktura číslo | 0000000007",
             "639 00 Brno | Konst.symbol: | 0008", "Odběratel | IČO: | Příjemce:", "Datum vystavení: | 14.03.2024",
             "Dat.usk.zdaň.plnění: | 14.03.2024", "Proforma | Forma úhrady: | Převodním příkazem",
             "Objednávka | OBJ-1 | Způsob dopravy: | Vlastní doprava",
             "Čís.karty | Název zboží | Kusy | Cena/kus | Celkem | Daň Kč | v %",
             "100002/01 | Rám lešení | 2 | 1000,0000 | 2000,00 | 420,00 | 21",
             "Celkem poskytnuté množstevní slevy od základních cen | 10,00",
             "Celkem součet hodnoty fakturovaného zboží | 6050,00", "Děkujeme za nákup.",
             "Celková cena zboží bez daně z přidané hodnoty | 5000,00",
             "Základ daně z přidané hodnoty sazba 21% | 5000,00", "Částka daně z přidané hodnoty sazba 21% | 1050,00",
             "Haléřové vyrovnání | 0,00", "Celková částka zboží k úhradě | 6050,00"}));
    EXPECT_FALSE(printed.text().contains("100001/01"));
    // The invoice has amounts at the high rate only, and a class without amounts gets no rows.
    EXPECT_FALSE(printed.text().contains("sazba 15%"));
    EXPECT_EQ(printed.lines().back(), "Vytištěno dne 15.03.2024 v 10:30:45, vypracoval(a) Správce");
}

TEST_F(TradePrint, TheGoodsFrameRunsDownPastTheNotesIntoTheTotals) {
    addPricedLines(1);
    // Prints afresh at each call, so the second call sees the note saved in between. The frame has
    // to reach the total both with and without rows of notes between the goods and the totals.
    const auto isFramed = [this] {
        return isFramedOnTheLeft(printedInvoice(), "Čís.karty", "Celková částka zboží k úhradě");
    };
    EXPECT_TRUE(isFramed());
    saveNote(database, number, {"Převzato na stavbě."});
    EXPECT_TRUE(isFramed());
}

TEST_F(TradePrint, InPricesWithVatTheRowsShowTheAmountWithout) {
    addPricedLines(1);
    // The table still stands on the line that addPricedLines() has just added. Its total now
    // includes VAT, and the row shows 2420 - 420 = 2000, the same as in prices without VAT.
    lines.edit();
    lines.DOK_PCC = 2420;
    lines.post();
    EXPECT_THAT(printedInvoice(PriceMode::WithVat).lines(),
                Contains("100001/01 | Rám lešení | 2 | 1000,0000 | 2000,00 | 420,00 | 21"));
}

TEST_F(TradePrint, EachClassIsLabelledByTheRatesOfItsLines) {
    // Differs from 15, so a rate fixed in the layout would show.
    station.configuration.vat.reduced = 12; // as the firm configures it, where the layout once said 15
    invoice.edit();
    invoice.HLA_Z05 = 1000;
    invoice.HLA_D05 = 120;
    invoice.post();
    note.edit();
    note.HLA_Z05 = -1000;
    note.HLA_D05 = -120;
    note.post();
    // The lines at 20 and 21 both belong to the high class, whose label names both rates. The line
    // at 12 gives the reduced class its label.
    addPricedLines(1, 20); // a previous high rate
    addPricedLines(1, 12);
    addPricedLines(1, 21);
    EXPECT_THAT(printedInvoice().lines(), IsSupersetOf({"Základ daně z přidané hodnoty sazba 12% | 1000,00",
                                                        "Částka daně z přidané hodnoty sazba 20/21% | 1050,00"}));
    // Both documents of the credit note have to label the classes in the same way as the invoice,
    // from the same lines.
    for (const Printed& printed : {printedCreditNote(), printedConfirmation()}) {
        EXPECT_THAT(printed.lines(), IsSupersetOf({"Základ daně z přidané hodnoty sazba 12% | -1000,00",
                                                   "Částka daně z přidané hodnoty sazba 20/21% | -525,00"}));
        EXPECT_FALSE(printed.text().contains("15%"));
    }

    // Reopening leaves the document without lines to take a rate from, so the label falls back on
    // the configured high rate, 23.
    lines.close();
    lines.open();
    station.configuration.vat.high = 23;
    EXPECT_THAT(printedInvoice().lines(), Contains("Základ daně z přidané hodnoty sazba 23% | 5000,00"));
}

TEST_F(TradePrint, TheRoundingIsWhatTheTotalLeavesOfTheFiguresAsPrinted) {
    addPricedLines(1);
    // 5,000 and 850.50 at 21 % are taxed 1,228.605, and the total of 7,079.105 closes at 7,079.
    const auto close = [](InvoiceHeader& header, double sign) {
        // `sign` makes the same amounts serve the invoice and, negated, the credit note.
        // Ukonceni() comes after both amounts are set and before the post, because it works out
        // the total from them.
        header.edit();
        header.HLA_Z22 = sign * 5850.50;
        // Adding and subtracting 850.50 changes nothing on paper, but floating-point steps may
        // leave a trace in the last digits. The printed tax has to come out as 1228,61 all the
        // same.
        header.HLA_D22 = sign * (1050 + (850.50 / 100 * 21 + 850.50 - 850.50));
        Ukonceni(header);
        header.post();
    };
    close(invoice, 1);
    close(note, -1);
    const Printed sale = printedInvoice(), credit = printedCreditNote();
    sale.screenshot("sale-invoice-rounding");
    credit.screenshot("credit-note-rounding");

    // The printed figures have to add up: 5850.50 + 1228.61 = 7079.11, so a total of 7079 leaves
    // -0.11. The unrounded tax would leave -0.105. The credit note shows the same with the signs
    // turned.
    EXPECT_THAT(sale.lines(), IsSupersetOf({"Celková cena zboží bez daně z přidané hodnoty | 5850,50",
                                            "Částka daně z přidané hodnoty sazba 21% | 1228,61",
                                            "Haléřové vyrovnání | -0,11", "Celková částka zboží k úhradě | 7079,00"}));
    EXPECT_THAT(credit.lines(),
                IsSupersetOf({"Celková cena zboží bez daně z přidané hodnoty | -5850,50",
                              "Částka daně z přidané hodnoty sazba 21% | -1228,61", "Haléřové vyrovnání | 0,11",
                              "Celková částka zboží dobropisu | -7079,00"}));
    EXPECT_THAT(printedConfirmation().lines(),
                IsSupersetOf({"Haléřové vyrovnání | 0,11", "Celková částka zboží k úhradě | -7079,00"}));

    // A rebuild from the journal takes the invoice's financial discounts off the stored total; they are no rounding.
    overwrite(note.HLA_CUH, -7179.0);
    // Set against the stored total, the difference would be -7179 + 7079.11 = -99.89. The rounding
    // stays at 0.11 while the total prints as stored.
    EXPECT_THAT(printedCreditNote().lines(),
                IsSupersetOf({"Haléřové vyrovnání | 0,11", "Celková částka zboží dobropisu | -7179,00"}));
}

TEST_F(TradePrint, TheInstallationVariantChoosesTitleOrLogo) {
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QBuffer file(&station.logo);
    logo.save(&file, "BMP");
    // Only the invoice title of variant 2 shows this name; in variant 0 the title ends with the
    // town.
    station.configuration.printTexts.TitulFirmy = "Lešení Morava";
    addPricedLines(3);
    struct Case {
        int variant;
        QString firstText;
        double logoEnd = 0;
    };
    // `logoEnd` is the right edge of the logo, and 0 means no picture. Variant 9 draws none
    // although a logo is loaded, while a rental contract has one in that variant.
    for (const Case& each : std::vector<Case>{{0, "Daňový doklad - Faktura Brno"},
                                              {1, "Dodavatel:"},
                                              {2, "Daňový doklad - Faktura Lešení Morava"},
                                              {3, "Dodavatel:", 12},
                                              {4, "Dodavatel:", 12},
                                              {5, "Dodavatel:", 12},
                                              {6, "Dodavatel:", 6},
                                              {9, "Dodavatel:"}}) {
        SCOPED_TRACE(each.variant);
        station.configuration.userRequestType = each.variant;
        // Kept in a variable, because `page` refers into it for the rest of the round.
        const Printed printed = printedInvoice();
        const print::Page& page = printed.document.pages.front();
        EXPECT_EQ(page.texts.front().text, each.firstText);
        EXPECT_DOUBLE_EQ(page.pictures.empty() ? 0 : page.pictures.front().area.right(), each.logoEnd);
        if (each.variant <= 6) printed.screenshot("sale-invoice-variant-" + QString::number(each.variant));
        // The titles of the delivery note and the credit note are the same in every variant, so
        // they are compared with fixed texts.
        EXPECT_EQ(printedDeliveryNote().document.pages.front().texts.front().text,
                  "Dodací list - odprodej z pronájmu Brno");
        EXPECT_EQ(printedCreditNote().document.pages.front().texts.front().text, "Daňový doklad - Dobropis Brno");
    }
}

TEST_F(TradePrint, LongDocumentsGoOnUnderTheirNumber) {
    addPricedLines(120);
    saveNote(database, number, numbered("Poznámka", 40));
    const Printed invoicePages = printedInvoice();
    invoicePages.screenshot("sale-invoice-long");
    expectContinued(invoicePages, "Pokračování faktury 0000000007");
    EXPECT_EQ(invoicePages.lines().filter("Rám lešení").size(), 120);
    EXPECT_EQ(invoicePages.text().count("Poznámka"), 40);
    // The captions stand once on each page that has goods. The notes begin on the last of these
    // pages, so the number of caption rows equals the page of the first note.
    EXPECT_EQ(invoicePages.lines().filter("Čís.karty").size(), invoicePages.pageOf("Poznámka 1"));

    const Printed delivery = printedDeliveryNote();
    delivery.screenshot("sale-delivery-note-long");
    expectContinued(delivery, "Pokračování dodacího listu 0000000007");
    // Looks for the signatures on the last page, not cut off from the end of the document.
    EXPECT_EQ(delivery.pageOf("Zboží přijal"), delivery.pageCount());

    const Printed credit = printedCreditNote();
    credit.screenshot("credit-note-long");
    expectContinued(credit, "Pokračování dobropisu 0000000007");
    EXPECT_EQ(credit.lines().filter("Rám lešení").size(), 120);
    EXPECT_EQ(credit.pageOf("Celková částka zboží dobropisu"), credit.pageCount());

    const Printed confirmation = printedConfirmation();
    confirmation.screenshot("credit-note-confirmation-long");
    // The confirmation has room for no list of goods: with 120 lines it still takes a single page.
    EXPECT_EQ(confirmation.pageCount(), 1);
}

TEST_F(TradePrint, DocumentsOfAnyLengthAreComplete) {
    saveNote(database, number, numbered("Poznámka", 3));
    // The lines pile up from round to round, so every length from 1 to 120 is printed and each
    // possible place of the page break is met, with three rows of notes pushing the closing part
    // further down.
    for (int count = 1; count <= 120; ++count) {
        SCOPED_TRACE(count);
        addPricedLines(1);
        // Each printout is paired with a text from its closing part, which has to stand on the
        // last page whatever the length.
        const std::pair<Printed, QString> documents[] = {{printedInvoice(), "Celková částka zboží k úhradě"},
                                                         {printedDeliveryNote(), "Zboží vydal"},
                                                         {printedCreditNote(), "Celková částka zboží dobropisu"}};
        for (const auto& [printed, closing] : documents) {
            EXPECT_EQ(printed.lines().filter("Rám lešení").size(), count);
            EXPECT_EQ(printed.pageOf(closing), printed.pageCount());
            EXPECT_TRUE(printed.lines().back().contains("Vytištěno dne"));
            for (int page = 1; page <= printed.pageCount(); ++page)
                EXPECT_THAT(printed.lines(page), Not(testing::IsEmpty()));
        }
    }
}

// The price comes from the card and not from the line, which says 1000. Two pieces at 2.00 and two
// at 35.50 make 4 + 71 = 75. The row of the card that is gone leaves out the price cell but keeps
// its count and VAT rate.
TEST_F(TradePrint, TheDeliveryNotePricesByTheRecommendedPrice) {
    addPricedLines(3);
    lines.last();
    lines.edit();
    lines.DOK_KAV = "100009"; // its card is gone: no price, nothing added
    lines.DOK_KUS = 2.5;
    lines.post();
    const Printed printed = printedDeliveryNote();
    printed.screenshot("sale-delivery-note");
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_THAT(printed.lines(),
                IsSupersetOf({"Dodavatel: | IČO: | 12345678 | Faktura číslo | 0000000007", "Odběratel | Příjemce:",
                              "Stavby Novák | Stavby Novák", "Čís.karty | Název zboží | Kusy | Dop.prod.cena | Daň v %",
                              "100001/01 | Rám lešení | 2 | 2,00 | 21", "100002/01 | Rám lešení | 2 | 35,50 | 21",
                              "100009/01 | Rám lešení | 2,5 | 21", "Celkový součet v doporučených cenách | 75,00",
                              "Zboží přijal, Razítko podpis | Zboží vydal, Razítko podpis"}));
    EXPECT_TRUE(printed.lines().back().startsWith("Brelinda Vytištěno dne 15.03.2024"));
}

// The three lines take the three ways through the printing: no pieces prints as a discount on the
// price, a negative count prints no row, and a positive count prints as goods. The quantity
// discount of 10 is summed from all three, which makes 30. The closing amounts are again those of
// the stored note.
TEST_F(TradePrint, ACreditNoteTakesBackGoodsAndGrantsDiscounts) {
    addPricedLines(3);
    lines.first();
    lines.edit();
    lines.DOK_KUS = 0; // a discount
    lines.DOK_PCC = -300;
    lines.DOK_DPH = -63;
    lines.post();
    // Moves on from the first line, where the table still stands after the post, to the second.
    lines.next();
    lines.edit();
    lines.DOK_KUS = -1; // prints nothing, though its discount counts
    lines.post();
    const Printed printed = printedCreditNote();
    printed.screenshot("credit-note");
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_THAT(
        printed.lines(),
        IsSupersetOf({"Daňový doklad - Dobropis Brno", "Dodavatel: | IČO: | 12345678 | Dobropis číslo | 0000000007",
                      "Forma úhrady: | Převodním příkazem", "Faktura | 0000000005 | Způsob dopravy: | Vlastní doprava",
                      "100001/01 | Rám lešení | Sleva z ceny | -300,00 | -63,00 | 21",
                      "100003/01 | Rám lešení | 2 | 1000,0000 | 2000,00 | 420,00 | 21",
                      "Celkem poskytnuté množstevní slevy od základních cen | 30,00",
                      "Základ daně z přidané hodnoty sazba 21% | -2500,00",
                      "Částka daně z přidané hodnoty sazba 21% | -525,00",
                      "Celková částka zboží dobropisu | -3025,00"}));
    EXPECT_FALSE(printed.text().contains("100002/01"));
    // A credit note has no proforma cell, though the invoice prints one beside the form of
    // payment.
    EXPECT_FALSE(printed.text().contains("Proforma"));
}

// The fax, the accounts office and the date are given values found nowhere else in the fixture, so
// each printed row shows which field it was read from.
TEST_F(TradePrint, TheConfirmationAsksTheCustomerToSignAndSendItBack) {
    Vlastnik& owner = data.ffVlastnik;
    owner.edit();
    owner.VLA_FAX = "541 222";
    owner.VLA_UNA = "Účetní s.r.o.";
    owner.post();
    note.edit();
    note.HLA_DAT = QDate(2024, 3, 16);
    note.post();
    addPricedLines(1);
    const Printed printed = printedConfirmation();
    printed.screenshot("credit-note-confirmation");
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_THAT(
        printed.lines(),
        IsSupersetOf({"Potvrzení přijetí dobropisu Brno", "Dobropis číslo | 0000000007", "Vystaven dne | 16.03.2024",
                      "Dobropis k faktuře | 0000000005", "Odběratel | Stavby Novák", "Vystavil | Bednění Morava s.r.o.",
                      "IČO 12345678", "Celková částka zboží k úhradě | -3025,00", "Fax | 541 222",
                      "Adresa | účtárna Účetní s.r.o.", "Datum převzetí dobropisu | ..............................",
                      "Razítko a podpis | .............................."}));
}

// The wrong numbers stay in the edit buffers, which the documents print from, and cancel() drops
// them at the end. The invoice lacks its payer and the credit note its branch, and each header
// serves two documents, so each message is shown twice, in the order of the calls.
TEST_F(TradePrint, AnUnknownCustomerOrBranchIsToldAndNothingIsDrawn) {
    invoice.edit();
    invoice.HLA_ODB = "0000009";
    note.edit();
    note.HLA_ODP = "009";
    EXPECT_TRUE(printedInvoice().document.isBlank());
    EXPECT_TRUE(printedDeliveryNote().document.isBlank());
    EXPECT_TRUE(printedCreditNote().document.isBlank());
    EXPECT_TRUE(printedConfirmation().document.isBlank());
    EXPECT_THAT(messages.shown, ElementsAre("Nelzeleny údaje o plátci", "Nelzeleny údaje o plátci",
                                            "Nelzeleny údaje o odběrateli", "Nelzeleny údaje o odběrateli"));
    invoice.cancel();
    note.cancel();
}

} // namespace

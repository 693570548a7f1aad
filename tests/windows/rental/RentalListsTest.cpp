/*
 * Runs the same tests over the list of contracts and the list of returns, taking the rights and
 * texts of each from the parameter. Documents are stored directly, some under a clock set back,
 * and the list is then worked by keys. Whether one opened is read off the window in front: if that
 * is still the list, it did not.
 */
#include "RentalCounter.h"

#include "platform/ui/Grid.h"

#include <QAction>
#include <QScopedValueRollback>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The two lists do the same, each with its own rights and texts.
struct ListKind {
    RentalDocument kind;
    DocumentRights rights;
    const char* supplement;
};

struct RentalLists : RentalCounter, testing::WithParamInterface<ListKind> {
    bool isContract() const { return GetParam().kind == RentalDocument::Contract; }
    void open() { isContract() ? openContracts() : openReturns(); }
    void expectList() { keys.expectWindow(isContract() ? contractList : returnList); }

    void add(const QString& number, int daysAgo = 0, const QString& priceList = "C") {
        // The clock is set back just for this function, so the document is made on the past day
        // and the test goes on in the present.
        const QScopedValueRollback backdating(clock.time, clock.time.addDays(-daysAgo));
        addRentalDocument(station,
                          {.kind = GetParam().kind, .number = number, .date = sys::today(), .priceList = priceList});
    }
};

INSTANTIATE_TEST_SUITE_P(
    , RentalLists,
    testing::Values(
        ListKind{RentalDocument::Contract, {Right::Contracts, Right::OlderContracts}, "Doplňkové údaje zápůjčky"},
        ListKind{RentalDocument::Return, {Right::Returns, Right::OlderReturns}, "Doplňkové údaje vratky zápůjčky"}),
    [](const auto& info) { return info.index == 0 ? "Contracts" : "Returns"; });

TEST_P(RentalLists, WithTheOlderRightAloneOnlyOlderDocumentsOpen) {
    add("0000000001", /*daysAgo=*/1);
    add("0000000002");
    denyRight(station, GetParam().rights.today);
    open();
    keys.press(Qt::Key_F2);
    keys.press(Qt::Key_F4);
    // One check serves both keys: had F2 or F4 opened a window, the list would not be in front.
    expectList();
    keys.press(Qt::Key_Up);
    keys.press(Qt::Key_F4);
    keys.expectWindow(isContract() ? contractWindow : returnWindow);
}

TEST_P(RentalLists, SearchSupplementAndPayments) {
    for (const char* number : {"0000001017", "0000001050", "0000001093"})
        add(number, /*daysAgo=*/1);
    denyRight(station, GetParam().rights.older);
    open();
    EXPECT_EQ(grid.selected("Doklad"), "0000001093");
    keys.press(Qt::Key_F5);
    // No number ends in 18, so the search stops at the next one up: of 17, 50 and 93, that is 50.
    keys.type("\n18\n");
    EXPECT_EQ(grid.selected("Doklad"), "0000001050");
    EXPECT_FALSE(keys.isEnabled("F4 Oprava"));

    keys.press(Qt::Key_F11);
    keys.expectWindow(GetParam().supplement);
    keys.screenshot("supplement");
    // The space turns the check box from Ano to Ne; the rows on either side must keep theirs.
    keys.type("Z-17\n \n\n");
    EXPECT_THAT(rowsOf(grid.grid().table(), {"HLA_DO3", "HLA_MAN"}), ElementsAre("|Ano", "Z-17|Ne", "|Ano"));

    keys.press(Qt::CTRL | Qt::Key_F12);
    keys.press(Qt::Key_F9);
    keys.expectWindow("Přehled úhrad");
    // Its one report is shown, and does nothing.
    const QList<QAction*> lines = keys.front().findChildren<QAction*>();
    const auto overview = std::ranges::find(lines, QString("Přehled plateb"), &QAction::text);
    ASSERT_NE(overview, lines.end());
    EXPECT_FALSE((*overview)->isEnabled());
}

TEST_P(RentalLists, ADocumentWithAnUnknownPriceListNeitherOpensNorPrints) {
    add("0000000001", 0, "X");
    open();
    keys.press(Qt::Key_F4);
    expectList();
    // The print setup does come up, as the helper expects its window; the refusal follows it.
    printFromTheDialog();
    expectList();
    EXPECT_THAT(printouts.jobs, IsEmpty());
}

} // namespace

#include "reports/stock/StockMovements.h"

#include "core/tables/RentalHeaders.h"
#include "platform/files/Files.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const Period march{{2024, 3, 1}, {2024, 3, 10}};

struct StockMovements : FirmOnBothEngines {
    StockMovements() {
        station.configuration.personalFolder = folder();
        addItem(database, {.card = "100001", .owned = 100});
        addItem(database, {.card = "200002", .owned = 100});
        addCustomer(database);
        addBranch(database);
        addCustomer(database, {.code = "0000003", .name = "Mostárna"});
    }

    /// Named as the clerk typed the branch's name on it.
    void add(const SampleRentalDocument& sample, const QString& name) {
        addRentalDocument(station, sample);
        rename(sample.kind, sample.number, name);
    }

    void rename(RentalDocument kind, const QString& number, const QString& name) {
        Pujcky contracts(database);
        ZapVratky returns(database);
        RentalHeader& header = kind == RentalDocument::Contract ? static_cast<RentalHeader&>(contracts) : returns;
        ASSERT_TRUE(header.find(header.DO1, number));
        header.edit();
        header.HLA_NAC = name;
        header.post();
    }

    Printouts printouts;
};

TEST_P(StockMovements, EachBranchInTheOrderOfItsFirstDocumentWithWholePiecesOfTheDocumentsIssuedInThePeriod) {
    using enum RentalDocument;
    // 2,5 counts as 2 and 3,5 as 4.
    add({.number = "0000000001", .date = {2024, 3, 2}, .lines = {{"100001", 2.5}, {"200002", 3.5}}}, "Novák Jih");
    add({.number = "0000000002", .date = {2024, 3, 5}, .branch = "002", .lines = {{"100001", 3}}}, "Novák Sever");
    add({.number = "0000000003", .date = {2024, 2, 20}, .lines = {{"100001", 10}}}, "Novák únor");
    add({.number = "0000000004", .date = {2024, 3, 6}, .priceList = "X", .lines = {{"100001", 5}}}, "Bez ceníku");
    add({.number = "0000000005", .date = {2024, 2, 1}, .customer = "0000003", .lines = {{"200002", 2}}}, "Most");
    // A return of the number of the first contract.
    add({.kind = Return, .number = "0000000001", .date = {2024, 3, 8}, .branch = "002", .lines = {{"100001", 1}}},
        "Novák Sever vrací");
    add({.kind = Return, .number = "0000000002", .date = {2024, 3, 9}, .customer = "0000003", .lines = {{"200002", 2}}},
        "Most vrací");
    add({.kind = Return, .number = "0000000003", .date = {2024, 3, 11}, .lines = {{"100001", 1}}}, "Po období");

    SesPohybuSkl(station, march, true);
    const Printed printed = printouts.take();
    printed.screenshot("stock-movements");
    EXPECT_TRUE(printed.destination.preview);
    EXPECT_THAT(printed.lines(),
                ElementsAre("Výpis pohybů na skladě za období 01.03.2024 do data 10.03.2024",
                            "Kód. | Název odběratele | Vráceno mj. | Půjčeno mj.", "0000002/001 | Novák Jih | 0 | 6",
                            "0000002/002 | Novák Sever | 1 | 3", "0000003/001 | Most vrací | 2 | 0"));
    EXPECT_TRUE(files::readText(folder() + "/VypisPohybuSkladu.txt")
                    .startsWith(R"("Kód.odběr.","Pob.","Název odběratele","Výdeje","Příjmy","SES_CEN",)"
                                "\r\n"
                                R"("0000002","001","Novák Jih","6","0",,)"));
    EXPECT_EQ(spreadsheetRows(folder() + "/VypisPohybuSkladu.xls").size(), 4);
}

TEST_P(StockMovements, AnEmptyPeriodShowsTheCaptions) {
    SesPohybuSkl(station, march, false);
    EXPECT_EQ(printouts.take().lines().back(), "Kód. | Název odběratele | Vráceno mj. | Půjčeno mj.");
    EXPECT_FALSE(QFile::exists(folder() + "/VypisPohybuSkladu.xls"));
}

ON_BOTH_ENGINES(StockMovements);

} // namespace

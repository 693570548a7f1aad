#include "exchange/StockState.h"

#include "core/tables/Firm.h"
#include "core/tables/Stock.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"

namespace {

struct StockState : FirmTest {};

TEST_F(StockState, ListsTheVariantsInStockOfTheRentalStoreOrOfTheShop) {
    data.ffVlastnik.edit();
    data.ffVlastnik.VLA_JED = "0007";
    data.ffVlastnik.post();
    addItem(database, {.card = "100001", .name = "Rám 2.5", .owned = 12, .stockPrice = 1234.5, .salePrice = 99.999});
    addVariant(database, {.card = "100001", .variant = "A01", .stockPrice = 7, .owned = 5, .shopStock = 2.5});
    addVariant(database, {.card = "100001", .variant = "02", .stockPrice = 7});
    addItem(database, {.card = "100002", .name = "Zlom", .owned = 0, .shopStock = 3});
    {
        // A variant whose card is gone is no stock to carry over.
        Sklad orphan(database);
        orphan.append();
        orphan.SKL_KAV = "100009";
        orphan.SKL_IND = "01";
        orphan.SKL_STP = 4;
        orphan.SKL_STA = 4;
        orphan.post();
    }
    station.warehouse = "0001";

    const QString header = R"(  <HLAVICKA DOKLAD="0000000000" STOCK_SOURCE="0007" STOCK_DESTINATION="0007" UCEL="001" )"
                           R"(POCET_POLOZEK="5">)";
    auto document = [&](const QStringList& items) {
        QStringList lines{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                          R"(<DOKLAD TYP="Vyd"  VERZE="1.00" >)", header, "  </HLAVICKA>", "  <POLOZKY>"};
        for (const QString& item : items)
            lines << "    <POLOZKA " + item + ">"
                  << "    </POLOZKA>";
        lines << "  </POLOZKY>"
              << "</DOKLAD>";
        return text::toWindows1250(lines.join("\r\n"));
    };
    EXPECT_EQ(
        stockStateDocument(station, StockOf::RentalStore, {}),
        document({
            R"(KARTA="100001" VARIANTA="01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="1234,50" PC1="100,00" DPH="21" KUSY="12,000")",
            R"(KARTA="100001" VARIANTA="A01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="7,00" PC1="100,00" DPH="21" KUSY="5,000")",
        }));
    EXPECT_EQ(station.warehouse, "0007");
    EXPECT_EQ(
        stockStateDocument(station, StockOf::Shop, {}),
        document({
            R"(KARTA="100001" VARIANTA="A01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="7,00" PC1="100,00" DPH="21" KUSY="2,500")",
            R"(KARTA="100002" VARIANTA="01" NAZEV="Zlom" NC1="600,00" PC1="1000,00" DPH="21" KUSY="3,000")",
        }));
}

TEST_F(StockState, NamesNoWarehouseWhenTheFirmHasNoOwnerRow) {
    Vlastnik owner(database);
    while (owner.first())
        owner.remove();
    station.warehouse = "0001";

    EXPECT_EQ(stockStateDocument(station, StockOf::RentalStore, {}),
              text::toWindows1250(QStringList{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                                              R"(<DOKLAD TYP="Vyd"  VERZE="1.00" >)",
                                              R"(  <HLAVICKA DOKLAD="0000000000" STOCK_SOURCE="" STOCK_DESTINATION="" )"
                                              R"(UCEL="001" POCET_POLOZEK="0">)",
                                              "  </HLAVICKA>", "  <POLOZKY>", "  </POLOZKY>", "</DOKLAD>"}
                                      .join("\r\n")));
    EXPECT_EQ(station.warehouse, "");
}

} // namespace

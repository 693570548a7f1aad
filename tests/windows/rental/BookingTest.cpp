#include "RentalCounter.h"

#include "core/tables/Bookings.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Booking : RentalCounter {
    static inline const QString reservationList = "Přehled rezervací v Brelinda";
    static inline const QString reservationWindow = "Doklad o rezervaci v Brelinda";
    static inline const QString protocolList = "Přehled škodních protokolů";
    static inline const QString protocolWindow = "Protokol o poškození zapůjčeného materiálu";

    void openReservations() { keys.press(Qt::SHIFT | Qt::Key_F8); }
    void openProtocols() { keys.press(Qt::SHIFT | Qt::Key_F9); }

    void reserve(const QString& card, const QString& count) {
        keys.press(Qt::Key_F2);
        keys.type(card + '\n' + count + "\n\n");
    }

    QStringList reserved() { return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_PBL"}); }
    QStringList lines() { return rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_KAV", "BLO_KUS", "BLO_TYP"}); }
};

TEST_F(Booking, ReservationIsMadeCorrectedAndReopenedByKeys) {
    openReservations();
    keys.expectWindow(reservationList);
    keys.press(Qt::Key_F2);
    keys.expectWindow(reservationWindow);
    keys.type(customer + "\n\n");
    keys.screenshot("reservation-new");
    reserve(frame, "4");
    reserve(prop, "2");
    EXPECT_THAT(grid.column("Kusy"), ElementsAre("4,00", "2,00"));
    keys.screenshot("reservation");
    keys.press(Qt::Key_Home);
    keys.press(Qt::Key_F4);
    EXPECT_EQ(keys.field("Blokace") + '|' + keys.field("Volně na skladě"), "0|6");
    keys.type("3\n\n");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(reservationList);
    keys.screenshot("reservations");
    EXPECT_THAT(reserved(), ElementsAre("100001|3", "100002|2"));
    EXPECT_THAT(lines(), ElementsAre("0003000001|100001|3|0", "0003000001|100002|2|0"));
}

TEST_F(Booking, ProtocolTakesNoMoreThanItsReturnBroughtBack) {
    addRentalDocument(station, {.lines = {{frame, 5}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .lines = {{frame, 3}}});
    Opravny shops(database);
    shops.append();
    shops.OPR_KOD = "001";
    shops.OPR_NAC = "Svařovna";
    shops.post();

    openProtocols();
    keys.expectWindow(protocolList);
    keys.press(Qt::Key_F2);
    keys.expectWindow(protocolWindow);
    keys.type(customer + "\n\n0000000001\n");
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n4\n");
    keys.expectMessage("Počet kusů 4 karty 100001 je větší nez na vratce 0000000001 kde je 3");
    keys.type("2\n001\nohnutý\t\n");
    keys.expectWindow(protocolWindow);
    EXPECT_THAT(grid.column("Blok."), ElementsAre("2,00"));
    keys.screenshot("protocol");
    keys.press(Qt::Key_Space);
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_KUS", "BLO_REK", "BLO_OPR", "BLO_POP", "BLO_SEL", "BLO_TYP"}),
                ElementsAre("2|2|001|ohnutý|Ano|1"));
    keys.press(Qt::Key_F8);
    keys.expectWindow("Nastavení tisku dokladu");
    keys.press(Qt::Key_Escape);
    keys.expectWindow(protocolWindow);
    keys.press(Qt::Key_Escape);
    keys.expectWindow(protocolList);
    keys.press(Qt::Key_F9);
    keys.screenshot("protocols");
    EXPECT_THAT(rowsOf(PujcVadyHlav(database), {"HLA_DO2", "HLA_STA"}), ElementsAre("0000000001| "));
    EXPECT_THAT(reserved(), ElementsAre("100001|2", "100002|"));
}

} // namespace

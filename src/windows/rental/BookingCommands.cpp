/*
 * Carries out the commands of the two booking lists on the current row of the header cursors in
 * `DataPujc`. The transfers first ask for details in a dialog whose `choose()` gives no value when
 * it is cancelled, and then hand the header to the routines of the same name that also take
 * `*Data`. Marking a protocol is the one command that writes the header here.
 */
#include "windows/rental/BookingCommands.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Editor.h"
#include "rental/Bookings.h"
#include "rental/Transfers.h"
#include "windows/rental/RepairShopField.h"

namespace {

/// "Převod blokace na zápůjčku": what the new contract takes besides the reservation's customer.
class TPrevodBlokace : public ui::Editor {
public:
    // The fields are created by the member initialisers below, before this body runs, so they can
    // already be filled and focused.
    explicit TPrevodBlokace(QWidget* list) : Editor(list, "Převod blokace na zápůjčku", {.confirm = "Převod"}) {
        issued_.setDate(sys::today());
        focus(issued_);
    }

    std::optional<ReservationTransfer> choose() {
        if (!run()) return std::nullopt;
        return ReservationTransfer{
            .issued = issued_.date(), .order = order_.text(), .vehicle = vehicle_.text(), .driver = driver_.text()};
    }

private:
    ui::Edit& issued_ = form().edit("Skutečně vydáno ( počátek zápůjčky )", ui::Kind::Date).calendar(ui::calendarTitle);
    // This text and the two below are meant for the new contract, so their lengths come from the
    // contract header's own fields.
    ui::Edit& order_ = form().edit("Číslo objednávky", ui::Kind::Text, DataPujc->ffPujcky.HLA_DO2.size());
    ui::Edit& vehicle_ = form().edit("SPZ vozidla", ui::Kind::Text, DataPujc->ffPujcky.HLA_SPZ.size());
    ui::Edit& driver_ = form().edit("Jméno řidiče", ui::Kind::Text, DataPujc->ffPujcky.HLA_DRV.size());
};

/// "Převod na opravnu": the repair shop to which the damaged pieces go.
class TPrevodOpravna : public ui::Editor {
public:
    static constexpr ui::Offset repairShopPickerOffset{170, 50};

    // The comma expression places the note before the field and binds `code_` to the field alone.
    explicit TPrevodOpravna(QWidget* list)
        : Editor(list, "Převod na opravnu", {.confirm = "Převod"}),
          code_((form().note("Převést položky škodního protokolu na opravnu"),
                 form().edit({}, ui::Kind::Text, DataPujc->ffOpravny.OPR_KOD.size()))) {
        repairShopField(code_, repairShopPickerOffset, AnyCode);
    }

    std::optional<QString> choose() {
        if (!run()) return std::nullopt;
        return code_.text().trimmed();
    }

private:
    ui::Edit& code_;
};

} // namespace

void transferReservation(QWidget* list) {
    const auto details = TPrevodBlokace(list).choose();
    // A cancelled dialog leaves the reservation as it is.
    if (!details) return;
    (void)transferReservation(*Data, DataPujc->ffPujcBloHlav, *details);
}

void cancelReservation(QWidget*) {
    if (sys::ask("Skutečně stornovat rezervaci ?")) DoStornoBlokace(DataPujc->ffPujcBloHlav);
}

void showReservationValue(QWidget*) {
    // The value is worked out from the reservation's number alone; nothing in the header changes.
    const double value = reservationValue(Data->database, DataPujc->ffPujcBloHlav.HLA_DO1);
    sys::showMessage("Celková cena blokovaného materiálu je " + text::fixed(value, 2, 12));
}

void markProtocol(QWidget*) {
    PujcVadyHlav& protocol = DataPujc->ffPujcVadyHlav;
    protocol.edit();
    // Only a single space turns into "A", and every other value goes back to a space, so two
    // presses restore an unmarked protocol: " ", "A", " ". `protocolColours` paints the row by the
    // same "A".
    protocol.HLA_STA = protocol.HLA_STA.get() == " " ? "A" : " ";
    protocol.post();
}

void transferToRepairShop(QWidget* list) {
    if (const auto shop = TPrevodOpravna(list).choose())
        (void)transferToRepairShop(*Data, DataPujc->ffPujcVadyHlav, *shop);
    else
        sys::showMessage(nothingToTransfer);
}

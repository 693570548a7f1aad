/*
 * Shows the rental stock of one customer's branch and turns marked pieces into a return. F4 writes
 * a count and a note into the current row, and F9 asks for the details of the arrival before
 * returnMarkedPieces works on the branch. The list has its own cursor, limited to that customer
 * and branch; printouts and the transfer are given the two codes instead, and the cursor goes back
 * to the first row after them.
 */
#include "windows/rental/StateOfBranch.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Editor.h"
#include "rental/RentalLines.h"
#include "rental/RentalState.h"
#include "reports/DataSestavy.h"
#include "reports/rental/StateListings.h"
#include "windows/rental/MovementViews.h"

namespace {

constexpr int countDigits = 6;
constexpr int figureColumns = 10;

struct TPredbVraPolEdit : ui::Editor {
    static constexpr ui::Offset offset{150, 80};

    TPredbVraPolEdit(QWidget* list, SkladPujc& state) : Editor(list, "Předběžná vratka ") {
        placeAt(offset);
        form().display("Karta skladu", state.SKL_KAV);
        form().display({}, state.SKL_NAC).plain().bold();
        form().display("Stav zápůjčky", state.SKL_STA).columns(figureColumns);
        ui::Edit& count = form().edit("Počet kusů do vratky", state.SKL_KUS).limit(countDigits).columns(figureColumns);
        // The check receives the text by reference and may rewrite it: a blank entry becomes "0"
        // before it is tested. A count that markFitsRent refuses brings up the message, and the
        // false result rejects the entry.
        count.check([&state](QString& typed) {
            if (text::isBlank(typed)) typed = "0";
            if (markFitsRent(state, double(text::toInteger(typed)))) return true;
            sys::showMessage(moreThanLent);
            return false;
        });
        form().edit("Poznámka", state.SKL_SNA);
    }
};

class TPrevodDoVratky : public ui::Editor {
public:
    static constexpr ui::Offset offset{150, 80};

    // The ZapVratky table only lends its field sizes here. The fields are not bound to it, so
    // nothing typed reaches a document until the caller uses arrival().
    explicit TPrevodDoVratky(QWidget* list, const ZapVratky& sizes = DataPujc->ffZapVratky)
        : Editor(list, "Převod do vratky"),
          order_(form().edit("Číslo objednávky", ui::Kind::Text, sizes.HLA_DO2.size())),
          date_(form().date("Skutečně vráceno", sys::today())),
          vehicle_(form().edit("SPZ vozidla", ui::Kind::Text, sizes.HLA_SPZ.size())),
          driver_(form().edit("Jméno řidiče", ui::Kind::Text, sizes.HLA_DRV.size())) {
        placeAt(offset);
    }

    // The values are matched by position, with the date first, although the form asks for the
    // order number first.
    Arrival arrival() const { return {date_.date(), order_.text(), vehicle_.text(), driver_.text()}; }

private:
    // Members are initialised in the order of these declarations, which is therefore also the
    // order in which the fields are added to the form.
    ui::Edit& order_;
    ui::Edit& date_;
    ui::Edit& vehicle_;
    ui::Edit& driver_;
};

} // namespace

TPrehledStavuZap::TPrehledStavuZap(QWidget* list, const QString& customer, const QString& branch)
    : ListWindow(list, "Přehled zápůjčky - aktuální stav"), customer_(customer), branch_(branch),
      state_(Data->database) {
    // The range keeps the list to this customer and branch, so the row commands below can act on
    // the current row without checking whose it is.
    state_.setRange(state_.KAV, customer, branch);
    columns({state_.SKL_KAV, ui::wide(state_.SKL_NAC), state_.SKL_STA, state_.SKL_KUS, state_.SKL_POC, state_.SKL_SNA});
    navigator();
    // F10, F4 and F12 need a current row and are row commands. F8, F11 and F9 use only the
    // customer and branch codes, so they are plain commands.
    rowCommand("F10 Karta", Qt::Key_F10, [this] { showMovementCard(this, state_); });
    command("F8 Tisk přehledu", Qt::Key_F8,
            [this] { preview(rentalStateListing(Data->database, customer_, branch_)); });
    command("F11 Tisk podkladů k příjmu", Qt::Key_F11,
            [this] { preview(returnCheckSheet(Data->database, customer_, branch_)); });
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { TPredbVraPolEdit(this, state_).runOn(state_); });
    command("F9 Převod do dokladu vratky", Qt::Key_F9, [this] { transferMarks(); });
    rowCommand(Qt::Key_F12, [this] { rebuildCard(); });
    placeAt(offset);
}

void TPrehledStavuZap::preview(const Printout& printout) {
    TDataSestavy(*Data).preview(printout);
    state_.first();
}

void TPrehledStavuZap::transferMarks() {
    TPrevodDoVratky dialog(this);
    // Cancelling leaves the marks in the table as they were entered.
    if (!dialog.run()) return;
    returnMarkedPieces(*Data, customer_, branch_, dialog.arrival());
    state_.first();
}

void TPrehledStavuZap::rebuildCard() {
    // The card is taken from the current row, and unlike the two methods above this one does not
    // send the cursor back to the first row.
    RekonstrukceKartyZap(Data->database, customer_, branch_, state_.SKL_KAV);
    sys::showMessage("Rekonstrukce karty " + state_.SKL_KAV.get() + " provedena");
}

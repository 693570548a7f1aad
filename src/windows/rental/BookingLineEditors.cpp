/*
 * Gives reservations and damage protocols their line dialogs, both built on `FreePiecesEditor` and
 * bound to the same four fields of `DataPujc->ffPujcBlokPol`. The reservation dialog adds little
 * more than its count. The damage dialog also loads the protocol's return and holds the card, the
 * count and at last the whole line against it. `showFigures` records the free pieces in
 * `freeNow_`, so it has to run before the count is checked.
 */
#include "windows/rental/BookingLineEditors.h"

#include "catalogue/Availability.h"
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Memo.h"
#include "windows/catalogue/items/ItemLookups.h"
#include "windows/rental/RepairShopField.h"

namespace {

constexpr int repairShopDigits = 6;
constexpr int descriptionColumns = 40;
constexpr int descriptionRows = 4;

} // namespace

TBloPolEdit::TBloPolEdit(QWidget* owner, const BookingHeader& reservation, const DocumentLineRoutine& lines)
    : FreePiecesEditor(owner,
                       {.card = DataPujc->ffPujcBlokPol.BLO_KAV,
                        .name = DataPujc->ffPujcBlokPol.BLO_NAC,
                        .dayRent = DataPujc->ffPujcBlokPol.BLO_PC1,
                        .count = DataPujc->ffPujcBlokPol.BLO_KUS},
                       reservation.HLA_CEN, lines) {
    countField("Počet blokovaných kusů");
}

/// A corrected line is shown as if its pieces were not reserved yet.
void TBloPolEdit::showFigures(const Sortiment& item) {
    showBooked(item);
}

// The memo is created with the dialog as its Qt parent, which deletes it; `description_` only
// refers to it.
TVadyPolEdit::TVadyPolEdit(QWidget* owner, const PujcVadyHlav& protocol, const DocumentLineRoutine& lines)
    : FreePiecesEditor(owner,
                       {.card = DataPujc->ffPujcBlokPol.BLO_KAV,
                        .name = DataPujc->ffPujcBlokPol.BLO_NAC,
                        .dayRent = DataPujc->ffPujcBlokPol.BLO_PC1,
                        .count = DataPujc->ffPujcBlokPol.BLO_KUS},
                       protocol.HLA_CEN, lines),
      return_(Data->database, protocol.HLA_DO2), count_(countField("Počet blokovaných kusů")),
      repairShop_(repairShopField(form().edit("Způsob opravy", DataPujc->ffPujcBlokPol.BLO_OPR).limit(repairShopDigits),
                                  repairShopPickerOffset)),
      description_(*new ui::Memo(this, descriptionColumns, descriptionRows)) {
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    form().add("Popis poškození", &description_);
    // The text is filled in before the signal is connected, so that opening the dialog does not
    // write to the row. From then on each change is copied to `BLO_POP`.
    description_.setPlainText(line.BLO_POP);
    connect(&description_, &ui::Memo::textChanged, this, [this, &line] { line.BLO_POP = description_.toPlainText(); });
    cardField().check([this, &line](QString& text) {
        if (!SorValid(this, text)) return false;
        // The typed text gives way to the code of the card found, and the return is then searched
        // for that code.
        text = Data->ffSortiment.SOR_KAV;
        takeItem();
        return checkCard(text);
    });
    // The button takes the card at the price of list C; leaving the field then prices it by the header.
    cardField().onLookup([this, &line] {
        if (!SorValid(this, cardField().text())) return;
        const Sortiment& item = Data->ffSortiment;
        line.BLO_KAV = item.SOR_KAV;
        line.BLO_PC1 = item.SOR_PC3;
        line.BLO_NAC = item.SOR_NAC;
        cardField().set(item.SOR_KAV);
    });
    count_.checkAlways([this](const QString& typed) { return checkCount(typed); });
    tabOrder({&cardField(), &count_, &repairShop_, &description_});
}

bool TVadyPolEdit::checkCard(const QString& card) const {
    // No count is known yet at this point, so 0 is passed and only the card is tested.
    if (!return_.allows(card, 0, ReturnTest::Card)) return false;
    const std::optional<double> returned = return_.returned(card);
    returnedFigure_.setText(returned ? text::general(*returned) : "?");
    return true;
}

bool TVadyPolEdit::checkCount(const QString& typed) {
    const auto count = text::parseNumber(typed);
    if (!count || *count < 0) return false;
    // Only the change against `previous()` is taken from the free pieces: with 10 free, 4 before
    // and 6 typed, 10 - (6 - 4) = 8 remain.
    if (!countLeavesStock(freeNow_ - (*count - previous()), freeNow_, "Na skladě je volných pouze ")) return false;
    return return_.allows(DataPujc->ffPujcBlokPol.BLO_KAV, *count, ReturnTest::Count, typed);
}

bool TVadyPolEdit::confirm() {
    // The count comes from the row this time, and card and count are tested together, because the
    // card may have changed after the count was checked.
    const double count = DataPujc->ffPujcBlokPol.BLO_KUS;
    const bool allowed = return_.allows(DataPujc->ffPujcBlokPol.BLO_KAV, count, ReturnTest::Line);
    // The stock is not tested once the return has refused the line, and either refusal leads back
    // to the count.
    if (allowed && countLeavesStock(freeNow_ - (count - previous()), freeNow_)) return true;
    focus(count_);
    return false;
}

void TVadyPolEdit::showFigures(const Sortiment& item) {
    freeNow_ = available(item);
    showBooked(item);
    // For a new line `checkCard` fills in the returned figure; a correction shows it from here.
    if (!isCorrection()) return;
    // A card found in the return shows its figure, and a protocol without a return shows "?". The
    // message appears only when the return was loaded and lacks the card; a return that is named
    // but not loaded passes silently.
    if (const std::optional<double> returned = return_.returned(item.SOR_KAV))
        returnedFigure_.setText(text::general(*returned));
    else if (!return_.isNamed())
        returnedFigure_.setText("?");
    else if (return_.isLoaded())
        sys::showMessage("Karta " + item.SOR_KAV.get() + " nebyla nalezena ve vratce " + return_.number());
}

/*
 * Lets the user pick a bulk card and a number of its sets, and turns them into lines of a
 * reservation. The form has a card cursor of its own and lends it to the pick list, so a choice
 * made there leaves the cursor on the chosen card, from which the code, the name and the figures
 * are then read. Nothing is booked while the form is open; the card and the count go to
 * BookingLines only after it has been confirmed.
 */
#include "windows/rental/BulkCardEntry.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "rental/BookingLines.h"
#include "rental/Bookings.h"
#include "rental/BulkCards.h"
#include "windows/rental/BulkCards.h"

#include <QPushButton>

namespace {

constexpr int figureColumns = 12;

} // namespace

TPrehledSortimentuHro::TPrehledSortimentuHro(QWidget* owner, HroKar& cards)
    : ListWindow(owner, "Přehled sortimentu -hromadné karty") {
    placeAt(offset);
    columns({cards.HKA_HKA, ui::wide(cards.HKA_NAC), cards.HKA_UID});
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this, &cards] { THroSorHle(this, cards).run(); });
    statusBar();
    setChoosing(true);
}

TBloHroKarEditForm::TBloHroKarEditForm(QWidget* owner, const BookingHeader& reservation)
    : Editor(owner, "Položka editace"), reservation_(reservation), cards_(Data->database),
      card_(form().edit("Hromadná karta", ui::Kind::Text, cards_.HKA_HKA.size())),
      name_(form().display({}, cards_.HKA_NAC.size())), freeSets_(form().display("Volné na skladě", figureColumns)),
      setPrice_(form().display("Cena denního pronájmu", figureColumns)),
      sets_(form().edit("Počet blokovaných kusů", ui::Kind::Integer)),
      info_(form().windowButton("?", [this] { showInfo(); })) {
    placeAt(offset);
    name_.plain().bold();
    freeSets_.alignRight();
    setPrice_.alignRight();
    card_.check([this](QString& code) { return takeCard(code, false); }).onLookup([this] {
        // Works on a copy that is written back only after a choice, so leaving the list without
        // one keeps the typed text.
        QString code = card_.text();
        if (takeCard(code, true)) card_.set(code);
    });
    info_.setEnabled(false);
    focus(card_);
}

QString TBloHroKarEditForm::bulkCard() const {
    return card_.text().trimmed();
}

int TBloHroKarEditForm::sets() const {
    return int(sets_.integer());
}

// Serves both ways of entering a card. The check of a typed code passes false: a known code is
// taken at once, and only an empty or unknown one opens the list. The lookup passes true and opens
// the list even for a known code, which then stands as the current row.
bool TBloHroKarEditForm::takeCard(QString& code, bool alwaysPicks) {
    code = code.trimmed();
    const bool found = !code.isEmpty() && cards_.find(cards_.HKA, code);
    if (alwaysPicks || !found) {
        // Without a match the cursor has no useful place, so the list starts from the first card.
        if (!found) cards_.first();
        if (!TPrehledSortimentuHro(this, cards_).choose()) {
            if (!alwaysPicks) info_.setEnabled(true);
            return false;
        }
        code = cards_.HKA_HKA;
    }
    showCard();
    if (!alwaysPicks) info_.setEnabled(true);
    return true;
}

/// The price of a set is that of the reservation's price list, whatever the lines later take.
void TBloHroKarEditForm::showCard() {
    name_.setText(cards_.HKA_NAC);
    freeSets_.setText(QString::number(GetMinHro(Data->database, cards_.HKA_HKA)));
    setPrice_.setText(text::fixed(setDayPrice(Data->database, cards_.HKA_HKA, reservation_.HLA_CEN), 2, 12));
}

void TBloHroKarEditForm::showInfo() {
    TInfoHroKar(this, bulkCard()).run();
}

void enterBulkCard(QWidget* window, BookingHeader& reservation) {
    TBloHroKarEditForm dialog(window, reservation);
    if (!dialog.run()) return;
    (void)BookingLines(*Data, reservation, BookingLineKind::reservation)
        .addSets(DataPujc->ffPujcBlokPol, dialog.bulkCard(), dialog.sets());
}

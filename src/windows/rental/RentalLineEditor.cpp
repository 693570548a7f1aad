/*
 * Runs the entry of one rental line, from the choice of a card to a count that the stock allows.
 * takeFigures() sets the available pieces whenever the card becomes known, and both the field's
 * check and confirm() judge the count against them. A derived dialog must call countField() while
 * it is being built, because corrections and confirm() use that field without testing for null.
 */
#include "windows/rental/RentalLineEditor.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "windows/catalogue/items/ItemLookups.h"

namespace {

constexpr int countDigits = 6;
constexpr int figureColumns = 10;

} // namespace

// The count is remembered before the user can change it, since the bound field overwrites the
// line's own value.
RentalLineEditor::RentalLineEditor(QWidget* owner, const Line& line, const QString& priceList,
                                   const DocumentLineRoutine& lines)
    : Editor(owner, "Položka editace"), line_(line), priceList_(priceList), lines_(lines), previous_(line.count),
      card_(itemField(form().edit("Karta skladu", line.card), [this] { takeItem(); })) {
    form().display({}, line.name).plain().bold().columns(Data->ffSortiment.SOR_NAC.size());
    form().display("Cena pronájmu za den ", line.dayRent).columns(figureColumns);
}

RentalLineEditor::RentalLineEditor(QWidget* owner, const QString& priceList, const DocumentLineRoutine& lines)
    : RentalLineEditor(owner,
                       {.card = Data->DokladObsah.DOK_KAV,
                        .name = Data->DokladObsah.DOK_NAZ,
                        .dayRent = Data->DokladObsah.DOK_PC1,
                        .count = Data->DokladObsah.DOK_KUS},
                       priceList, lines) {}

double RentalLineEditor::available(const Sortiment& item) const {
    return lines_.available(item);
}

ui::Edit& RentalLineEditor::countField(const QString& label) {
    count_ = &form().edit(label, line_.count).limit(countDigits).columns(figureColumns);
    // Refuses text that is not a whole number, and negative counts. With a previous count of 3 and
    // 2 pieces available, 5 passes and 6 does not; 3 or fewer pass even when nothing is available.
    return count_->check([this](const QString& typed) {
        const auto count = text::parseInteger(typed);
        return count && *count >= 0 && allowsCount(double(*count));
    });
}

ui::Display& RentalLineEditor::figure(const QString& label) {
    return form().display(label, figureColumns).alignRight();
}

bool RentalLineEditor::enterNew() {
    placeAt(newLineOffset);
    return run();
}

bool RentalLineEditor::enterCorrection() {
    // A cursor of its own finds the card, so `Data->ffSortiment` keeps its place.
    Sortiment item(Data->database);
    if (!item.find(item.KAV, line_.card)) return false;
    card_.setEnabled(false);
    takeFigures(item);
    focus(*count_);
    placeAt(correctionOffset);
    return run();
}

void RentalLineEditor::takeItem() {
    const Sortiment& item = Data->ffSortiment;
    line_.name = item.SOR_NAC;
    // If the price list is not recognised, the rent already in the line stays.
    if (priceListIndex(priceList_)) line_.dayRent = priceOf(item, priceList_);
    takeFigures(item);
}

void RentalLineEditor::takeFigures(const Sortiment& item) {
    available_ = available(item);
    showFigures(item);
}

bool RentalLineEditor::confirm() {
    // Checked again because another card may have been taken after the count was typed, which
    // changes the available pieces.
    if (allowsCount(line_.count)) return true;
    focus(*count_);
    return false;
}

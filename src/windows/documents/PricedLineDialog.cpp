/*
 * Builds the form of one priced line and keeps its figures in step with `line_`. Taking a card or
 * a variant, leaving the percent and pressing its spin buttons each go to `line_` first, and its
 * answer is then shown. The inputs other than the percent are bound to the row of `line_`, while
 * the percent is plain text that has to be handed over. enterNew() and enterCorrection() are the
 * two ways in.
 */
#include "windows/documents/PricedLineDialog.h"

#include "core/DataModules.h"
#include "core/Vat.h"
#include "core/tables/DocumentLines.h"
#include "platform/text/Numbers.h"
#include "platform/ui/SpinButtons.h"
#include "windows/catalogue/items/ItemLookups.h"

#include <QLabel>

namespace {

constexpr int figureColumns = 10;
constexpr int countDigits = 6;
constexpr int rateDigits = 5;
constexpr auto notInStock = "Neskl.pol.";

} // namespace

PricedLineDialog::PricedLineDialog(QWidget* owner, const CustomerHeader& header, const PricedLine::Rules& rules,
                                   const PricedLineShape& shape)
    : Editor(owner, shape.title), line_(*Data, header, Data->DokladObsah, rules) {
    DocumentLines& row = line_.row();
    card_ = &itemField(form().edit(shape.cardLabel, row.DOK_KAV), [this] { takeItem(Data->ffSortiment); });
    if (shape.hasVariant)
        variant_ =
            &::variantField(form().beside().edit({}, row.DOK_IND), *card_, [this] { takeVariant(Data->ffSklad); });
    form().display({}, row.DOK_NAZ).plain().bold().columns(row.DOK_NAZ.size());
    stock_ = &form().display("Zásoba na skladě", figureColumns).alignRight();
    secondPrice_ = &form().display(shape.secondPriceLabel, figureColumns).alignRight();
    if (!shape.heldLabel.isEmpty()) held_ = &form().display(shape.heldLabel, figureColumns).alignRight();
    if (shape.countFirst) addCount(shape);
    addPercent(shape);
    price_ = &form().edit(shape.priceLabel, row.DOK_PC1).columns(figureColumns);
    if (!shape.countFirst) addCount(shape);
    vat_ = &form().edit("Sazba DPH", row.DOK_DAN).columns(figureColumns).limit(rateDigits);
    vat_->check([this](const QString& typed) { return KontrolaSazbyDPH(line_.station().configuration, typed); });

    // Where the shape names no right, HasRight() is not asked and the field stays enabled.
    if (shape.priceRight) price_->setEnabled(HasRight(*Data, *shape.priceRight));
    if (shape.percentRight) {
        const bool allowed = HasRight(*Data, *shape.percentRight);
        percent_->setEnabled(allowed);
        percentSpin_->setEnabled(allowed);
    }
    // The order is set by hand to follow countFirst: card, variant, count, percent, price, VAT, or
    // else with the count after the price. The spin buttons are not in it.
    std::vector<QWidget*> order{card_};
    if (variant_) order.push_back(variant_);
    for (QWidget* field : shape.countFirst ? std::vector<QWidget*>{count_, percent_, price_}
                                           : std::vector<QWidget*>{percent_, price_, count_})
        order.push_back(field);
    order.push_back(vat_);
    tabOrder(std::move(order));
}

void PricedLineDialog::addPercent(const PricedLineShape& shape) {
    percent_ = &form().edit(shape.percentLabel).columns(figureColumns);
    percent_->setAlignment(Qt::AlignRight);
    showPercent(line_.percent());
    percent_->onTabExit([this](bool) { percentLeft(); });
    percentSpin_ = new ui::SpinButtons(this);
    percentSpin_->onUp([this] { stepPercent(true); }).onDown([this] { stepPercent(false); });
    form().beside().add({}, percentSpin_);
}

void PricedLineDialog::addCount(const PricedLineShape& shape) {
    count_ = &form().edit(shape.countLabel, line_.row().DOK_KUS).columns(figureColumns).limit(countDigits);
    // towardsCancel() comes first, so checkCount() neither refuses nor rewrites the quantity of a
    // new line that is being abandoned.
    count_->checkAlways([this](QString& typed) { return towardsCancel() || checkCount(typed); });
    countSpin_ = new ui::SpinButtons(this);
    countSpin_->onUp([this] { stepCount(true); }).onDown([this] { stepCount(false); });
    form().beside().add({}, countSpin_);
}

bool PricedLineDialog::towardsCancel() const {
    return line_.isNew() && destination() == &cancellingButton();
}

bool PricedLineDialog::enterNew() {
    placeAt(offset);
    return run();
}

bool PricedLineDialog::enterCorrection() {
    DocumentLines& row = line_.row();
    Sortiment item(Data->database);
    Sklad variant(Data->database);
    // Both records are needed by showCorrection() below; the test comes before anything in the
    // dialog is changed.
    if (!item.find(item.KAV, row.DOK_KAV) || !variant.find(variant.KAV, row.DOK_KAV, row.DOK_IND)) return false;
    // Hands over the quantity as it stands before the user can type another.
    line_.correcting(row.DOK_KUS);
    for (QWidget* fixed : std::initializer_list<QWidget*>{card_, variant_, price_, vat_, percent_, percentSpin_})
        if (fixed) fixed->setEnabled(false);
    // Called after the fields are disabled, so an override can enable one again, and before the
    // focus is chosen, so it can also disable the quantity.
    showCorrection(item, variant);
    focus(count_->isEnabled() ? *count_ : *price_);
    placeAt(offset);
    return run();
}

void PricedLineDialog::showStock(std::optional<double> stock) {
    stock_->setText(stock ? text::general(*stock) : notInStock);
}

void PricedLineDialog::showSecondPrice(double price) {
    secondPrice_->setText(text::fixed(price, 2, figureColumns));
}

void PricedLineDialog::showPercent(double percent) {
    percent_->setText(text::general(percent));
}

void PricedLineDialog::takeItem(const Sortiment& item) {
    const ItemTaken taken = line_.takeItem(item);
    showStock(taken.stock);
    // An absent list price or discount leaves the figure shown before, whereas the stock is
    // rewritten in either case.
    if (taken.listPrice) showSecondPrice(*taken.listPrice);
    if (taken.discount) {
        showPercent(taken.discount->percent);
        form().captionOf(*percent_)->setText(taken.discount->isOnCard ? "Sleva % - Karta" : "Sleva % - Skupina");
    }
    itemShown(taken);
}

void PricedLineDialog::takeVariant(const Sklad& variant) {
    line_.takeVariant(variant);
    // Only for a mark-up does the variant replace the second price; otherwise the one already
    // shown stays.
    if (line_.rules().applies == PercentApplies::AsMarkUp) showSecondPrice(variant.SKL_SNC);
    variantShown(variant);
}

/// Only by Tab or Enter: a click elsewhere leaves the unit price as it was.
void PricedLineDialog::percentLeft() {
    // Both refusals put back the header's percent, but only a number out of range also brings the
    // focus back; text that is no number lets the user move on.
    switch (line_.takePercent(percent_->text())) {
    case PercentTyped::Taken: return;
    case PercentTyped::OutOfRange:
        showPercent(line_.headerPercent());
        focus(*percent_);
        return;
    case PercentTyped::NotANumber: showPercent(line_.headerPercent()); return;
    }
}

void PricedLineDialog::stepPercent(bool up) {
    if (const std::optional<double> percent = line_.stepPercent(percent_->text(), up)) showPercent(*percent);
}

void PricedLineDialog::stepCount(bool up) {
    // This changes the row's field, not the text. With a ceiling of 4, a quantity of 3 goes up to
    // 4 and the next press does nothing; going down, 1 becomes 0 and stays there.
    db::Number& count = line_.row().DOK_KUS;
    if (up) {
        const std::optional<double> ceiling = countCeiling();
        if (ceiling && count >= *ceiling) return;
        count = count + 1;
    } else if (count > 0) {
        count = count - 1;
    }
}

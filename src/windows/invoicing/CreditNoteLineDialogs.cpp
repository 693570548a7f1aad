#include "windows/invoicing/CreditNoteLineDialogs.h"

#include "core/DataModules.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "invoicing/CreditNoteLines.h"
#include "invoicing/TaxDocuments.h"
#include "platform/ui/SpinButtons.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

/// What the two dialogs share.
PricedLineShape creditNoteShape(PricedLineShape shape) {
    shape.title = "Editace položky dobropisu";
    shape.hasVariant = true;
    shape.countFirst = true;
    return shape;
}

} // namespace

CreditNoteLineDialog::CreditNoteLineDialog(QWidget* owner, const Dobropisy& creditNote, const PricedLine::Rules& rules,
                                           const PricedLineShape& shape)
    : PricedLineDialog(owner, creditNote, rules, creditNoteShape(shape)) {}

/// Any number of whole pieces taken back; a count below 0 is refused, with the shop's stock named when it holds fewer.
bool CreditNoteLineDialog::checkCount(QString& typed) {
    return checkCreditNoteCount(typed, line().stock());
}

void CreditNoteLineDialog::variantShown(const Sklad& variant) {
    showStock(variant.SKL_STA.get());
}

/// A change is held to the variant's stock less what the line took back already.
void CreditNoteLineDialog::showCorrection(const Sortiment&, const Sklad& variant) {
    const DocumentLines& row = line().row();
    line().setStock(variant.SKL_STA - line().previous());
    showStock(line().stock());
    const bool isValueLine = CreditNoteLines::isValueLine(row);
    form().captionOf(priceField())->setText(correctionCaption(isValueLine));
    if (!isValueLine) return;
    countField().setEnabled(false);
    countSpin().setEnabled(false);
    priceField().setEnabled(true);
}

TDobropisPolozkaForm::TDobropisPolozkaForm(QWidget* owner, const Dobropisy& creditNote, PriceMode mode)
    : CreditNoteLineDialog(owner, creditNote, {.applies = PercentApplies::AsDiscount, .stock = Ledger::Shop},
                           {.secondPriceLabel = "Ceníková cena",
                            .percentLabel = "Sleva v %",
                            .priceLabel = "Prodejní cena kus",
                            .countLabel = "Počet kusů"}),
      isWithVat_(mode == PriceMode::WithVat) {
    form().captionOf(priceField())->setText(isWithVat_ ? "Cena s DPH" : "Cena bez DPH ");
    // Only its lookup button looks the variant up.
    variantField()->onDoubleClick({});
}

/// The stock that a change may still take back out.
void TDobropisPolozkaForm::itemShown(const ItemTaken& taken) {
    if (taken.stock) showStock(*taken.stock - line().previous());
}

QString TDobropisPolozkaForm::correctionCaption(bool isValueLine) const {
    if (isWithVat_) return isValueLine ? "Částka s DPH" : "Pc s DPH/kus";
    return isValueLine ? "Částka bez DPH" : "Pc bez DPH/kus";
}

/// Up and Down in the quantity step it, as its spin buttons do.
bool TDobropisPolozkaForm::keyPressed(const QKeyEvent& key) {
    if (key.modifiers() != Qt::NoModifier || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)) return false;
    if (focusWidget() != &countField() || !countField().isEnabled()) return false;
    stepCount(key.key() == Qt::Key_Up);
    return true;
}

TDobropisPolozkaUpForm::TDobropisPolozkaUpForm(QWidget* owner, const Dobropisy& creditNote, LinePricing change)
    : CreditNoteLineDialog(owner, creditNote, {.applies = PercentApplies::AsMarkUp, .stock = Ledger::Shop},
                           {.secondPriceLabel = "Nákupní cena  bez DPH",
                            .percentLabel = "Přirážka v  % k NC",
                            .priceLabel = "Dobrop. cena za mj.",
                            .countLabel = "Počet mj."}),
      change_(change) {
    percentSpin().setEnabled(false);
    countSpin().setEnabled(false);
}

bool TDobropisPolozkaUpForm::enterCorrection() {
    if (change_ != LinePricing::MarkUp) return false;
    countSpin().setEnabled(true);
    return CreditNoteLineDialog::enterCorrection();
}

QString TDobropisPolozkaUpForm::correctionCaption(bool isValueLine) const {
    return isValueLine ? "Částka bez DPH" : "Pc bez DPH/kus";
}

/*
 * Lets the user enter and correct one line of a sale invoice, in one of two dialogs over
 * `PricedLineDialog`. `SaleLineDialog` picks the dialog from the customer's calculation type: list
 * price less a discount, or purchase price with a mark-up. Both add back the line's earlier
 * quantity when a line is corrected, since those pieces have already left the stock. The discount
 * dialog is also bound by what the branch has on rent, the mark-up dialog by the stock.
 */
#include "windows/invoicing/SaleLineDialogs.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "invoicing/SaleLines.h"
#include "platform/text/Numbers.h"

#include <QKeyEvent>

namespace {

constexpr double percentRange = 100;

/// What the two dialogs share.
PricedLineShape saleShape(PricedLineShape shape) {
    // Overwrites only what is common; labels and flags that the caller set in `shape` pass
    // through.
    shape.title = "Editace položky faktury";
    shape.priceLabel = "Prodejní cena kus";
    shape.countLabel = "Počet kusů";
    shape.priceRight = Right::SalePrice;
    shape.percentRight = Right::SaleDiscount;
    return shape;
}

} // namespace

// A sale leaves the rental store, whose stock the dialogs show.

TFakOdproPolozkaForm::TFakOdproPolozkaForm(QWidget* owner, const FakOdpro& invoice)
    : PricedLineDialog(
          owner, invoice,
          {.applies = PercentApplies::AsDiscount, .stock = Ledger::RentalStore, .percentLimit = percentRange},
          saleShape({.cardLabel = "Karta sortimentu",
                     .secondPriceLabel = "Ceníková cena",
                     .heldLabel = "Zapůjčeno kusů",
                     .percentLabel = "Sleva v %"})) {}

// In a change, the pieces that the line already sold are no longer on rent, so they are added
// back. With 5 pieces still on rent and 3 on the line, the ceiling is 8.
double TFakOdproPolozkaForm::holding() {
    const CustomerHeader& header = line().header();
    return branchHolding(Data->database, header.HLA_ODB, header.HLA_ODP, Data->DokladObsah.DOK_KAV) + line().previous();
}

// Shows the pieces on rent without the line's own, so in a change the figure can be lower than the
// ceiling: 5 is shown where `holding` gives 8.
void TFakOdproPolozkaForm::showHolding() {
    const CustomerHeader& header = line().header();
    heldFigure()->setText(
        text::general(branchHolding(Data->database, header.HLA_ODB, header.HLA_ODP, Data->DokladObsah.DOK_KAV)));
}

/// The branch cannot buy more pieces than it has on rent. Storno leaves a change unchecked too, so that it always
/// closes.
bool TFakOdproPolozkaForm::checkCount(QString& typed) {
    if (destination() == &cancellingButton()) return true;
    DocumentLines& row = line().row();
    const std::optional<double> count =
        listPriceSaleCount(Data->database, line().header(), row.DOK_KAV, typed, line().previous());
    // The total follows an accepted count at once: a unit price of 12.5 and 4 pieces give 50. A
    // refused count leaves the old total standing.
    if (count) row.DOK_PCC = row.DOK_PC1 * *count;
    return count.has_value();
}

std::optional<double> TFakOdproPolozkaForm::countCeiling() {
    return holding();
}

void TFakOdproPolozkaForm::itemShown(const ItemTaken&) {
    showHolding();
}

void TFakOdproPolozkaForm::showCorrection(const Sortiment& item, const Sklad& variant) {
    // With 10 pieces in stock and 4 on the line, up to 14 are at hand for the corrected line. The
    // stock must be set before it is shown on the next line.
    line().setStock(variant.SKL_STP + line().previous());
    showStock(line().stock());
    showHolding();
    // If the header's code stands for no price list, there is no list price to look up and the
    // field is left alone.
    if (priceListIndex(line().header().HLA_CEN)) showSecondPrice(priceOf(item, line().header().HLA_CEN));
}

/// Ctrl+Up and Ctrl+Down step the percent, which the unit price follows once the field is left, and the quantity,
/// which only leaving the field checks.
bool TFakOdproPolozkaForm::keyPressed(const QKeyEvent& key) {
    // The modifiers are compared for equality, so Ctrl together with Shift or Alt is not taken.
    if (key.modifiers() != Qt::ControlModifier || (key.key() != Qt::Key_Up && key.key() != Qt::Key_Down)) return false;
    const bool up = key.key() == Qt::Key_Up;
    if (focusWidget() == &percentField() && percentField().isEnabled()) {
        if (const std::optional<double> percent = PricedLine::keyStepOfPercent(percentField().text(), up))
            showPercent(*percent);
        // The key counts as handled even when there is no further step and the percent stays as it
        // was.
        return true;
    }
    if (focusWidget() == &countField()) {
        line().keyStepOfCount(up);
        return true;
    }
    return false;
}

TFakOdproPolozkaUpForm::TFakOdproPolozkaUpForm(QWidget* owner, const FakOdpro& invoice)
    : PricedLineDialog(
          owner, invoice, {.applies = PercentApplies::AsMarkUp, .stock = Ledger::RentalStore},
          saleShape({.hasVariant = true, .secondPriceLabel = "Nákupní cena  bez DPH", .percentLabel = "Marže v %"})) {}

/// No lower bound: a mark-up line may take pieces back.
bool TFakOdproPolozkaUpForm::checkCount(QString& typed) {
    return checkMarkUpSaleCount(typed, line().stock());
}

/// Only shown: the quantity stays limited by what the card holds in all its variants.
void TFakOdproPolozkaUpForm::variantShown(const Sklad& variant) {
    showStock(variant.SKL_STP.get());
}

void TFakOdproPolozkaUpForm::showCorrection(const Sortiment&, const Sklad& variant) {
    // As in the discount dialog, the line's own pieces count as available again.
    line().setStock(variant.SKL_STP + line().previous());
    showStock(line().stock());
    showSecondPrice(variant.SKL_SNC);
}

namespace {

// Postpones the choice of dialog until a line is entered, and builds a fresh dialog for each
// entry. It keeps a reference to the invoice, which must therefore outlive it, but its own copy of
// the calculation type.
class SaleLineDialog : public LineDialog {
public:
    SaleLineDialog(QWidget* owner, const FakOdpro& invoice, const QString& calculation)
        : owner_(owner), invoice_(invoice), calculation_(calculation) {}

    bool enterNew() override {
        // A new line always gets a dialog: whatever is not list price is entered with a mark-up. A
        // correction is stricter and opens nothing for `LinePricing::None`.
        return linePricing(calculation_, true) == LinePricing::ListPrice
                   ? TFakOdproPolozkaForm(owner_, invoice_).enterNew()
                   : TFakOdproPolozkaUpForm(owner_, invoice_).enterNew();
    }

    bool enterCorrection() override {
        switch (linePricing(calculation_, false)) {
        case LinePricing::ListPrice: return TFakOdproPolozkaForm(owner_, invoice_).enterCorrection();
        case LinePricing::MarkUp: return TFakOdproPolozkaUpForm(owner_, invoice_).enterCorrection();
        case LinePricing::None: return false;
        }
        return false;
    }

private:
    QWidget* owner_;
    const FakOdpro& invoice_;
    QString calculation_;
};

} // namespace

std::unique_ptr<LineDialog> saleLineDialog(QWidget* owner, const FakOdpro& invoice, const QString& calculation) {
    return std::make_unique<SaleLineDialog>(owner, invoice, calculation);
}

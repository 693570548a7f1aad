#pragma once

#include "core/Rights.h"
#include "invoicing/PricedLine.h"
#include "platform/ui/Editor.h"
#include "windows/documents/CustomerDocumentKind.h"

#include <optional>

namespace ui {
class SpinButtons;
}

/// What a priced line's dialog says and offers, from top to bottom.
struct PricedLineShape {
    QString title;
    QString cardLabel = "Karta sort.";
    bool hasVariant = false; ///< beside the card
    QString secondPriceLabel;
    QString heldLabel = {}; ///< a further figure under the second price; none when empty
    QString percentLabel;
    QString priceLabel;
    QString countLabel;
    /// The quantity stands above the percent instead of under the unit price.
    bool countFirst = false;
    /// Without them the unit price, or the percent with its spin buttons, cannot be changed.
    std::optional<Right> priceRight = std::nullopt;
    std::optional<Right> percentRight = std::nullopt;
};

/// The dialog of a line whose unit price a percent takes from a base price: a card (and a variant), the stock and a
/// second price, the percent with spin buttons, the unit price, the quantity with spin buttons and the VAT rate. It
/// edits the row of `PricedLine` and posts nothing. A dialog on it says how the quantity is checked and how far its
/// spin buttons go.
class PricedLineDialog : public ui::Editor, public LineDialog {
public:
    static constexpr ui::Offset offset{250, 35, ui::Anchor::LastList};

    bool enterNew() override;
    /// Only the quantity can be changed. The dialog does not open for a card or a variant that no longer exists.
    bool enterCorrection() override;

protected:
    /// On the row in edit of `Data->DokladObsah`.
    PricedLineDialog(QWidget* owner, const CustomerHeader& header, const PricedLine::Rules& rules,
                     const PricedLineShape& shape);

    PricedLine& line() { return line_; }

    // ---- What a dialog on it decides

    /// On leaving the quantity. It may rewrite the text; false keeps the focus there.
    virtual bool checkCount(QString& typed) = 0;
    /// Up to where the up button raises the quantity; none: without a limit.
    virtual std::optional<double> countCeiling() = 0;
    /// Once a card has been taken and shown.
    virtual void itemShown(const ItemTaken& /*taken*/) {}
    /// Once a variant has been taken.
    virtual void variantShown(const Sklad& /*variant*/) {}
    /// Before a change opens, on the card and variant of the line. The focus starts in the quantity, or in the unit
    /// price where the quantity cannot be changed.
    virtual void showCorrection(const Sortiment& item, const Sklad& variant) = 0;

    // ---- Its parts

    ui::Edit& cardField() const { return *card_; }
    ui::Edit* variantField() const { return variant_; }
    ui::Edit& percentField() const { return *percent_; }
    ui::Edit& priceField() const { return *price_; }
    ui::Edit& countField() const { return *count_; }
    ui::Edit& vatField() const { return *vat_; }
    ui::SpinButtons& percentSpin() const { return *percentSpin_; }
    ui::SpinButtons& countSpin() const { return *countSpin_; }
    ui::Display& stockFigure() const { return *stock_; }
    ui::Display& secondPrice() const { return *secondPrice_; }
    ui::Display* heldFigure() const { return held_; }

    /// A stock, or "Neskl.pol." for an item that is not kept in stock.
    void showStock(std::optional<double> stock);
    void showSecondPrice(double price);
    void showPercent(double percent);
    /// Whether a field left with the cancelling button focused is to go unchecked; a change checks its quantity.
    bool towardsCancel() const;
    /// One step of the quantity, as its spin buttons make it: up to the ceiling, and down while above 0.
    void stepCount(bool up);

private:
    void addPercent(const PricedLineShape& shape);
    void addCount(const PricedLineShape& shape);
    void takeItem(const Sortiment& item);
    void takeVariant(const Sklad& variant);
    void percentLeft();
    void stepPercent(bool up);

    PricedLine line_;
    ui::Edit* card_;
    ui::Edit* variant_ = nullptr;
    ui::Display* stock_;
    ui::Display* secondPrice_;
    ui::Display* held_ = nullptr;
    ui::Edit* percent_ = nullptr;
    ui::SpinButtons* percentSpin_ = nullptr;
    ui::Edit* price_ = nullptr;
    ui::Edit* count_ = nullptr;
    ui::SpinButtons* countSpin_ = nullptr;
    ui::Edit* vat_ = nullptr;
};

#pragma once

#include "core/tables/Prices.h"
#include "platform/ui/Editor.h"
#include "windows/catalogue/partners/PartnerCodes.h"

namespace ui {
class Grid;
}

/// A discount on one item card: the cursor's row, which is in edit. The card of a stored one cannot be changed.
struct TPolozkaSlevaKarta : ui::Editor {
    static constexpr ui::Offset offset{160, 80}, priceListPickerOffset{120, 130};

    TPolozkaSlevaKarta(QWidget* owner, SlevaKarta& discount);
};

/// A discount on a group of items, likewise.
struct TPolozkaSlevaSkupina : ui::Editor {
    static constexpr ui::Offset offset{160, 90};

    TPolozkaSlevaSkupina(QWidget* owner, SlevaSkupina& discount);
};

/// Whose discounts are shown.
struct DiscountOwner {
    QString customer;
    QString branch; ///< or wholeCustomer
    /// The price list of a new discount. Without it, the rent list that is stored for the customer.
    TextSource priceList = {};
};

/// The pages "Slevy na kartu" and "Slevy na skupinu", with F2 and F4 for the one that is shown. A discount is stored
/// as soon as its editor is confirmed, however the window ends. Keep it as a member of the window.
class DiscountSheets {
public:
    /// Adds the two pages after those that `pages` has.
    DiscountSheets(ui::Window& window, ui::Form& pages, DiscountOwner owner);

    /// Ctrl+Delete in both grids.
    void allowDelete();

private:
    struct Sheet {
        ui::Grid* grid;
        ui::Action add;
        ui::Action correct;
    };

    void addSheet(ui::Form& page, const Sheet& sheet);
    void runOnShownSheet(ui::Action Sheet::*command);
    QString newPriceList() const;
    void appendDiscount(db::Text& customer, db::Text& branch, db::Text& priceList, db::Date& validFrom);
    void addCardDiscount();
    void correctCardDiscount();
    void addGroupDiscount();
    void correctGroupDiscount();

    ui::Window& window_;
    DiscountOwner owner_;
    SlevaKarta byCard_;
    SlevaSkupina byGroup_;
    std::vector<Sheet> sheets_;
};

/// A price-list letter with its picker, checked also on the way to "Storno".
ui::Edit& priceListEdit(ui::Form& form, const QString& label, db::Field& letter, ui::Offset pickerOffset,
                        PriceListUse use = PriceListUse::Any);

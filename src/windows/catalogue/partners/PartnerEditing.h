#pragma once

// What the windows of customers, branches and suppliers have in common.

#include "platform/db/EditLock.h"
#include "platform/ui/Editor.h"
#include "windows/catalogue/partners/Discounts.h"

inline constexpr auto partnerIsLocked = "Zákazník uzamčen jinou stanicí";

/// Puts the cursor's row into edit and keeps the other stations out of it for as long as it lives.
class PartnerEdit {
public:
    explicit PartnerEdit(db::Table& partner);

private:
    db::EditLock lock_;
};

/// What the editors of a customer and of a branch share.
class PartnerEditor : public ui::Editor {
public:
    using Editor::Editor;

protected:
    static constexpr ui::Offset priceListPickerOffset{120, 130};

    struct PriceListField {
        db::Text& letter;
        PriceListUse use = PriceListUse::Any;
    };

    /// A box for a field that holds "A" or "N"; confirm() writes it.
    void addRetiredBox(ui::Form& page, const QString& caption, db::Text& field);
    /// Without a name, "Zapiš" only takes the user back to this field of the first page.
    void requireName(const db::Text& name, ui::Edit& returnTo);
    /// The sheet "Základní ceny". Changing its price lists takes a right of its own.
    ui::Form& addBasicPrices(ui::Form& page, PriceListField sale, db::Number& discount, PriceListField rent);
    void addDiscounts(ui::Form& page, DiscountOwner owner);

    bool confirm() override;

private:
    const db::Text* name_ = nullptr;
    ui::Edit* returnTo_ = nullptr;
    db::Text* retired_ = nullptr;
    ui::CheckBox* retiredBox_ = nullptr;
    std::optional<DiscountSheets> discounts_;
};

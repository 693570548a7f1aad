#pragma once

#include "windows/catalogue/partners/PartnerEditing.h"

/// The customer of `Data->ffOdberatele`, which the caller has put into edit and stores. A new one has no discounts.
class TOdberateleForm : public PartnerEditor {
public:
    /// Both lists of customers open it, each at its own offset.
    TOdberateleForm(QWidget* owner, ui::Offset offset);

private:
    /// Gives the page's last field.
    ui::Edit& addAddress(ui::Form& page);
    /// Gives the page's first field.
    ui::Edit& addTerms(ui::Form& page);
    void addPrices(ui::Form& page);
    bool confirm() override;

    ui::Options* calculation_ = nullptr;
};

#pragma once

#include "windows/catalogue/partners/PartnerEditing.h"

/// The customer of `Data->ffOdberatele`, which the caller has put into edit and stores. A new one has no discounts.
class TOdberateleForm : public PartnerEditor {
public:
    explicit TOdberateleForm(QWidget* owner);

private:
    /// Gives the page's last field.
    ui::Edit& addAddress(ui::Form& page);
    /// Gives the page's first field.
    ui::Edit& addTerms(ui::Form& page);
    void addPrices(ui::Form& page);
    bool confirm() override;

    ui::Options* calculation_ = nullptr;
};

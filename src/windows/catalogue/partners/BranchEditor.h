#pragma once

#include "windows/catalogue/partners/PartnerEditing.h"

/// The branch of `Data->ffOdbPob`, which the caller has put into edit and stores. A new one has no discounts.
class TOdbPobForm : public PartnerEditor {
public:
    static constexpr ui::Offset offset{268, 145, ui::Anchor::Screen};

    explicit TOdbPobForm(QWidget* owner);

private:
    /// Gives the page's last field.
    ui::Edit& addAddress(ui::Form& page);
    /// Gives the page's first field.
    ui::Edit& addTerms(ui::Form& page);
    void addPrices(ui::Form& page);
    bool confirm() override;
};

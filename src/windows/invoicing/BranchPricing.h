#pragma once

#include "windows/catalogue/partners/Discounts.h"

struct OdbPob;

/// The price lists and discounts of the branch that the cursor stands on; run it with runOn(branch).
class TPrehledSlev : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, 30}, priceListPickerOffset{120, 130};

    TPrehledSlev(QWidget* owner, OdbPob& branch);

private:
    std::optional<DiscountSheets> discounts_;
};

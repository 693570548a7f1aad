#pragma once

#include "windows/core/Overview.h"

struct Sortiment;

/// All item cards with what is owned, lent, reserved and free. It opens on the remembered item, in its order.
class TPrehledSkladu : public Overview {
public:
    static constexpr ui::Offset variantsOffset{110, 90};
    static constexpr ui::Offset turnoverOffset{130, 70}, stockCardOffset{130, 30};

    explicit TPrehledSkladu(QWidget* owner);

    void done(int result) override;

private:
    ui::Columns stockColumns() const;
    void addItem();
    bool edit(Sortiment& card);

    Sortiment& item_;
};

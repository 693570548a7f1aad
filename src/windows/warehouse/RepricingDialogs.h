#pragma once

// The two lines of a repricing. Each reprices at once on "Zapiš", through the routines of catalogue/Repricing.h.

#include "catalogue/Prices.h"
#include "platform/ui/Editor.h"

struct PrecHlav;

/// New prices of the seven lists for one card, titled by the firm's price lists.
class TPolPrc : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, -30};

    TPolPrc(QWidget* owner, PrecHlav& header);

private:
    void takeCard();
    bool confirm() override;

    PrecHlav& header_;
    ui::Edit& card_;
    ui::Display& name_;
    ui::Display& owned_;
    std::array<ui::Display*, priceListCount> oldPrices_{};
    std::array<ui::Edit*, priceListCount> newPrices_{};
};

/// A new stock price of one variant.
class TPolPrcNC : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, -30};

    TPolPrcNC(QWidget* owner, PrecHlav& header);

private:
    bool confirm() override;

    PrecHlav& header_;
    ui::Edit& card_;
    ui::Edit& variant_;
    ui::Display& name_;
    ui::Display& stock_;
    ui::Display& oldPrice_;
    ui::Edit& newPrice_;
};

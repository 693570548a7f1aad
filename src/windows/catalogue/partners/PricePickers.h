#pragma once

#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/core/CodeList.h"

struct Ceniky;

/// Whether the cursor's price list may be chosen for this use.
bool serves(const Ceniky& list, PriceListUse use);

/// The price lists for one use, from the first. They are filtered only for as long as the window lives.
struct TCenikyPrehled : CodeList {
    explicit TCenikyPrehled(QWidget* owner, PriceListUse use = PriceListUse::Any);
    ~TCenikyPrehled() override;
};

/// The picker of item groups.
struct TPrehledSkupSor : CodeList {
    static constexpr ui::Offset offset{180, 90};
    static const db::Field& key();

    explicit TPrehledSkupSor(QWidget* owner);
};

#pragma once

#include "windows/core/CodeList.h"

struct Sklad;

/// The picker of a card's variants. It leaves the cursor's range on them.
struct TPrehlNakCen : CodeList {
    static constexpr ui::Offset offset{230, 102, ui::Anchor::LastList};

    TPrehlNakCen(QWidget* owner, Sklad& variants, const QString& card);
};

/// "F2 Nový" of a list of variants: asks for the stock price of the card's next variant, and stores it.
void enterNewVariant(QWidget* list, Sklad& variants, const QString& card);

#pragma once

// The code lists that qualify customers and documents, each on its cursor of Data.

#include "windows/core/CodeList.h"

/// Payment forms.
struct TPrehledFormaUhrady : CodeList {
    static constexpr ui::Offset offset{180, 180};
    static const db::Field& key();

    explicit TPrehledFormaUhrady(QWidget* owner);
};

/// Transport forms.
struct TPrehledFormaDopravy : CodeList {
    static constexpr ui::Offset offset{180, 205};
    static const db::Field& key();

    explicit TPrehledFormaDopravy(QWidget* owner);
};

/// Types of customers.
struct TPrehledTypOdb : CodeList {
    static constexpr ui::Offset offset{180, 235};
    static const db::Field& key();

    explicit TPrehledTypOdb(QWidget* owner);
};

/// Types of customers for quantity discounts.
struct TPrehledTypSlevOdb : CodeList {
    static constexpr ui::Offset offset{180, 255};
    static const db::Field& key();

    explicit TPrehledTypSlevOdb(QWidget* owner);
};

/// The firm's own units.
struct TPrehledPobocek : CodeList {
    static constexpr ui::Offset offset{20, 250};
    static const db::Field& key();

    explicit TPrehledPobocek(QWidget* owner);
};

#pragma once

// The code lists that classify item cards, each on its cursor of Data.

#include "windows/core/CodeList.h"

/// Kinds of items.
struct TPrehledDruhSort : CodeList {
    static constexpr ui::Offset offset{160, 80};
    static const db::Field& key();

    explicit TPrehledDruhSort(QWidget* owner);
};

/// Groups of items.
struct TPrehledSkupSorti : CodeList {
    static constexpr ui::Offset offset{160, 100};
    static const db::Field& key();

    explicit TPrehledSkupSorti(QWidget* owner);
};

/// Subgroups of items.
struct TPrehledPodSkSort : CodeList {
    static constexpr ui::Offset offset{160, 120};
    static const db::Field& key();

    explicit TPrehledPodSkSort(QWidget* owner);
};

/// Producers.
struct TPrehledVyrobci : CodeList {
    static constexpr ui::Offset offset{160, 120};
    static const db::Field& key();

    explicit TPrehledVyrobci(QWidget* owner);
};

/// Units of measure.
struct TPrehledMje : CodeList {
    static constexpr ui::Offset offset{160, 150};
    static const db::Field& key();

    explicit TPrehledMje(QWidget* owner);
};

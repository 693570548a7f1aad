#pragma once

// The code lists that classify item cards, each on its cursor of Data.

#include "windows/core/CodeList.h"

/// Kinds of items.
struct TPrehledDruhSort : CodeList {
    explicit TPrehledDruhSort(QWidget* owner);
};

/// Groups of items.
struct TPrehledSkupSorti : CodeList {
    explicit TPrehledSkupSorti(QWidget* owner);
};

/// Subgroups of items.
struct TPrehledPodSkSort : CodeList {
    explicit TPrehledPodSkSort(QWidget* owner);
};

/// Producers.
struct TPrehledVyrobci : CodeList {
    explicit TPrehledVyrobci(QWidget* owner);
};

/// Units of measure.
struct TPrehledMje : CodeList {
    explicit TPrehledMje(QWidget* owner);
};

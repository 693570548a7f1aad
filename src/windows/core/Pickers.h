#pragma once

// The code lists that qualify customers and documents, each on its cursor of Data.

#include "windows/core/CodeList.h"

/// Payment forms.
struct TPrehledFormaUhrady : CodeList {
    explicit TPrehledFormaUhrady(QWidget* owner);
};

/// Transport forms.
struct TPrehledFormaDopravy : CodeList {
    explicit TPrehledFormaDopravy(QWidget* owner);
};

/// Types of customers.
struct TPrehledTypOdb : CodeList {
    explicit TPrehledTypOdb(QWidget* owner);
};

/// Types of customers for quantity discounts.
struct TPrehledTypSlevOdb : CodeList {
    explicit TPrehledTypSlevOdb(QWidget* owner);
};

/// The firm's own units.
struct TPrehledPobocek : CodeList {
    explicit TPrehledPobocek(QWidget* owner);
};

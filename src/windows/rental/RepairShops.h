#pragma once

#include "windows/core/CodeList.h"

/// The register of repair shops, where they are created and corrected.
struct TPrehledOpravenPlny : CodeList {
    explicit TPrehledOpravenPlny(QWidget* owner);

private:
    void editShop();
};

/// Picks a repair shop on `DataPujc->ffOpravny`, in the order that its caller chose.
struct TPrehledOpraven : CodeList {
    explicit TPrehledOpraven(QWidget* owner);
};

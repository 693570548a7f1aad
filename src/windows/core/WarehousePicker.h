#pragma once

#include "core/tables/Firm.h"
#include "platform/ui/ListWindow.h"

/// The local warehouses, among which the user can switch.
class TPrehledVyberSkladu : public ui::ListWindow {
public:
    explicit TPrehledVyberSkladu(QWidget* owner);

    /// After OK it stands on the chosen warehouse.
    const Prodejny& unit() const { return unit_; }

private:
    Prodejny unit_;
};

#pragma once

#include "platform/ui/ListWindow.h"

/// The list in which the firm's own units are kept.
class TPrehledJednotek : public ui::ListWindow {
public:
    explicit TPrehledJednotek(QWidget* owner);

private:
    void addUnit();
    void correctUnit();
};

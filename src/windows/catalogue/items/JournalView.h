#pragma once

#include "windows/core/Overview.h"

/// The journal of what the rental store owns, by date until it is searched.
struct TPrehledPohybu : Overview {
    explicit TPrehledPohybu(QWidget* owner);
};

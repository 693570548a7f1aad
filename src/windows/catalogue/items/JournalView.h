#pragma once

#include "platform/ui/SearchDialog.h"
#include "windows/core/Overview.h"

/// The journal of what the rental store owns, by date until it is searched.
struct TPrehledPohybu : Overview {
    explicit TPrehledPohybu(QWidget* owner);
};

/// The search in a journal or in the rental movements.
struct TPohybyHledej : ui::SearchDialog {
    TPohybyHledej(QWidget* owner, const db::Index& document, const db::Index& day, const db::Index& card);
};

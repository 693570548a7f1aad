#pragma once

// Views on the rental movements and on who holds an item. None of them changes anything.

#include "windows/core/Overview.h"

struct SkladPujc;

/// The movements behind the current row of a rental state.
void showMovementCard(QWidget* list, const SkladPujc& state);

/// The branches that have the card out.
void showHolders(QWidget* list, const QString& card);
/// The lines of reservations and damage protocols that hold pieces of the card.
void showBookings(QWidget* list, const QString& card);

/// All rental movements, by the day of posting.
struct TPrehledPohZap : Overview {
    explicit TPrehledPohZap(QWidget* owner);
};

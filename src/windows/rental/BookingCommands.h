#pragma once

// What the lists of reservations and of damage protocols do with their current header, besides opening and printing.

class QWidget;

// Reservations.

/// F10: lends what the reservation holds on a new contract, and closes it.
void transferReservation(QWidget* list);
/// F11: releases what the reservation holds, and closes it.
void cancelReservation(QWidget* list);
/// F12: what the reserved pieces are worth at their average stock price.
void showReservationValue(QWidget* list);

// Damage protocols.

/// F9: marks the protocol, or takes its mark away.
void markProtocol(QWidget* list);
/// F10: lends the pieces of one repair shop to it on a new contract, and closes the protocol.
void transferToRepairShop(QWidget* list);

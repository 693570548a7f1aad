#pragma once

#include "windows/documents/CustomerDocumentList.h"
#include "windows/rental/BookingKind.h"

/// All reservations: F10 lends one on a new contract, F11 cancels it, F12 shows what it holds is worth.
struct TPujcBlokPrehled : CustomerDocumentList {
    explicit TPujcBlokPrehled(QWidget* owner) : CustomerDocumentList(owner, reservationKind()) {}
};

/// All damage protocols: F9 marks one, F10 sends its pieces to a repair shop.
struct TPujcVadyPrehled : CustomerDocumentList {
    explicit TPujcVadyPrehled(QWidget* owner) : CustomerDocumentList(owner, damageKind()) {}
};

#pragma once

// Reservations and damage protocols: their descriptions, each on its header cursor of DataPujc, with its lines in
// `DataPujc->ffPujcBlokPol`. A closed document still opens, but takes no lines.

#include "windows/documents/CustomerDocumentKind.h"

CustomerDocumentKind reservationKind();
CustomerDocumentKind damageKind();

#pragma once

// Offers of rent and sale: a document without a partner, its addressee typed as free text.

#include "windows/warehouse/StockDocumentList.h"

/// On `DataPujc->ffNabHlav` and `Data->ffNabPol`.
StockDocumentKind offerKind();

/// "Přehled nabídek pronájmu". F10 tells what the material of the current offer is worth.
struct TPrehledNabidek : StockDocumentList {
    explicit TPrehledNabidek(QWidget* owner) : StockDocumentList(owner, offerKind()) {}
};

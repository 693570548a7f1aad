#pragma once

// Ready code fields for documents and dialogs. Each leaves its cursor of Data on the accepted row:
//
//     form().edit("Číslo odběratele", header.HLA_ODB)
//         .codes(customerCodes({.owner = this, .offset = {0, 50, ui::Anchor::LastList},
//                               .taken = [this] { showAddress(Data->ffOdberatele); }}));
//
// Outside a field, `codes.find(code)` and `codes.pick(code)` do the same without calling `taken`.

#include "platform/ui/Edit.h"
#include "platform/ui/Offset.h"

/// Where a code field's picker opens, and what its window wants to hear. These pickers serve the code fields of many
/// windows, so the field, not the picker, gives the offset.
struct Lookup {
    QWidget* owner;
    ui::Offset offset; ///< of the picker, which serves fields in many windows

    ui::Action taken = {};
    ui::Action cancelled = {};
};

/// On `Data->ffOdberatele`. The customer is remembered; the picker starts on the typed one or the remembered one.
ui::Codes customerCodes(const Lookup& lookup);

using TextSource = std::function<QString()>;

/// On `Data->ffOdbPob`, among the branches of the customer whose code `customer` gives. `titleEnd` follows
/// "Přehled distr. míst ". Without a whole customer code no picker opens, and the lookup counts as cancelled.
ui::Codes branchCodes(const Lookup& lookup, TextSource customer, TextSource titleEnd = {});

/// On `Data->ffDodavatele`. The supplier is remembered; the picker starts on the typed one or the remembered one.
ui::Codes supplierCodes(const Lookup& lookup);
/// The same in the order of the codes, with the remembered supplier neither used nor changed.
ui::Codes unrememberedSupplierCodes(const Lookup& lookup);

/// On `Data->ffProdejny`.
ui::Codes ownUnitCodes(const Lookup& lookup);

/// What a price list is chosen for; each list says whether it may be.
enum class PriceListUse { Any, Sale, Rent };

/// On `Data->ffCeniky`, which is left without a filter.
ui::Codes priceListCodes(const Lookup& lookup, PriceListUse use = PriceListUse::Any);

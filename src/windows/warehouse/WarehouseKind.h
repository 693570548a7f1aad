#pragma once

// Issue slips, receipts, deliveries and returns to suppliers share one window, one line editor and one list.
// These descriptions hold all in which they differ on the screen.

#include "catalogue/WarehouseLine.h"
#include "core/Rights.h"
#include "platform/ui/Column.h"
#include "platform/ui/Offset.h"
#include "platform/ui/SearchDialog.h"
#include "reports/Report.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/documents/DocumentList.h"
#include "windows/documents/DocumentWindow.h"

/// The other side of a document: one of the firm's units, or a supplier.
struct WarehousePartner {
    QString label;
    db::Text& code; ///< in the header
    ui::Codes (*codes)(const Lookup&);
    const db::Text &name, &street, &town, &postcode; ///< of the row on which `codes` leaves its cursor
};

/// What a line editor tells of the stock.
enum class StockShown { Nothing, Variant, VariantAndCard };

struct WarehouseKind {
    const WarehouseRules& rules;
    WarehouseHeader& header;
    WarehousePartner partner;
    std::function<Printout()> printout; ///< of the current header and `Data->DokladObsah`
    CancelledPrint cancelledPrint = CancelledPrint::Closes;

    QString listTitle;
    DocumentRights rights;
    ListShape listShape = {};
    ui::Columns columns; ///< of the list
    std::vector<ui::SearchBy> searches;
    ui::EnterInText enterInSearch = ui::EnterInText::MovesOn;
    ui::Offset windowOffset{35, 40}; ///< where the list opens a document, from its own corner

    QString title;
    db::Date& day; ///< on which the goods moved
    QString dayLabel;
    QString referenceLabel;
    QString numberLabel = "Příjemka číslo";
    const char* typeGroup = nullptr;    ///< the `TYP_SEL` of its types, if it has any
    db::Number* invoiceTotal = nullptr; ///< if it has one
    bool hasNotes = false;
    bool importsLines = false;

    QString lineTitle;
    QString countLabel;
    int countDigits = 10;
    StockShown stockShown = StockShown::Nothing;
};

// Each on its header cursor of DataPujc.
WarehouseKind issueSlipKind();
WarehouseKind receiptKind();
WarehouseKind deliveryKind();
WarehouseKind supplierReturnKind();

#pragma once

// Contracts and returns share one list and one window. These descriptions hold all in which they differ.

#include "core/NumberSeries.h"
#include "core/Rights.h"
#include "rental/RentalDocuments.h"
#include "rental/RentalLines.h"
#include "reports/Report.h"
#include "windows/documents/DocumentWindow.h"
#include "windows/rental/CustomerFields.h"

#include <functional>
#include <memory>

class RentalLineEditor;
class QWidget;

struct RentalKind {
    RentalHeader& header;
    RentalDocument document; ///< whose movements are its lines
    Series series;
    DocumentRights rights;
    BranchPriceList branchPriceList;
    /// The line routine of the header, for a document that is new in its window or not.
    std::function<std::unique_ptr<RentalLines>(bool isNew)> lines;
    /// On the row of `Data->DokladObsah` that is in edit.
    std::function<std::unique_ptr<RentalLineEditor>(QWidget* owner)> lineEditor;
    std::function<Printout()> printout; ///< of the current header and `Data->DokladObsah`

    QString listTitle;
    QString searchByNumber;
    QString supplementTitle; ///< of F11 in the list
    QString title;
    QString dateLabel;
    QString numberLabel;
    bool showsPriceList = false; ///< under the customer
    CancelledPrint cancelledPrint = CancelledPrint::KeepsOpen;
};

// Each on its header cursor of DataPujc.
RentalKind contractKind();
RentalKind returnKind();

#pragma once

#include "platform/ui/Edit.h"
#include "platform/ui/Offset.h"
#include "windows/documents/AddressLines.h"

struct CustomerHeader;

/// Whether a branch that has a rent price list of its own gives it to the document.
enum class BranchPriceList { Applies, Ignored };

/// "Číslo odběratele": the customer and the branch of a document, and their address. Taking them fills the name, the
/// rent price list and the discount of the header, which is in edit.
class CustomerFields {
public:
    /// Adds its rows to the form. The partner of a stored document is fixed, and its name and price list are brought
    /// up to date.
    CustomerFields(ui::Form& form, CustomerHeader& header, BranchPriceList branchPriceList);
    CustomerFields(const CustomerFields&) = delete;

    ui::Edit& customerField() const { return customer_; }
    /// Customer and branch are filled.
    bool isChosen() const;
    /// And so is the price list, without which a document gets no lines.
    bool isComplete() const;
    /// Once the document has its number.
    void fix();

private:
    bool OdberateleValid(QString& code);
    void OdberateleShow();
    ui::Codes customers(ui::Offset pickerOffset);
    ui::Codes branches();
    void takeCustomer();
    void takeTerms();
    void takeBranch();
    void takeStoredPartner();

    CustomerHeader& header_;
    BranchPriceList branchPriceList_;
    ui::Edit& customer_;
    ui::Edit& branch_;
    AddressLines address_;
    QString ownPriceList_; ///< the one that holds for a branch without any
};

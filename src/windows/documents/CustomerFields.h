#pragma once

#include "catalogue/Terms.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Offset.h"
#include "windows/documents/AddressLines.h"
#include "windows/documents/CustomerDocumentKind.h"

#include <functional>

struct CustomerHeader;
struct InvoiceHeader;
struct Odberatele;

/// "Číslo odběratele": the customer and the branch of a document, and their address. Taking them fills the name, the
/// rent price list and the discount of the header, which is in edit, by the kind's rules of terms.
class CustomerFields {
public:
    static constexpr ui::Offset pickerOffset{0, 50, ui::Anchor::LastList};
    static constexpr ui::Offset lookupOffset{0, 90, ui::Anchor::LastList};

    /// Adds its rows to the form. The partner of a stored document is fixed, and its name and price list are brought
    /// up to date. An `invoice`, the same header, takes terms of payment too. `taken` is told of none first, and then
    /// of each customer's row that the fields take.
    CustomerFields(ui::Form& form, CustomerHeader& header, TermsRules terms, InvoiceHeader* invoice = nullptr,
                   std::function<void(const Odberatele*)> taken = {});
    /// `taken` is told of none again: a customer's row is held only while its window is open.
    ~CustomerFields();
    CustomerFields(const CustomerFields&) = delete;

    ui::Edit& customerField() const { return customer_; }
    /// Customer and branch are filled.
    bool isChosen() const;
    /// And so is the price list, without which a document gets no lines.
    bool isComplete() const;
    /// Once the document has its number.
    void fix();
    /// Shows the partner that a new document was given by other means than these fields, such as a copy.
    void showPartner();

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
    TermsRules terms_;
    InvoiceHeader* invoice_;
    std::function<void(const Odberatele*)> taken_;
    ui::Edit& customer_;
    ui::Edit& branch_;
    AddressLines address_;
    QString ownPriceList_; ///< the one that holds for a branch without any
};

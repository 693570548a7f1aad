#pragma once

#include "catalogue/Terms.h"
#include "platform/ui/Editor.h"

struct RentInvoiceHeader;
struct RentInvoiceKind;

/// The header of an external or internal rent invoice, which is in edit; the caller computes and posts it.
/// A new invoice takes its terms from the customer and then from the branch; a stored one keeps its own.
class TFakNajemForm : public ui::Editor {
public:
    TFakNajemForm(QWidget* owner, const RentInvoiceKind& kind);

private:
    static constexpr ui::Offset offset{35, 0};
    static constexpr ui::Offset partnerPickerOffset{70, 50};
    /// The list of payment forms opens nearer to this dialog's fields than it does for the customers' editors.
    static constexpr ui::Offset paymentFormsOffset{100, 180};
    static constexpr ui::Offset priceListPickerOffset{120, 130, ui::Anchor::LastList};

    /// A code that the invoice cannot do without.
    struct RequiredCode {
        ui::Edit* edit = nullptr;
        ui::Codes codes;
    };

    void addCustomerFields();
    void addTermFields(const RentInvoiceKind& kind);
    void putDiscountsLast();
    void takeCustomer();
    void takeBranch();
    void editDiscounts();
    void firstShown() override;
    bool confirm() override;

    RentInvoiceHeader& invoice_;
    const TermsRules terms_;
    const bool NovaFaktura;
    RequiredCode customer_, branch_, priceList_;
    ui::Display* name_ = nullptr;
    QPushButton* discounts_ = nullptr;
};

#pragma once

// General invoices: free-text lines that touch no stock, in any currency.

#include "invoicing/GeneralInvoices.h"
#include "platform/ui/Editor.h"
#include "windows/documents/CustomerDocumentKind.h"
#include "windows/documents/CustomerDocumentList.h"

namespace ui {
class Memo;
}

/// "Editace položky faktury": the line of a free-text invoice that is in edit. A count of 0 means that the total is
/// typed; otherwise the total is the count times the unit price. The rate must be one of the current ones.
class TPolVolEdi : public ui::Editor, public LineDialog {
public:
    static constexpr ui::Offset offset{10, 35, ui::Anchor::LastList};

    TPolVolEdi(QWidget* owner, GeneralLineFields& line);

    bool enterNew() override;
    bool enterCorrection() override;

private:
    bool confirm() override;
    ui::Memo& describedFirst();
    /// What the count allows: the unit price and unit, or the typed total.
    void enableByCount(bool isCounted);

    GeneralLineFields& line_;
    ui::Memo& description_;
    ui::Edit& count_;
    ui::Edit& unit_;
    ui::Edit& price_;
    ui::Edit& total_;
    ui::Edit& rate_;
};

/// "Nastavení měny" of the current invoice.
class TFakVolOstEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{120, 50};

    TFakVolOstEdit(QWidget* owner, FakVolHla& invoice);
};

/// F2 makes a new invoice, Shift+F2 a copy of the current one; the button makes what the last of them made.
CustomerDocumentKind generalInvoiceKind();

struct TPrehledFakturyVolne : CustomerDocumentList {
    static constexpr ui::Offset overviewOffset{130, 70};

    explicit TPrehledFakturyVolne(QWidget* owner) : CustomerDocumentList(owner, generalInvoiceKind()) {}
};

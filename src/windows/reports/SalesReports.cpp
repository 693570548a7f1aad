/*
 * Asks for the choices of two sales reports and passes them to the report routines after the
 * dialog is confirmed. The margin dialog turns one of three kinds of condition into a single pair
 * of bounds, checked in confirm() and kept for range(). The customer dialog ties the branch field
 * to the customer field: the branch lookup reads the customer's code, and an empty customer
 * empties the branch.
 */
#include "windows/reports/SalesReports.h"

#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Edit.h"
#include "reports/sales/Sales.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/reports/ParameterDialog.h"

#include <QKeyEvent>
#include <QRadioButton>

namespace {

// Closes the open end of a range: "higher than 5" becomes 5 to 9999, and "lower than 15" becomes
// -9999 to 15.
constexpr float noBound = 9999;

/// Of its three ranges, only the chosen one's edits are enabled. Esc does nothing here.
class TSestMarzi : public ParameterDialog {
public:
    explicit TSestMarzi(QWidget* owner) : ParameterDialog(owner, "Sestava kontroly marží") {
        periodFields("Přehled za období prodeje od data");
        ui::Form& panel = form().group({});
        // The order of these options matters: their positions 0, 1 and 2 are matched with the
        // edits in `first`, in enableChosen() and in confirm().
        choice_ = &panel.column().options({"S marží vyšší než", "S marží v rozsahu od", "S marží nižší než"});
        ui::Form& bounds = panel.column();
        above_ = &bounds.edit({}, ui::Kind::Integer, 4).set("0");
        bounds.beside().display("%", 0).plain();
        from_ = &bounds.edit({}, ui::Kind::Integer, 4).set("0");
        to_ = &bounds.beside().edit("% do", ui::Kind::Integer, 4).set("999");
        bounds.beside().display("%", 0).plain();
        below_ = &bounds.edit({}, ui::Kind::Integer, 4).set("0");
        bounds.beside().display("%", 0).plain();
        form().checkBox("Detailní rozpis položek");
        exportBox("Export dat do MS Excelu");

        const std::vector<ui::Edit*> first{above_, from_, below_};
        // Enter on an option goes to the first edit of its range. The vector is captured by copy
        // because it ends with the constructor.
        for (int option = 0; option < 3; ++option)
            onEnter(choice_->option(option), [this, first, option] { focus(*first[option]); });
        choice_->onChange([this] { enableChosen(); });
        // Sets the state at opening; the handler above serves later changes.
        enableChosen();
    }

    MarginRange range() const { return range_; }

private:
    // True consumes the key, so Esc goes no further.
    bool keyPressed(const QKeyEvent& key) override { return key.key() == Qt::Key_Escape; }

    void enableChosen() {
        const int chosen = choice_->chosen();
        above_->setEnabled(chosen == 0);
        from_->setEnabled(chosen == 1);
        to_->setEnabled(chosen == 1);
        below_->setEnabled(chosen == 2);
    }

    /// A bound that is no whole number keeps the dialog open in its edit.
    bool confirm() override {
        const auto bound = [this](ui::Edit& edit) -> std::optional<float> {
            const std::optional<qint64> number = text::parseInteger(edit.text().trimmed());
            if (number) return float(*number);
            sys::showMessage(ui::badFormat);
            focus(edit);
            return std::nullopt;
        };
        // Both ends start open and the choice overwrites what it needs; an empty optional
        // afterwards marks a bound that failed to parse.
        std::optional<float> from = -noBound, to = noBound;
        switch (choice_->chosen()) {
        case 0: from = bound(*above_); break;
        case 1:
            from = bound(*from_);
            // The second edit is read only after the first has parsed, so two bad bounds give one
            // message and the focus stays in the first.
            if (from) to = bound(*to_);
            break;
        default: to = bound(*below_);
        }
        if (!from || !to) return false;
        // Stored only when both ends are good, so range() is meaningful after a confirmed run().
        range_ = {*from, *to};
        return true;
    }

    ui::Options* choice_;
    // The from_ and to_ here are margins, distinct from the private dates of the same names in
    // ParameterDialog, which period() reads.
    ui::Edit *above_, *from_, *to_, *below_;
    MarginRange range_;
};

/// A branch "000" stands for none, and a branch without a customer sends the user back to the customer.
class TSesZaOdber : public ParameterDialog {
public:
    static constexpr ui::Offset pickerOffset{20, 50};

    // The comma expression puts the period on the form before the customer's edit is made.
    explicit TSesZaOdber(QWidget* owner)
        : ParameterDialog(owner, "Položková sestava prodeje odběratele"),
          customer_((periodFields("Přehled za období prodeje od data"),
                     form().edit("Kód odběratele  (pobočky )", ui::Kind::Text, Data->ffOdbPob.POS_HLA.size()))),
          branch_(form().beside().edit("-", ui::Kind::Text, Data->ffOdbPob.POS_KOD.size())),
          creditNotes_(form().checkBox("Zahrnout i dobropisy vystavené v tomto období", true)) {
        exportBox("Export dat do MS Excelu");
        customer_.codesAlways(customerCodes({this, pickerOffset}));
        // Handed over as a function because the customer field is still to be filled when the
        // dialog is built.
        const auto customerCode = [this] { return customer_.text(); };
        const ui::Codes branches = branchCodes({this, pickerOffset}, customerCode);
        // The check may rewrite the text. "000" becomes empty and passes; " 012 " is trimmed to
        // "012" and passes if found, otherwise the picker opens on it. Cancelling the picker
        // empties the field and fails the check.
        branch_.codes(branches).check([this, branches](QString& text) {
            if (text == "000" || customer_.text().trimmed().isEmpty()) {
                text.clear();
                return true;
            }
            text = text.trimmed();
            if (branches.find(text)) return true;
            const std::optional<QString> picked = branches.pick(text);
            text = picked.value_or("");
            return picked.has_value();
        });
        // The check accepts a branch without a customer after clearing it, so it is this handler
        // that moves the focus back.
        branch_.onExit([this] {
            if (customer_.text().trimmed().isEmpty()) focus(customer_);
        });
    }

    SalesSelection selection() const { return {customer_.text(), branch_.text(), period(), creditNotes_.isChecked()}; }

private:
    ui::Edit& customer_;
    ui::Edit& branch_;
    ui::CheckBox& creditNotes_;
};

} // namespace

void reportMarginCheck(QWidget* owner, ui::Offset offset) {
    TSestMarzi dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SestavaMarzi(*Data, dialog.period(), dialog.range(), dialog.exports());
}

void reportSalesByCustomer(QWidget* owner, ui::Offset offset) {
    TSesZaOdber dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesProdOdb(*Data, dialog.selection(), dialog.exports());
}

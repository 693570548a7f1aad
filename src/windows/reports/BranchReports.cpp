/*
 * Asks for a customer and a branch and passes both codes, with the export choice, to one of three
 * rental reports. The reports share one dialog and one helper and differ in the title and the
 * function called. A lookup leaves a shared partner table on the chosen row, and take() then
 * copies the code and name from that row. The branch lookups read the customer field, so the
 * customer has to be filled in first.
 */
#include "windows/reports/BranchReports.h"

#include "core/DataModules.h"
#include "reports/rental/BranchReports.h"
#include "reports/rental/RentalAnalysis.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/reports/ParameterDialog.h"

namespace {

/// Unlike other code fields, its two are looked up only when they are left by a key, and never keep the focus.
class TSesHisZapForm : public ParameterDialog {
public:
    static constexpr ui::Offset pickerOffset{90, 40};
    // Used when the branch is left by a key; its button opens the list at pickerOffset.
    static constexpr ui::Offset branchPickerOffset{90, 50};

    TSesHisZapForm(QWidget* owner, const QString& title)
        : ParameterDialog(owner, title, {}),
          customer_(form().edit("Číslo odběratele", ui::Kind::Text).columns(Data->ffOdbPob.POS_HLA.size())),
          branch_(form().beside().edit({}, ui::Kind::Text).columns(Data->ffOdbPob.POS_KOD.size())),
          name_(form().display({}, Data->ffOdberatele.EXT_NAC.size()).plain().bold()) {
        exportBox("Export do MS Excel");

        // A Choice refers to the table's fields and holds no values, so take() reads whichever row
        // the lookup ended on.
        const Choice customerChoice{customer_, Data->ffOdberatele.EXT_KOD, Data->ffOdberatele.EXT_NAC};
        lookUpOnLeaving(customerChoice, customerCodes({this, pickerOffset}));
        lookUpByButton(customerChoice, customerCodes({this, pickerOffset}));

        const Choice branchChoice{branch_, Data->ffOdbPob.POS_KOD, Data->ffOdbPob.POS_FIR};
        // Evaluated at each lookup and not when the dialog is built, so the branch lookups follow
        // a customer changed later.
        const auto customerCode = [this] { return customer(); };
        lookUpOnLeaving(branchChoice, branchCodes({this, branchPickerOffset}, customerCode, customerCode));
        lookUpByButton(branchChoice, branchCodes({this, pickerOffset}, customerCode, [this] { return name_.text(); }));
    }

    QString customer() const { return customer_.text(); }
    QString branch() const { return branch_.text(); }

private:
    /// An edit, and the fields of the row on which its lookup ends.
    struct Choice {
        ui::Edit& edit;
        const db::Text& code;
        const db::Text& name;
    };

    void lookUpOnLeaving(const Choice& choice, const ui::Codes& codes) {
        // The handler copies the Choice, since the constructor's local one is gone by the time a
        // key is pressed. The edits and table fields it refers to live on.
        choice.edit.onTabExit([this, choice, codes](bool) {
            const QString typed = choice.edit.text().trimmed();
            // A typed code is looked up first, and the list opens only if that fails or the field
            // is blank. " 12 " is searched for as "12"; if it is found, no list appears.
            // Cancelling the list empties both the field and the name.
            if ((!typed.isEmpty() && codes.find(typed)) || codes.pick(typed)) return take(choice);
            choice.edit.set({});
            name_.setText({});
        });
    }

    void lookUpByButton(const Choice& choice, const ui::Codes& codes) {
        choice.edit.onLookup([this, choice, codes] {
            // Cancelling here keeps the field and the name as they were, unlike leaving the field
            // by a key.
            if (codes.pick(choice.edit.text().trimmed())) take(choice);
        });
    }

    void take(const Choice& choice) {
        choice.edit.set(choice.code);
        // Both fields share this display, so it shows the name from the latest successful lookup:
        // the customer's at first, then the branch's.
        name_.setText(choice.name);
    }

    ui::Edit& customer_;
    ui::Edit& branch_;
    ui::Display& name_;
};

void askAndReport(QWidget* owner, ui::Offset offset, const QString& title,
                  void (*report)(Station&, const QString&, const QString&, bool)) {
    TSesHisZapForm dialog(owner, title);
    dialog.placeAt(offset);
    if (dialog.run()) report(*Data, dialog.customer(), dialog.branch(), dialog.exports());
}

} // namespace

void reportRentalHistory(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, "Sestava historie zápůjčky", SesHisZap);
}

void reportRentalState(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, "Sestava stavu zápůjčky", SesStaZap);
}

void reportRentalAnalysis(QWidget* owner, ui::Offset offset) {
    askAndReport(owner, offset, "Sestava analýzy zápůjčky", SesAnaZak);
}

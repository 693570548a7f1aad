#include "windows/reports/BranchReports.h"

#include "core/DataModules.h"
#include "reports/rental/BranchReports.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/reports/ParameterDialog.h"

namespace {

class TSesHisZapForm : public ParameterDialog {
public:
    TSesHisZapForm(QWidget* owner, const QString& title)
        : ParameterDialog(owner, title, {.cancelFirst = true}),
          customer_(form().edit("Číslo odběratele", ui::Kind::Text, Data->ffOdbPob.POS_HLA.size())),
          branch_(form().beside().edit({}, ui::Kind::Text, Data->ffOdbPob.POS_KOD.size())),
          name_(form().display({}, Data->ffOdberatele.EXT_NAC.size()).plain().bold()) {
        exportBox("Export do MS Excel");
        const auto customerCode = [this] { return customer(); };
        lookUp(customer_, customerCodes({this, {90, 40}}), Data->ffOdberatele.EXT_NAC);
        lookUp(branch_, branchCodes({this, {90, 50}}, customerCode, customerCode), Data->ffOdbPob.POS_FIR);
    }

    QString customer() const { return customer_.text(); }
    QString branch() const { return branch_.text(); }

private:
    /// Unlike other code fields, these are looked up only when they are left by a key, and never keep the focus.
    void lookUp(ui::Edit& edit, const ui::Codes& codes, const db::Text& name) {
        const auto show = [this, &edit, &name](const std::optional<QString>& code) {
            edit.set(code.value_or(""));
            name_.setText(code ? name.get() : QString());
        };
        edit.onTabExit([&edit, codes, show](bool) {
            const QString typed = edit.text().trimmed();
            show(!typed.isEmpty() && codes.find(typed) ? typed : codes.pick(typed));
        });
        edit.onLookup([&edit, codes, show] {
            if (const auto code = codes.pick(edit.text().trimmed())) show(code);
        });
    }

    ui::Edit& customer_;
    ui::Edit& branch_;
    ui::Display& name_;
};

void askAndReport(QWidget* owner, QPoint offset, const QString& title,
                  void (*report)(Station&, const QString&, const QString&, bool)) {
    TSesHisZapForm dialog(owner, title);
    dialog.placeAt(owner, offset.x(), offset.y());
    if (dialog.run()) report(*Data, dialog.customer(), dialog.branch(), dialog.exports());
}

} // namespace

void reportRentalHistory(QWidget* owner, QPoint offset) {
    askAndReport(owner, offset, "Sestava historie zápůjčky", SesHisZap);
}

void reportRentalState(QWidget* owner, QPoint offset) {
    askAndReport(owner, offset, "Sestava stavu zápůjčky", SesStaZap);
}

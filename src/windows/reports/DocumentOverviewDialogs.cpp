/*
 * Builds the parameter dialogs for the document overviews: each asks for a period and adds a note,
 * an order or an invoice filter. Callers read the choices back through accessors that go by an
 * option's position, so the labels and the accessors must be changed together.
 */
#include "windows/reports/DocumentOverviewDialogs.h"

#include "core/DataModules.h"
#include "windows/catalogue/partners/PartnerCodes.h"

namespace {

constexpr auto overviewTitle = "Sestava přehledu dokladů";
constexpr auto firstDayLabel = "Přehled dokl. vyst. od data";
constexpr auto amountNote = "Částka dokladu bez ohledu kdy byl pohyb na skladě.";

} // namespace

TSesPrehOdDo::TSesPrehOdDo(QWidget* owner) : TSesPrehOdDo(owner, overviewTitle, amountNote) {}

TSesPrehOdDo::TSesPrehOdDo(QWidget* owner, const QString& title, const QString& note) : ParameterDialog(owner, title) {
    periodFields(firstDayLabel);
    form().note(note);
    exportBox();
}

TSesPrehDodOdDo::TSesPrehDodOdDo(QWidget* owner, const QString& byPartner) : ParameterDialog(owner, overviewTitle) {
    periodFields(firstDayLabel);
    // order() reads position 0 as ByNumber and any other as ByPartner.
    order_ = &form().group("Setřízení sestavy").options({"Setřízeno dle císla dokladu", byPartner});
    exportBox();
}

TSesPrehFakOdDo::TSesPrehFakOdDo(QWidget* owner) : ParameterDialog(owner, overviewTitle) {
    periodFields(firstDayLabel);
    form().note(amountNote);
    // The order must match InvoiceSelection::Payment, because selection() casts the position to
    // it: the third option becomes the value 2.
    payment_ = &form().options(
        {"Zařadit všechny vystavené faktury", "Zařadit pouze zaplacené faktury", "Zařadit pouze nezaplacené faktury"});
    ui::CheckBox& filter = form().checkBox("Filtr na odběratele");
    customer_ = &form().beside().edit({}, ui::Kind::Text, Data->ffOdberatele.EXT_KOD.size());
    customer_->codesAlways(customerCodes({this, customerPickerOffset})).setEnabled(false);
    ui::CheckBox& toSpreadsheet = exportBox();
    // The export box is created before this handler because unticking the filter moves the focus
    // there, while ticking it moves the focus to the customer. The cast gives both branches one
    // type.
    filter.onChange([this, &filter, &toSpreadsheet] {
        customer_->setEnabled(filter.isChecked());
        focus(filter.isChecked() ? static_cast<QWidget&>(*customer_) : toSpreadsheet);
    });
}

InvoiceSelection TSesPrehFakOdDo::selection() const {
    // The enabled state of the field stands for the filter. A code left behind after unticking is
    // ignored, while a ticked filter with a blank field yields an empty string, not nullopt.
    return {.period = period(),
            .payment = InvoiceSelection::Payment(payment_->chosen()),
            .customer = customer_->isEnabled() ? std::optional(customer_->text()) : std::nullopt};
}

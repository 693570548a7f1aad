/*
 * Asks for a period and a batch number and hands both to exportucto() once the dialog is
 * confirmed. confirm() checks the number before the dialog can close, so batch() can then read the
 * same text without reporting errors.
 */
#include "windows/exchange/AccountingDialog.h"

#include "core/DataModules.h"
#include "exchange/AccountingBatch.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Edit.h"
#include "windows/reports/ParameterDialog.h"

#include <QKeyEvent>

namespace {

class TExportUctoForm : public ParameterDialog {
public:
    explicit TExportUctoForm(QWidget* owner)
        : ParameterDialog(owner, "Export do účetnictví", {.confirm = "Generuj", .cancelFirst = true}) {
        periodFields("Export faktur vystavených od data", "Export faktur vystavených do data");
        // An empty number is no number either.
        batch_ = &form()
                      .edit("Číslo dávky ", ui::Kind::Integer)
                      .check([](const QString& text) { return !text.trimmed().isEmpty(); })
                      .refusalMessage(ui::badFormat);
        batch_->set("1");
    }

    // The 0 stands for text that is no number, which confirm() does not let through; the narrowing
    // to int likewise relies on the check made there.
    int batch() const { return int(text::parseInteger(batch_->text().trimmed()).value_or(0)); }

private:
    bool keyPressed(const QKeyEvent& key) override { return key.key() == Qt::Key_Escape; }

    /// A batch number that is no whole number, or that is wider than its column, keeps the dialog open.
    bool confirm() override {
        const std::optional<qint64> number = text::parseInteger(batch_->text().trimmed());
        if (number && isBatchNumber(*number)) return true;
        // Text that is no number gets the format message; a number that isBatchNumber() refuses
        // gets the one about its width.
        sys::showMessage(number ? "Číslo dávky může mít nejvýše 4 znaky." : ui::badFormat);
        focus(*batch_);
        return false;
    }

    ui::Edit* batch_;
};

} // namespace

void exportToAccounting(QWidget* owner, ui::Offset offset) {
    TExportUctoForm dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) exportucto(*Data, dialog.batch(), dialog.period());
}

/*
 * Builds the shared date and export fields; period() dereferences pointers that stay null until
 * periodFields() has run.
 */
#include "windows/reports/ParameterDialog.h"

#include "platform/system/Clock.h"

void ParameterDialog::periodFields(const QString& fromLabel, const QString& toLabel, int daysBack) {
    from_ = &form().date(fromLabel, sys::today().addDays(-daysBack));
    to_ = &form().beside().date(toLabel, sys::today());
}

ui::CheckBox& ParameterDialog::exportBox(const QString& caption) {
    export_ = &form().checkBox(caption);
    return *export_;
}

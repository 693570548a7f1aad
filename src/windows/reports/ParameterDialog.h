#pragma once

#include "core/Period.h"
#include "platform/ui/Editor.h"

inline const ui::Buttons startAndStorno{.confirm = "Start"};

/// Asks for the choices of one summary report. It writes nothing anywhere: its caller reads the choices after run()
/// and hands them to the report's routine.
class ParameterDialog : public ui::Editor {
public:
    ParameterDialog(QWidget* owner, const QString& title, const ui::Buttons& buttons = startAndStorno)
        : Editor(owner, title, buttons) {}

    /// As typed: a first day after the last is passed on.
    Period period() const { return {from_->date(), to_->date()}; }
    /// Whether the report is also to write its spreadsheet.
    bool exports() const { return export_ && export_->isChecked(); }

protected:
    /// Two dates on one row: today, the first of them `daysBack` days earlier.
    void periodFields(const QString& fromLabel, const QString& toLabel = "do data", int daysBack = 0);
    /// Unticked.
    ui::CheckBox& exportBox(const QString& caption = "Export data do souboru XLS ( MS Excel )");

private:
    ui::Edit* from_ = nullptr;
    ui::Edit* to_ = nullptr;
    ui::CheckBox* export_ = nullptr;
};

#pragma once

#include "platform/print/Output.h"
#include "platform/ui/Editor.h"

/// Adds a list of the installed printers; a position beyond it selects none.
ui::ComboBox& addPrinterChoice(ui::Form& form, const QString& label, int position);

/// Asks how one document is to be printed. The chosen printer stays the main one until the program ends.
class TVyberTiskuDokladu : public ui::Editor {
public:
    explicit TVyberTiskuDokladu(QWidget* owner, int copies = 1);

    /// Runs the dialog; nothing when it is cancelled.
    std::optional<print::Destination> choose();

private:
    ui::Edit& copies_;
    ui::CheckBox& preview_;
    ui::ComboBox& printer_;
};

/// "Nastavení tisku sestavy": how many copies of a summary report, and the preview, chosen at first, or a printer.
/// The printer is this run's only.
class ReportSetupDialog : public ui::Editor {
public:
    explicit ReportSetupDialog(QWidget* owner);

    /// Runs the dialog; nothing when it is cancelled.
    std::optional<print::Destination> choose();

private:
    ui::Edit& copies_;
    ui::Options& output_;
    ui::ComboBox& printer_;
};

/// While it lives, routines that ask for a destination get the print dialogs.
struct PrintDialogs : print::DestinationChooser {
    std::optional<print::Destination> choose(int copies) override;
    std::optional<print::Destination> chooseReportSetup() override;
};

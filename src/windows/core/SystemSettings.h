#pragma once

#include "platform/ui/Editor.h"

/// Chooses the workstation's main printer and its receipt printer.
class TSystemNastaveni : public ui::Editor {
public:
    explicit TSystemNastaveni(QWidget* owner);

private:
    bool confirm() override;

    ui::Form& printers_;
    ui::ComboBox& mainPrinter_;
    ui::ComboBox& receiptPrinter_;
};

#pragma once

#include "platform/files/FileDialogs.h"
#include "platform/print/Output.h"

class QPrinter;

namespace ui {

struct SystemPrinters : print::Printers {
    QStringList names() const override;
    QSizeF paper(int printer) const override;
    void print(const print::Document& document, int printer, int copies) override;
};

/// One job of collated copies, lying as the document does.
void printOn(QPrinter& printer, const print::Document& document, int copies);

struct ScreenPreviewer : print::Previewer {
    bool show(const print::Document& document, const print::Destination& destination) override;
};

struct ScreenFileDialogs : files::FileDialogs {
    std::optional<QString> chooseToOpen(const Request& request) override;
    std::optional<QString> chooseToSave(const Request& request) override;
};

/// While it lives, the program has the system's printers, a preview window and file dialogs.
struct PrintServices {
    SystemPrinters printers;
    ScreenPreviewer previewer;
    ScreenFileDialogs fileDialogs;
};

} // namespace ui

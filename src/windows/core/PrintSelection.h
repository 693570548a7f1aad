#pragma once

// The print of a document with its companions, each in its own number of copies, of which 0 leaves it out.

#include "platform/print/Output.h"
#include "platform/ui/Editor.h"

/// A count of copies for each companion, the preview and the printer, which becomes the main one for the rest of the
/// run. "Tisk" refuses a count that is no whole number and takes an empty one as 0.
class PrintSelection : public ui::Editor {
public:
    struct Chosen {
        std::vector<int> copies; ///< in the order of the counts
        bool preview = false;
        int printer = 0;

        /// Where the companion of this position goes.
        print::Destination destination(int companion) const { return {preview, printer, copies.at(companion)}; }
    };

    /// Runs the dialog; nothing when it is cancelled.
    std::optional<Chosen> choose();

protected:
    PrintSelection(QWidget* owner, const QString& title);

    // Declared in this order, after whatever stands before them.
    ui::Edit& count(const QString& label, int copies);
    /// "Náhled před tiskem" and "Vybraná tiskárna". Enter in the first goes to the second.
    void previewAndPrinter();
    /// F8 prints as "Tisk" does, and F12 ticks or unticks the preview.
    void printKeys();

private:
    bool confirm() override;

    std::vector<ui::Edit*> counts_;
    ui::CheckBox* preview_ = nullptr;
    ui::ComboBox* printer_ = nullptr;
};

/// A sale invoice with its delivery note.
struct TVyberTiskuForm : PrintSelection {
    explicit TVyberTiskuForm(QWidget* owner);

    static constexpr int invoice = 0;
    static constexpr int deliveryNote = 1;
};

/// A credit note with its receipt confirmation. No report prints the stock receipt, whose count is asked all the same.
struct TVyberTiskuDobForm : PrintSelection {
    explicit TVyberTiskuDobForm(QWidget* owner);

    static constexpr int creditNote = 0;
    static constexpr int receiptConfirmation = 2;
};

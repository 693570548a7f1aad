#pragma once

// The line dialogs of contracts and returns, on the row of `Data->DokladObsah` that is in edit.

#include "windows/rental/RentalLineEditor.h"

struct RentalHeader;

/// A line that shows what the card owns, has lent, has reserved and has free.
class FreePiecesEditor : public RentalLineEditor {
protected:
    using RentalLineEditor::RentalLineEditor;

    /// The figures of a reservation's or a protocol's line: what the line itself holds does not count as reserved.
    void showBooked(const Sortiment& item);

    ui::Display& owned_ = figure("Účetně na skladě");
    ui::Display& lent_ = figure("Půjčeno");
    ui::Display& reserved_ = figure("Blokace");
    ui::Display& free_ = figure("Volně na skladě");
};

class TPujPolEdit : public FreePiecesEditor {
public:
    TPujPolEdit(QWidget* owner, const RentalHeader& contract, const DocumentLineRoutine& lines);

private:
    void showFigures(const Sortiment& item) override;
};

class TZapVraPolEdit : public RentalLineEditor {
public:
    TZapVraPolEdit(QWidget* owner, const RentalHeader& rentalReturn, const DocumentLineRoutine& lines);

private:
    void showFigures(const Sortiment& item) override;

    ui::Display& onRent_ = figure("Stav zápůjčky");
    ui::Edit& count_ = countField("Počet vrácených kusů");
    ui::CheckBox& block_;
};

#pragma once

// The dialogs of a sale invoice's line, on the row in edit of `Data->DokladObsah`.

#include "windows/documents/PricedLineDialog.h"

struct FakOdpro;

/// A line at the prices of the header's list, less a discount. It sells what the branch has on rent.
class TFakOdproPolozkaForm : public PricedLineDialog {
public:
    TFakOdproPolozkaForm(QWidget* owner, const FakOdpro& invoice);

private:
    bool checkCount(QString& typed) override;
    std::optional<double> countCeiling() override;
    void itemShown(const ItemTaken& taken) override;
    void showCorrection(const Sortiment& item, const Sklad& variant) override;
    bool keyPressed(const QKeyEvent& key) override;

    /// What the branch has on rent of the line's card and, in a change, what the line already sold.
    double holding();
    void showHolding();
};

/// A line at a variant's stock price with a mark-up, out of the rental store alone.
class TFakOdproPolozkaUpForm : public PricedLineDialog {
public:
    TFakOdproPolozkaUpForm(QWidget* owner, const FakOdpro& invoice);

private:
    bool checkCount(QString& typed) override;
    std::optional<double> countCeiling() override { return line().stock(); }
    void variantShown(const Sklad& variant) override;
    void showCorrection(const Sortiment& item, const Sklad& variant) override;
};

/// The dialog of a line, as the customer's calculation type chooses it; none for a change that it does not allow.
std::unique_ptr<LineDialog> saleLineDialog(QWidget* owner, const FakOdpro& invoice, const QString& calculation);

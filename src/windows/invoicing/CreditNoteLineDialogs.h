#pragma once

// The dialogs of a credit note's line, on the row in edit of `Data->DokladObsah`. A line of quantity 0 credits money:
// its unit price is the amount.

#include "invoicing/TaxDocuments.h"
#include "windows/documents/PricedLineDialog.h"

struct Dobropisy;

/// What the two dialogs share: the quantity above the percent, the shop's stock, and a quantity that may grow without
/// a limit but not fall below what the shop holds.
class CreditNoteLineDialog : public PricedLineDialog {
protected:
    CreditNoteLineDialog(QWidget* owner, const Dobropisy& creditNote, const PricedLine::Rules& rules,
                         const PricedLineShape& shape);

    bool checkCount(QString& typed) override;
    std::optional<double> countCeiling() override { return line().stock(); }
    void variantShown(const Sklad& variant) override;
    void showCorrection(const Sortiment& item, const Sklad& variant) override;

    /// The caption of the unit price in a change: of an amount on a value line, of one piece otherwise.
    virtual QString correctionCaption(bool isValueLine) const = 0;
};

/// For a customer priced from the list: the price of the header's list, less a discount, in the note's price `mode`.
class TDobropisPolozkaForm : public CreditNoteLineDialog {
public:
    TDobropisPolozkaForm(QWidget* owner, const Dobropisy& creditNote, PriceMode mode);

private:
    void itemShown(const ItemTaken& taken) override;
    QString correctionCaption(bool isValueLine) const override;
    bool keyPressed(const QKeyEvent& key) override;

    bool isWithVat_;
};

/// For any other customer: the variant's stock price plus a mark-up. A new line keeps the percent as the header has it,
/// and only a customer of type "B", whose change is `LinePricing::MarkUp`, has its lines changed.
class TDobropisPolozkaUpForm : public CreditNoteLineDialog {
public:
    TDobropisPolozkaUpForm(QWidget* owner, const Dobropisy& creditNote, LinePricing change);

    bool enterCorrection() override;

private:
    QString correctionCaption(bool isValueLine) const override;

    LinePricing change_;
};

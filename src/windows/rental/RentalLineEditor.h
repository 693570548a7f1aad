#pragma once

#include "platform/db/Field.h"
#include "platform/ui/Editor.h"
#include "windows/documents/CustomerDocumentKind.h"

class DocumentLineRoutine;
struct Sortiment;

/// "Položka editace": a card, its day rent and a whole number of pieces, entered into a line that is in edit. It posts
/// nothing. A count beyond what the line routine makes available keeps the focus, without a message; whether that
/// still holds is for the posting to find out.
///
/// The card's rows stand first; a dialog adds its figures and then calls countField().
class RentalLineEditor : public ui::Editor, public LineDialog {
public:
    // Both run the dialog, placed by its owner. True for "Zapiš".
    bool enterNew() override;
    /// Only the count can be changed. The dialog does not open for a card that has been deleted.
    bool enterCorrection() override;

protected:
    struct Line {
        db::Text& card;
        db::Text& name;
        db::Number& dayRent;
        db::Number& count;
    };

    RentalLineEditor(QWidget* owner, const Line& line, const QString& priceList, const DocumentLineRoutine& lines);
    /// On `Data->DokladObsah`.
    RentalLineEditor(QWidget* owner, const QString& priceList, const DocumentLineRoutine& lines);

    ui::Edit& countField(const QString& label);
    /// A row for a number of pieces that is only shown.
    ui::Display& figure(const QString& label);
    ui::Edit& cardField() const { return card_; }
    /// The count with which the line came; 0 for a new one.
    double previous() const { return previous_; }
    bool isCorrection() const { return !card_.isEnabled(); }

    /// By how many pieces of the card the line can grow, as its routine says. It can always shrink.
    double available(const Sortiment& item) const;
    /// When a card has been taken, and before a correction opens.
    virtual void showFigures(const Sortiment& item) = 0;
    /// Copies the card on which `Data->ffSortiment` stands into the line.
    void takeItem();

private:
    static constexpr ui::Offset newLineOffset{250, 35}, correctionOffset{50, 35};

    bool confirm() override;
    void takeFigures(const Sortiment& item);
    bool allowsCount(double count) const { return count <= previous_ || count - previous_ <= available_; }

    Line line_;
    QString priceList_;
    const DocumentLineRoutine& lines_;
    double previous_;
    double available_ = 0;
    ui::Edit& card_;
    ui::Edit* count_ = nullptr;
};

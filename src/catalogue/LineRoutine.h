#pragma once

// What a document's window asks of the routine that posts its lines. Every line routine (RentalLines, BookingLines,
// and those of the families to come) posts by postLine(); this is only the face that a window sees of it.

#include <memory>

struct Sortiment;

/// The line routine of one document, on the table of lines that its window shows. A line in that table is started,
/// filled by the line's dialog and then posted, or cancelled by the window.
class DocumentLineRoutine {
public:
    virtual ~DocumentLineRoutine() = default;

    /// Appends a line and fills what the document gives it, for its dialog to fill the rest.
    virtual void start() = 0;
    /// Posts the started line and stores it. False when it was refused or had nothing to post.
    [[nodiscard]] virtual bool add() = 0;
    /// Posts the change of the line in edit, whose count was `previous`, and stores it.
    [[nodiscard]] virtual bool correct(double previous) = 0;
    /// Of the current line: the count from which a correction starts.
    virtual double count() const = 0;
    /// By how many pieces of the card a line may grow. It can always shrink.
    virtual double available(const Sortiment& item) const = 0;
};

/// A routine whose calls take the table of lines, bound to the one that the window shows. `Lines` offers
/// `start(Row&)`, `add(Row&)`, `correct(Row&, double)`, `count(const Row&)` and `available(const Sortiment&)`.
template <class Lines, class Row>
class LinesOnTable final : public DocumentLineRoutine {
public:
    LinesOnTable(std::unique_ptr<Lines> lines, Row& table) : lines_(std::move(lines)), table_(table) {}

    void start() override { lines_->start(table_); }
    bool add() override { return lines_->add(table_); }
    bool correct(double previous) override { return lines_->correct(table_, previous); }
    double count() const override { return lines_->count(table_); }
    double available(const Sortiment& item) const override { return lines_->available(item); }

private:
    std::unique_ptr<Lines> lines_;
    Row& table_;
};

template <class Lines, class Row>
std::unique_ptr<DocumentLineRoutine> linesOn(std::unique_ptr<Lines> lines, Row& table) {
    return std::make_unique<LinesOnTable<Lines, Row>>(std::move(lines), table);
}

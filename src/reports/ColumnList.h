#pragma once

#include "platform/db/Field.h"
#include "reports/Layout.h"

#include <functional>
#include <optional>
#include <vector>

/// What a column shows in each row: a field of a cursor, or what a function gives.
struct Content {
    Content() = default;
    Content(const db::Field& field) : cell([&field] { return print::Cell(field); }) {}
    template <std::invocable Read>
    Content(Read read) : cell(std::move(read)) {}

    std::function<print::Cell()> cell;
    /// For an amount, in place of `cell`.
    std::function<double()> number;
    std::optional<int> decimals;
    bool isSummed = false;
};

/// In place of a number of decimals.
inline constexpr std::nullopt_t generalForm = std::nullopt;

/// A number with fixed decimals; an empty field shows as zero.
Content amount(std::function<double()> number, std::optional<int> decimals = 2);
Content amount(const db::Readable<double>& field, std::optional<int> decimals = 2);

/// An amount whose sum stands in the lines of totals.
template <class Number>
Content summed(const Number& number, std::optional<int> decimals = 2) {
    Content content = amount(number, decimals);
    content.isSummed = true;
    return content;
}

struct ListColumn {
    print::Stop stop;
    QString caption;
    Content content = {};
};

struct ListStyle {
    bool shadedCaptions = false;
    bool borderedCaptions = false; ///< a line under them
    int blankLinesAfterCaptions = 0;

    /// A page ends when fewer lines than this are left before a row, or with `breaksAfterRow` after it.
    int fewestLinesLeft = 3;
    bool breaksAfterRow = false;
    /// Prints the foot of a page that is followed by another.
    std::function<void()> pageFoot = {};
    /// A further page begins with blank lines, then what `pageHead` prints, then perhaps the captions.
    int blankLinesOnTop = 2;
    std::function<void()> pageHead = {};
    bool repeatsCaptions = false;
};

/// A table with captions, page breaks and totals, in the sheet's current font:
///
///     ColumnList list(sheet, {{left(2.0), "Datum", payment.VYP_DVS}, {right(3.0), "Částka",
///     summed(payment.VYP_HOD)}}); list.rows(payment); list.total("Celkem sestava ");
///
/// Its stops are left set, so a layout can print lines of its own between the rows.
class ColumnList {
public:
    /// Prints the captions. The columns start at the left edge, unless the first stop has a position.
    ColumnList(Sheet& sheet, std::vector<ListColumn> columns, ListStyle style = {});

    /// From now on, a change of the key ends a group with its subtotal() and a blank line; total() ends the last.
    void groupBy(const db::Field& key, std::function<QString(const QString& key)> label);

    /// One row, of what the columns read now.
    void row();
    /// A row() for every row of the cursor.
    void rows(db::Table& cursor);

    // The label stands in the first column and the sums in theirs.
    /// The sums since the last subtotal.
    void subtotal(const QString& label);
    void total(const QString& label);

    void captions();
    /// Starts a new page if too few lines are left. Rows do this themselves.
    void breakPageIfFull();

private:
    void startGroupIfNew();
    void printSums(const QString& label, const std::vector<double>& sums);

    Sheet& sheet_;
    std::vector<ListColumn> columns_;
    ListStyle style_;
    Stops stops_;
    std::vector<double> subtotals_;
    std::vector<double> totals_;

    const db::Field* groupKey_ = nullptr;
    std::function<QString(const QString&)> groupLabel_;
    std::optional<QString> group_;
};

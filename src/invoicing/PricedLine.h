#pragma once

// A line of a sale invoice or a credit note as its dialog fills it, on the row of the document's lines that is in
// edit: a card, a unit price that a percent takes from a base price, a quantity and a VAT rate. It posts nothing;
// what it leaves in the row, the document's line routine posts.

#include "catalogue/Ledger.h"
#include "invoicing/Discounts.h"

#include <QString>

#include <optional>

namespace db {
class Database;
}
struct CustomerHeader;
struct DocumentLines;
struct Sklad;
struct Sortiment;
struct Station;

/// How the percent takes the unit price from the base price.
enum class PercentApplies {
    AsDiscount, ///< from the price of the header's price list
    AsMarkUp,   ///< onto the stock price of the chosen variant
};

/// What the dialog shows once a card has been taken.
struct ItemTaken {
    std::optional<double> stock; ///< none for an item that is not kept in stock
    /// The price from which a new discounted line starts; none otherwise.
    std::optional<double> listPrice;
    std::optional<FoundDiscount> discount;
};

/// What came of a typed percent.
enum class PercentTyped {
    Taken,      ///< and the unit price follows it
    OutOfRange, ///< the percent is 0 and the unit price the base price; the field is to show the header's percent
    NotANumber, ///< the percent is the header's again and the unit price stays
};

class PricedLine {
public:
    struct Rules {
        PercentApplies applies;
        /// The book whose stock of the card the dialog shows and, for a mark-up, limits the quantity by.
        Ledger stock;
        /// A typed percent beyond it either way is refused; none: any percent.
        std::optional<double> percentLimit = std::nullopt;
    };

    PricedLine(Station& station, const CustomerHeader& header, DocumentLines& row, const Rules& rules);

    Station& station() const { return station_; }
    const CustomerHeader& header() const { return header_; }
    DocumentLines& row() const { return row_; }
    const Rules& rules() const { return rules_; }

    /// A change of a posted line, which came with `previous` pieces. A new line has none.
    void correcting(double previous);
    bool isNew() const { return isNew_; }
    double previous() const { return previous_; }

    // ---- The card and the variant

    /// Copies the card into the row and, for a discounted line, prices it by the header's price list. On a new line
    /// the header's percent is taken off at once; a discount that the customer has is only found here, and counts
    /// once the percent is taken again.
    ItemTaken takeItem(const Sortiment& item);
    /// Its stock price; a new marked-up line is priced from it.
    void takeVariant(const Sklad& variant);
    /// The card's stock in the book of the rules, over all its variants.
    double cardStock(const QString& card) const;
    /// The quantity that the card allows, as the dialog shows it and, for a mark-up, limits by.
    double stock() const { return stock_; }
    void setStock(double stock) { stock_ = stock; }

    // ---- The percent

    float percent() const { return percent_; }
    /// Found, or set by the caller: the unit price does not follow until reprice().
    void setPercent(double percent) { percent_ = float(percent); }
    /// The header's, from which a line starts.
    double headerPercent() const;
    PercentTyped takePercent(const QString& typed);
    /// One step from the typed percent, as a spin button makes it: up while below 100, down while the percent held
    /// is above 0. The new percent, which the unit price follows; none when there was no step.
    std::optional<double> stepPercent(const QString& typed, bool up);
    /// Ctrl+Up or Ctrl+Down in the percent of a sale: the typed percent, cut to whole, one up, or one down while above
    /// 0. It is only shown, and the unit price follows once the field is left. None when there is no step.
    static std::optional<double> keyStepOfPercent(const QString& typed, bool up);
    /// Ctrl+Up or Ctrl+Down in the quantity of a sale: one piece up, or down while one is left. Only leaving the field
    /// checks it.
    void keyStepOfCount(bool up);
    /// The unit price from the base price and the percent; without a base price it stays.
    void reprice();
    std::optional<float> base() const { return base_; }
    void setBase(double base) { base_ = float(base); }

private:
    Station& station_;
    const CustomerHeader& header_;
    DocumentLines& row_;
    Rules rules_;
    bool isNew_ = true;
    double previous_ = 0;
    double stock_ = 0;
    // Both are kept in single precision, as prices have always been worked out from them.
    float percent_ = 0;
    std::optional<float> base_;
};

/// A quantity typed in whole pieces. A text that is none becomes "0", and the answer is none.
std::optional<qint64> typedPieces(QString& typed);

/// The customer's discount for the card of the header's branch and price list: one on the card, or else on its group.
std::optional<FoundDiscount> discountOf(db::Database& database, const CustomerHeader& header, const Sortiment& item);

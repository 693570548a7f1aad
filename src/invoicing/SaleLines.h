#pragma once

// The lines of a sale invoice, which sells pieces of the rental store to a customer's branch. The invoice keeps no
// lines of its own: each line is the rental-store journal's rows under its number, and the header keeps the totals.

#include "core/Configuration.h"
#include "invoicing/TaxDocumentLines.h"
#include "invoicing/TaxDocuments.h"
#include "rental/RentalState.h"

#include <QString>

#include <memory>

namespace db {
class Database;
}
struct CustomerHeader;
struct FakOdpro;
struct RentalMovement;
struct Sortiment;
struct Station;

/// The discount of a sale invoice's header: above -10 and below 100. A text that is no number is refused without a
/// word.
bool checkSaleDiscount(const QString& typed);

/// Whether the invoice's branch has on rent the `count` pieces of the card that a line buys, which bought `previous`
/// before this change: a branch buys no more than it has.
bool branchCanBuy(db::Database& database, const CustomerHeader& invoice, const QString& card, double count,
                  double previous = 0);

/// The count typed into a list-price line that bought `previous` before this change: whole pieces, not below 0, that
/// the branch can buy. None otherwise, without a word.
std::optional<double> listPriceSaleCount(db::Database& database, const CustomerHeader& invoice, const QString& card,
                                         const QString& typed, double previous);

/// The count typed into a mark-up line, whole pieces and 0 when blank: any that is no more than `stock`, for a mark-up
/// line may take pieces back.
bool checkMarkUpSaleCount(QString& typed, double stock);

/// Posts the lines of one sale invoice, whose header is numbered and stays in edit, into `Data->DokladObsah`'s rows.
///
/// A line is posted whole or not at all, by postLine(), with its card locked and every test made again under that
/// lock. A new list-price line of q pieces (whole pieces, halves to even; none when below one) takes q out of the
/// branch's rental ("003") and then spreads them over the card's variants in their order, each that holds stock
/// giving what it has ("004" for each, every row at the confirmed price, rate, name and group). It is refused when the
/// branch no longer has q pieces on rent or the variants together hold fewer. A new mark-up line posts what was typed,
/// even 0 or less, as one "004" of its variant. A change posts the difference of both (a mark-up line only "004"). A
/// rate in no VAT class is refused before anything is posted. Each posted row adds to the header's totals and VAT
/// classes, in the invoice's price mode. A refusal has told the user why; then nothing has changed in the books, the
/// header is as it was, and the line is left pending for the window to cancel.
///
/// How a line is priced and the invoice's price mode are worked out once for each line, from the customer that the
/// window holds, or else from the customer's row read once.
class SaleLines : public JournalLines {
public:
    SaleLines(Station& station, FakOdpro& invoice, std::shared_ptr<const HeldCustomer> customer = nullptr);

    [[nodiscard]] bool add(DocumentLines& line);
    [[nodiscard]] bool correct(DocumentLines& line, double previous);
    /// What the branch has on rent.
    double available(const Sortiment& item) const;

private:
    struct Row;

    QString calculation() const;
    bool addListPrice(DocumentLines& line, PriceMode mode);
    bool addMarkUp(DocumentLines& line);
    void addToHeader(const Row& row, double count, PriceMode mode);
    /// Out of the branch's rental, dated as the invoice was issued.
    RentalMovement soldOut(const QString& card, double count) const;

    Station& station_;
    FakOdpro& invoice_;
    std::shared_ptr<const HeldCustomer> customer_;
};

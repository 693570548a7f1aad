#pragma once

#include "catalogue/DocumentKind.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "core/NumberSeries.h"

struct DocumentLines;
struct Sklad;
struct Sortiment;
struct Station;
struct WarehouseHeader;

/// How one of the four documents that change what the rental store owns is numbered and posted.
struct WarehouseRules {
    static constexpr int inwards = +1, outwards = -1;

    DocumentKind kind;
    Series series;
    const char* operation; ///< a JournalOperation
    int direction;
    const char* priceList; ///< of a typed line
};

inline constexpr WarehouseRules issueSlipRules{DocumentKind::Issue, &Ciselnik::CIS_VPU, JournalOperation::issue,
                                               WarehouseRules::outwards, "E"};
inline constexpr WarehouseRules receiptRules{DocumentKind::Receipt, &Ciselnik::CIS_PPU, JournalOperation::receipt,
                                             WarehouseRules::inwards, "E"};
inline constexpr WarehouseRules deliveryRules{DocumentKind::Delivery, &Ciselnik::CIS_PPD, JournalOperation::delivery,
                                              WarehouseRules::inwards, "E"};
inline constexpr WarehouseRules supplierReturnRules{DocumentKind::SupplierReturn, &Ciselnik::CIS_VRP,
                                                    JournalOperation::supplierReturn, WarehouseRules::outwards, "A"};

/// A line of a warehouse document on its way into the journal: the row of `lines` that has just been appended or put
/// into edit. A correction posts the difference, so a line is taken back by correcting it to 0.
class WarehouseLine {
public:
    WarehouseLine(Station& station, const WarehouseRules& rules, WarehouseHeader& header, DocumentLines& lines);

    DocumentLines& row() const { return line_; }
    bool isNew() const { return NovaPolozka_; }
    /// What the line has already done to the stock; negative when it took pieces out.
    double postedChange() const { return rules_.direction * PuvodniPocet_; }

    void takeItem(const Sortiment& item);
    void takeVariant(const Sklad& variant);
    /// A line that never had a quantity has left no prices in the journal; for its correction it takes today's.
    void takeMissingPrices(const Sortiment& item, const Sklad& variant);
    /// Sets the quantity and the line's values. False when the quantity is refused; for lack of the variant's stock,
    /// and only then, the user is told.
    bool takeCount(qint64 count);
    /// A new line that a file brings: whatever the document, at the card's price A, and with its count as it stands,
    /// below 0 too, which no typed line may be.
    void takeImported(const Sortiment& item, const Sklad& variant, qint64 count);

    /// By postLine(): tests the stock again, now under the card's lock, posts the movement and stores the header with
    /// its new totals, and then the row. The header stays in edit. After a refusal, of which the user is told, or an
    /// error nothing has changed and the row is still pending.
    bool post();
    /// The same on the card that the running transaction has locked already (postLine on LockedCards), in a
    /// savepoint that the caller rolls back after a refusal or an error.
    bool post(LockedCards& cards);

private:
    struct Values {
        double sale, stock, list;
    };

    void takeItem(const Sortiment& item, const char* priceList);
    void setCount(qint64 count);
    bool allows(double count) const;
    bool hasFreePieces(double count) const;
    bool variantHolds(double count) const;
    bool stockStillSuffices(const Sortiment* item) const;
    bool writeMovement(Sortiment& item);
    LineWritten write(LockedCards& cards);

    Station& station_;
    const WarehouseRules& rules_;
    WarehouseHeader& header_;
    DocumentLines& line_;
    bool NovaPolozka_;
    double PuvodniPocet_;
    Values previous_;
};

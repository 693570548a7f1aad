#pragma once

// A rental stocktaking: for each counted card a line with what the books say (owned, lent) and what was found, and a
// snapshot of the card's variants as the books had them. `HLA_PCA` of the header follows the sum of the lines'
// `IPO_DIP`. Nothing reaches the books until the stocktaking is closed; then its differences are posted into the
// rental-store journal under "010", spread over the variants by the snapshot.
//
// Each routine is one postLine() on the header, which is numbered, open and in edit under its window's lock: it is
// stored with what the user typed into it and left in edit. After a refusal or an error nothing has changed.

#include <QString>

struct InveHlavPujc;
struct Station;

/// Which cards F3 takes in, and at which price.
enum class StocktakingImport {
    AllItems,   ///< every card, at price E, type "002"
    OfProducer, ///< the cards whose `SOR_VYR` is the code, at price A, type "001"
    OfKind,     ///< the cards whose `SOR_DRU` is the code, at price A, type "001"
};

/// How a count changes a line's `IPO_SKL`.
enum class Counting {
    Adds,     ///< F2: the pieces found further
    Replaces, ///< F4: the count corrected
};

/// The three ways of closing, in the order of their dialog.
enum class StocktakingClosing {
    Refresh = 1,        ///< owned quantities and snapshot brought up to date; nothing posted, stays open
    RefreshAndPost = 2, ///< lent and owned quantities too, then the differences posted and the stocktaking closed
    Post = 3,           ///< the differences posted against the book quantities of the counting, and closed
};

class StocktakingLines {
public:
    StocktakingLines(Station& station, InveHlavPujc& header);

    /// Whether the stocktaking has a line of the card.
    bool has(const QString& card) const;

    /// The card enters the stocktaking at price E: its line, counted 0, a snapshot row for each of its variants, and
    /// its difference added to `HLA_PCA`. A card that is there already changes nothing. False for an unknown card.
    [[nodiscard]] bool enter(const QString& card);

    /// Counts the card's line, reading it inside the posting, and moves `HLA_PCA` by the change of its difference.
    /// False when the stocktaking has no line of the card, and, with a message naming the count and what the line
    /// holds, when the count would leave the pieces found below 0.
    [[nodiscard]] bool count(const QString& card, double pieces, Counting how);

    /// F3: every card of the choice that the stocktaking does not hold yet enters it, with its snapshot, in card order,
    /// and `HLA_TYP` tells the choice. Lines there already keep their counts. Answers how many cards entered.
    int importItems(StocktakingImport choice, const QString& code);

    /// Runs one closing as one posting over the stocktaking's cards, with a gauge. A stocktaking that the books have
    /// closed already, by whichever station, is refused with a message and false, and nothing is posted. A posting
    /// that the writer refuses ends it with "Nepotvrzen zápis do karty" and the card, and false: nothing is posted and
    /// it stays open. A shortage that no variant can take any more is left unposted, and once the closing is stored
    /// one message names each such card with its rest.
    [[nodiscard]] bool close(StocktakingClosing mode);

private:
    Station& station_;
    InveHlavPujc& header_;
};

#pragma once

// The lines of reservations and of damage protocols. Each confirmed line holds its count reserved on the item card
// (`SOR_PBL`), so that the sum of `BLO_KUS` over a card's lines stays its reserved quantity.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace db {
class Database;
}
class LockedCards;
struct BookingHeader;
struct PujcBlokPol;
struct Sortiment;
struct Station;

/// When a damage line is held against what its protocol's return brought back, each with its own message.
enum class ReturnTest {
    Card,  ///< a card has been taken into the line
    Count, ///< a count has been typed
    Line,  ///< the line is to be posted
};

/// The return on which the damage of a protocol was found (its `HLA_DO2`): what came back of each card. A damage line
/// takes no more pieces of a card than the return brought back, each line alone, so that two lines of one card may
/// together hold more. A protocol without a return takes any card.
class ProtocolReturn {
public:
    static constexpr auto noReturn = "0000000000";

    /// Loads the lines of the return, unless the number is noReturn. A number of no return loads nothing, and every
    /// card is then refused.
    ProtocolReturn(db::Database& database, const QString& returnNumber);

    bool isNamed() const { return number_ != noReturn; }
    bool isLoaded() const { return isLoaded_; }
    const QString& number() const { return number_; }
    /// What the return brought back of the card; none when it did not, or when its lines are not loaded.
    std::optional<double> returned(const QString& card) const;
    /// Whether the line may hold `count` pieces of the card; if not, shows why in the words of the moment, in which
    /// `typed` is the count as the user typed it.
    bool allows(const QString& card, double count, ReturnTest moment, const QString& typed = {}) const;

private:
    QString number_;
    bool isLoaded_ = false;
    std::vector<std::pair<QString, double>> pieces_;
};

/// "Vratka" of a damage protocol: a return that exists, or noReturn. Shows "Doklad vratky … nebyl nalezen " and
/// empties the number otherwise.
bool checkProtocolReturn(db::Database& database, QString& number);

/// Books the lines of one reservation or damage protocol, whose header is numbered, open and in edit under the edit
/// lock that its window holds.
///
/// Every line is posted by postLine(), in one transaction: the availability check KontrolaStavuKartaPujc with the
/// arguments of the reservation's table (a new line: change n, own 0, blocked and own blocked `SOR_PBL`; a change by
/// d from o: change d, own o, blocked `SOR_PBL` + d, own blocked `SOR_PBL`), the booking ZapisPohybuBlokPujc, the line
/// and the header as typed so far. The count is first rounded to whole pieces, halves to even, and the line stores it
/// so; a damage line also adds what it books to `BLO_REK`. A damage line over what its protocol's return brought back
/// of the card is refused first (ProtocolReturn, with the message of ReturnTest::Line).
///
/// A count below one piece after rounding (below none for a correction) is refused with a message that names it. A
/// refused check has shown its own message (none for a card without stock cards); so has a line that would book more
/// than is free (`SOR_VOL`, which another station may have taken since the dialog's check), in the words of the
/// contract line's ("Na skladě Brelinda je pouze volných … kusů !"); a booking refused otherwise (a missing card)
/// shows "Nepotvrzen zápis do karty", for a new line as for a changed one. After a refusal, and when an exception (a
/// database failure) passes through, the pending line is cancelled and nothing has changed in the books; the header
/// is as the user typed it.
class BookingLines {
public:
    /// `kind` is a BookingLineKind: it goes into `BLO_TYP` of the lines that start().
    BookingLines(Station& station, BookingHeader& header, int kind);

    /// Appends a line of the document for its editor: `BLO_TYP`, `BLO_DOK` (the header's number) and `BLO_ODB` (the
    /// header's name) are set; the editor fills the card, the name, the day price and the count (and, for damage, the
    /// description and the repair shop).
    void start(PujcBlokPol& line) const;
    static double count(const PujcBlokPol& line);
    /// By how many pieces of the card a line may grow: what is free.
    double available(const Sortiment& item) const;

    /// Books and stores the started line.
    [[nodiscard]] bool add(PujcBlokPol& line);
    /// The same on the card that the running transaction has locked already (postLine on LockedCards), in a
    /// savepoint that the caller rolls back after a refusal.
    [[nodiscard]] bool add(PujcBlokPol& line, LockedCards& cards);

    /// Books the difference of the line in edit, whose count was `previous` (whole pieces), and stores it. A line
    /// changed to its own count books 0, which is refused only while the card's free quantity is below 0.
    [[nodiscard]] bool correct(PujcBlokPol& line, double previous);

    /// F3 of a reservation: `sets` complete sets of the bulk card, one line for each component in the order of the
    /// components, each booked as add() books it, with the card's price of list C. Does nothing for `sets` of 0 or
    /// less; says so and adds nothing for a bulk card without components; shows "Nedostatečná zásoba na skladě" and
    /// adds nothing when GetMinHro gives fewer sets. A component of
    /// count 0 becomes a line of 0; one whose item card is missing is skipped; a refused one is cancelled and the next
    /// follows, so the earlier stay reserved. Answers how many lines were stored.
    int addSets(PujcBlokPol& lines, const QString& bulkCard, int sets);

private:
    /// On `held` cards, if given.
    bool post(PujcBlokPol& line, double previous, bool keepsEmpty, LockedCards* held = nullptr);

    Station& station_;
    BookingHeader& header_;
    int kind_;
};

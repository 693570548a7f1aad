#pragma once

#include "catalogue/LinePosting.h"

#include <QString>

struct CustomerHeader;
struct DocumentLines;
struct Pujcky;
struct RentalHeader;
struct RentalMovement;
struct Sortiment;
struct Station;
struct ZapVratky;

inline constexpr auto moreThanLent = "Vracíte více než bylo půjčeno";

/// A movement of the contract or return; `count` is positive out and negative back.
RentalMovement movementOn(const RentalHeader& header, const QString& card, const QString& operation, double count);

/// How many pieces of the card the document's branch has on rent now.
double piecesOnRent(const CustomerHeader& header, const QString& card);

/// Posts the lines of one contract or return, whose header is numbered and stays in edit.
///
/// A line is posted by postLine(): its movement, whatever it blocks, and the header as typed so far. The quantity is
/// tested again inside it, for another station may have been quicker. A line that is refused leaves no trace, and the
/// user is told why. `line` is a row in edit, which is stored on true and left pending otherwise.
class RentalLines {
public:
    virtual ~RentalLines() = default;

    /// Appends a line of the document for its dialog, which fills the card, the name, the day rent and the count.
    void start(DocumentLines& line) const;
    /// A line of no pieces is dropped without a word.
    [[nodiscard]] bool add(DocumentLines& line);
    /// Posts the difference from the count that the line had, even when there is none.
    [[nodiscard]] bool correct(DocumentLines& line, double previous);
    static double count(const DocumentLines& line);
    /// By how many pieces of the card a line may grow: what this document may take of it.
    virtual double available(const Sortiment& item) const = 0;

protected:
    /// A line, seen as what it changes.
    struct Entry {
        const DocumentLines& line;
        double previous;
        double increase;
        bool isNew;
    };

    RentalLines(Station& station, RentalHeader& header) : station_(station), header_(header) {}

    /// Inside the transaction, with the card locked.
    virtual LineWritten write(LockedCards& cards, const Entry& entry) = 0;
    virtual void committed() {}

    LineWritten move(LockedCards& cards, const QString& card, const QString& operation, double count);

    Station& station_;
    RentalHeader& header_;

private:
    bool post(DocumentLines& line, double previous, bool isNew);
};

/// Lends pieces that are neither lent nor reserved.
class ContractLines : public RentalLines {
public:
    ContractLines(Station& station, Pujcky& contract);

    /// What is neither lent nor reserved.
    double available(const Sortiment& item) const override;

private:
    LineWritten write(LockedCards& cards, const Entry& entry) override;
};

/// Takes back pieces that the branch has on rent. A line with `DOK_BLO` also blocks them for the repair shop, in the
/// reservation that the return's `HLA_DO3` names.
class ReturnLines : public RentalLines {
public:
    /// Only a return that is being written for the first time makes itself a reservation, at its first blocked line.
    ReturnLines(Station& station, ZapVratky& rentalReturn, bool isNew);

    /// What the branch has on rent.
    double available(const Sortiment& item) const override;

private:
    LineWritten write(LockedCards& cards, const Entry& entry) override;
    void committed() override;

    ZapVratky& return_;
    bool mayOpenReservation_;
    bool isOpeningReservation_ = false;
};

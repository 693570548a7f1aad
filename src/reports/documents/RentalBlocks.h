#pragma once

// The parts of the documents that a customer's branch signs: contracts, returns, reservations and damage protocols.

#include "core/tables/Stock.h"
#include "reports/documents/Blocks.h"

struct CustomerHeader;

/// What the head of one kind of document shows besides the parties.
struct RentalHead {
    /// Is given the owner's short name and a sheet in the title's font, and leaves its last line open.
    std::function<void(const QString& owner)> printTitle;
    QString numberLabel = "Doklad číslo";
    QDate issued;
    /// Below the date: the driver or the author, and then one more detail.
    Labelled person;
    Labelled detail;
    /// Of HLA_DO2.
    QString referenceLabel = "Objednávka";
};

/// Begins the document with its title and the boxes of the owner and the customer.
/// False, after a message and with nothing drawn, when the customer or the branch is unknown.
[[nodiscard]] bool printRentalHead(Sheet& sheet, const CustomerHeader& header, const RentalHead& head);

/// The lines of a document, under shaded captions. Its stops stay set, for the notes and the firm's text.
class RentalTable {
public:
    /// Prints the captions. Further pages begin with the title, and use smaller type and `laterStops`.
    RentalTable(Sheet& sheet, print::Cells captions, Stops stops, Stops laterStops, QString continuationTitle);

    void row(const print::Cells& cells) { sheet_.row(stops_, cells); }
    /// Follows each row and whatever is printed under it.
    void breakPageIfFull();

protected:
    Sheet& sheet_;

private:
    void printCaptions(int points);

    print::Cells captions_;
    Stops stops_;
    Stops laterStops_;
    QString continuationTitle_;
};

/// A table that shows what a piece weighs, and in the end the whole load.
class WeighedTable : public RentalTable {
public:
    WeighedTable(Sheet& sheet, db::Database& database, const QString& continuationTitle);

    /// False when the card is unknown: it then weighs nothing, and only then is the day price shown.
    bool line(const QString& card, const QString& name, const db::Number& count, double dayPrice);
    void total(const QString& label);

private:
    Sortiment item_;
    double weight_ = 0;
};

struct RentalEnding {
    /// Of a page that the notes or the closing block run on to; the number follows.
    QString continuationTitle;
    FirmText text = {};
    Signatures signatures;
    Author author = Author::Name;
};

/// The notes, and at the foot of the last page the firm's text, the signatures and the footer line.
void printRentalEnding(Sheet& sheet, const Station& station, const CustomerHeader& header, const RentalEnding& ending);

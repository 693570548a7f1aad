#pragma once

// Rental documents for tests, posted through the real writers. The cards must exist; see Makers.h.
//
//     addRentalDocument(station, {.kind = RentalDocument::Return, .date = QDate(2024, 3, 5), .lines = {{"100001",
//     4}}});

#include "rental/RentalDocuments.h"

#include <QDate>

struct Station;

struct SampleLine {
    QString card;
    double count; ///< as the clerk types it: positive also on a return or a sale
};

/// A sale only takes the pieces off the customer's rent; the store goes on owning them.
struct SampleRentalDocument {
    RentalDocument kind = RentalDocument::Contract;
    QString number = "0000000001";
    QDate date{2024, 3, 1}; ///< the one that rent goes by; the day of posting is the clock's
    QString customer = "0000002";
    QString branch = "001";
    QString priceList = "C";
    bool chargesHandling = true;
    std::vector<SampleLine> lines;
};

struct SampleReservation {
    QString number = "0000000001";
    QDate expires{2024, 3, 22};
    bool isOpen = true;
    std::vector<SampleLine> lines;
};

void addRentalDocument(Station& station, const SampleRentalDocument& sample);
void addReservation(db::Database& database, const SampleReservation& sample);
/// Books the pieces and adds their line; `kind` is a BookingLineKind, or nothing as a return leaves it.
void addBookingLine(db::Database& database, const QString& number, const SampleLine& line, std::optional<int> kind);

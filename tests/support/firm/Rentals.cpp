/*
 * Creates rental documents and reservations in two steps: the header is written straight into its
 * table, then each line goes through the program's posting functions. A refused posting becomes an
 * exception, so a test does not run on with half its data unnoticed. Dates of posting come from
 * the program's clock, so a test that depends on them must set it beforehand.
 */
#include "support/firm/Rentals.h"

#include "catalogue/Postings.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "platform/system/Clock.h"
#include "rental/Bookings.h"

namespace {

// Leaves the new row unposted, because the overloads of addHeader() still have fields of their own
// to set before they post it.
void beginHeader(CustomerHeader& header, const SampleRentalDocument& sample) {
    header.append();
    header.HLA_DO1 = sample.number;
    header.HLA_DAT = sys::today();
    header.HLA_ODB = sample.customer;
    header.HLA_ODP = sample.branch;
    header.HLA_CEN = sample.priceList;
}

// For contracts and returns. The sample's date goes into HLA_DVS here, but into HLA_DZP on a sale.
void addHeader(RentalHeader&& header, const SampleRentalDocument& sample) {
    beginHeader(header, sample);
    header.HLA_DVS = sample.date;
    header.HLA_MAN = sample.chargesHandling;
    header.post();
}

// For sales: HLA_DVS takes the clock's day, and chargesHandling has no effect.
void addHeader(FakOdpro&& header, const SampleRentalDocument& sample) {
    beginHeader(header, sample);
    header.HLA_DVS = sys::today();
    header.HLA_DZP = sample.date;
    header.post();
}

} // namespace

void addRentalDocument(Station& station, const SampleRentalDocument& sample) {
    // The type of the table object picks the overload of addHeader().
    switch (sample.kind) {
    case RentalDocument::Contract: addHeader(Pujcky(station.database), sample); break;
    case RentalDocument::Return: addHeader(ZapVratky(station.database), sample); break;
    case RentalDocument::Sale: addHeader(FakOdpro(station.database), sample); break;
    }
    for (const SampleLine& line : sample.lines) {
        // The sign tells the direction: a line of 4 is posted as 4 on a contract, and as -4 on a
        // return or a sale. A count already negative in the sample would turn a return into an
        // issue.
        const RentalMovement movement{.customer = sample.customer,
                                      .branch = sample.branch,
                                      .card = line.card,
                                      .document = sample.number,
                                      .operation = operationOf(sample.kind),
                                      .count = sample.kind == RentalDocument::Contract ? line.count : -line.count,
                                      .date = sample.date};
        if (!ZapisPohybuZap(station, movement)) throw Error(postingRefused);
    }
}

// The lines are added after the header is posted, and each books its pieces on its card.
void addReservation(db::Database& database, const SampleReservation& sample) {
    PujcBloHlav header(database);
    header.append();
    header.HLA_DO1 = sample.number;
    header.HLA_DAT = sys::today();
    header.HLA_EXP = sample.expires;
    header.HLA_PRN = sample.isOpen;
    header.post();
    for (const SampleLine& line : sample.lines)
        addBookingLine(database, sample.number, line, BookingLineKind::reservation);
}

void addBookingLine(db::Database& database, const QString& number, const SampleLine& line, std::optional<int> kind) {
    // The booking comes before the line, so a refusal throws without leaving a line that has no
    // booked pieces behind it.
    if (!ZapisPohybuBlokPujc(database, line.card, line.count)) throw Error(postingRefused);
    PujcBlokPol lines(database);
    lines.append();
    lines.BLO_DOK = number;
    lines.BLO_KAV = line.card;
    lines.BLO_KUS = line.count;
    // Without a kind the field stays as append() left it, which differs from writing some kind of
    // its own.
    if (kind) lines.BLO_TYP = *kind;
    lines.post();
}

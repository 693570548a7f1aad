#include "exchange/OpenBusinessImport.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/Prices.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "exchange/RepeatedFailures.h"
#include "platform/db/Errors.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "rental/BookingLines.h"
#include "rental/Bookings.h"
#include "rental/RentalLines.h"

namespace {

/// What both types take from the header: the branch it is for.
struct Branch {
    QString customer; ///< `ODBERATEL`
    QString branch;   ///< `PROVOZOVNA`

    explicit Branch(const Captured& header) : customer(header.text("ODBERATEL")), branch(header.text("PROVOZOVNA")) {}
    Branch() = default;

    /// Codes that run together into fewer than ten characters name no branch of ours.
    bool isWhole() const { return (customer + branch).trimmed().size() > 9; }
};

/// The branch's row, when the customer has it.
bool findBranch(OdbPob& row, const Branch& codes) {
    return codes.isWhole() && row.find(row.KOD, codes.customer, codes.branch);
}

/// The quantity of a line, or nothing for a line to leave out. A quantity that cannot be read is told of first, as
/// the file gives it; a line without its card, its quantity or a header to join is then named.
std::optional<double> piecesOf(const Captured& line, bool hasHeader) {
    const std::optional<double> pieces = line.number("KUSY");
    if (!hasHeader || line.text("KARTA").isEmpty() || line.text("KUSY").isEmpty()) throw ElementLeftOut();
    return pieces;
}

/// The card of the line, or a message why the line is left out.
bool isStockedCard(db::Database& database, const Sortiment* item, const QString& card) {
    if (!item) {
        showFailure("Karta " + card + " není v sortimentu ");
        return false;
    }
    if (Sklad variant(database); !variant.find(variant.KAV, item->SOR_KAV.get())) {
        showFailure("Karta " + card + " není ve skladu ");
        return false;
    }
    return true;
}

/// A writer that refuses a card the document holds locked has met a failure of the database, which must not leave
/// the document without the line: the document goes back whole, and the file ends.
struct PostingRefused : db::Failure {
    PostingRefused() : Failure(postingRefused) {}
};

/// Leaves a header that its step could not finish, so that no line joins it.
template <class Step>
void makeHeader(db::Table& header, bool& isMade, Step step) {
    isMade = false;
    try {
        step();
        isMade = true;
    } catch (...) {
        header.cancel();
        throw;
    }
}

class RentalSteps : public DocumentSteps {
public:
    explicit RentalSteps(Station& station) : station_(station), contract_(station.database) {}

    void begin(const ReadDocument&, LockedCards& cards) override { cards_ = &cards; }

    void end(const Captured& element) override {
        if (element.name() == u"HLAVICKA") {
            codes_ = Branch(element);
            element.date("VYSTAVENO"); // not taken, but a date that cannot be read is told of
            makeHeader(contract_, isMade_, [&] { makeContract(); });
        } else if (element.name() == u"POLOZKA") {
            lend(element);
        }
    }

    void finish() override {
        sys::showMessage("Konec dokladu " + codes_.customer + "/" + codes_.branch);
        // A document without its contract has nothing to finish, and says so.
        if (!isMade_) throw ElementLeftOut();
        contract_.post();
    }

private:
    void makeContract() {
        db::Database& database = station_.database;
        contract_.append();
        contract_.HLA_DVS = sys::today();
        contract_.HLA_ODB = codes_.customer;
        contract_.HLA_ODP = codes_.branch;
        numberDocument(contract_, &Ciselnik::CIS_PUJ);

        Odberatele customer(database);
        OdbPob branch(database);
        if (!customer.find(customer.KOD, codes_.customer) || !findBranch(branch, codes_)) {
            showFailure("Odběratel " + codes_.customer + codes_.branch + " nenalezen ");
            return;
        }
        contract_.HLA_NAC = branch.POS_FIR;
        contract_.HLA_CEN = customer.EXT_CEP;
        contract_.post();
        contract_.edit();
        if (!isPriceList(database, contract_.HLA_CEN))
            sys::showMessage("U Odb " + contract_.HLA_ODB + "/" + contract_.HLA_ODP + " není zadán ceník.");
    }

    void lend(const Captured& line) {
        const QString card = rentalCard(line);
        const std::optional<double> pieces = piecesOf(line, isMade_);
        if (!pieces) return;

        db::Database& database = station_.database;
        const bool isLent = postLine(*cards_, {database, contract_, nullptr, {card}}, [&](LockedCards& locked) {
            Sortiment* item = locked.find(card);
            if (!isStockedCard(database, item, card)) return LineWritten::Refused;
            // The pieces are out already: the check asks only whether the store owns them.
            const double reserved = item->SOR_PBL;
            if (!KontrolaStavuKartaPujc(database, item->SOR_KAV, *pieces, 0, reserved, reserved))
                return LineWritten::Refused;
            if (!ZapisPohybuZap(station_, *item,
                                movementOn(contract_, item->SOR_KAV, RentalOperation::contract, *pieces)))
                throw PostingRefused();
            return LineWritten::Yes;
        });
        // A refused line has told why, and the next one follows.
        if (!isLent) throw ElementRefused();
    }

    Station& station_;
    LockedCards* cards_ = nullptr; ///< those of the document's lines
    Pujcky contract_;
    Branch codes_;
    bool isMade_ = false;
};

class ReservationSteps : public DocumentSteps {
public:
    explicit ReservationSteps(Station& station)
        : station_(station), reservation_(station.database),
          lines_(station, reservation_, BookingLineKind::reservation), line_(station.database) {}

    void begin(const ReadDocument&, LockedCards& cards) override { cards_ = &cards; }

    void end(const Captured& element) override {
        if (element.name() == u"HLAVICKA") {
            makeHeader(reservation_, isMade_, [&] { makeReservation(element); });
        } else if (element.name() == u"POLOZKA") {
            book(element);
        }
    }

    void finish() override {
        if (isMade_) reservation_.post();
    }

private:
    void makeReservation(const Captured& header) {
        const Branch codes(header);
        header.date("VYSTAVENO"); // not taken, but a date that cannot be read is told of
        reservation_.append();
        openNewBooking(reservation_, station_.user.initials, header.date("EXPIRACE").value_or(QDate()));
        reservation_.HLA_ODB = codes.customer;
        reservation_.HLA_ODP = codes.branch;
        reservation_.HLA_CEN = header.text("CENIK");
        reservation_.HLA_KDO = header.decoded("BLOKOVAL");
        numberDocument(reservation_, &Ciselnik::CIS_PBL);

        // Without its customer the reservation still holds its pieces, under the codes alone.
        Odberatele customer(station_.database);
        OdbPob branch(station_.database);
        if (customer.find(customer.KOD, codes.customer) && findBranch(branch, codes)) {
            reservation_.HLA_NAC = branch.POS_FIR;
            reservation_.post();
            reservation_.edit();
        }
    }

    void book(const Captured& line) {
        const QString card = line.text("KARTA");
        const std::optional<double> pieces = piecesOf(line, isMade_);
        if (!pieces) return;

        const Sortiment* item = cards_->find(card);
        if (!isStockedCard(station_.database, item, card)) return;
        const QString priceList = reservation_.HLA_CEN;
        lines_.start(line_);
        line_.BLO_KAV = item->SOR_KAV;
        line_.BLO_NAC = item->SOR_NAC;
        line_.BLO_KUS = *pieces;
        if (priceListIndex(priceList)) line_.BLO_PC1 = priceOf(*item, priceList);
        // A refused line has told why, and the next one follows.
        if (!lines_.add(line_, *cards_)) throw ElementRefused();
    }

    Station& station_;
    LockedCards* cards_ = nullptr; ///< those of the document's lines
    PujcBloHlav reservation_;
    BookingLines lines_;
    PujcBlokPol line_;
    bool isMade_ = false;
};

} // namespace

QString rentalCard(const Captured& line) {
    return (line.text("KARTA") + line.text("VARIANTA")).left(cardWidth);
}

std::unique_ptr<DocumentSteps> rentalSteps(Station& station, const ImportTarget&) {
    return std::make_unique<RentalSteps>(station);
}

std::unique_ptr<DocumentSteps> reservationSteps(Station& station, const ImportTarget&) {
    return std::make_unique<ReservationSteps>(station);
}

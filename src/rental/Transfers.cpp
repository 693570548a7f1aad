#include "rental/Transfers.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "catalogue/Terms.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/EditLock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "rental/Bookings.h"
#include "rental/RentalLines.h"

#include <functional>

namespace {

/// What the new contract takes from the document and the clerk.
struct ContractTerms {
    QString customer;
    QString branch;
    QString name;
    QString priceList;
    QString reference; ///< `HLA_DO2`
    QString vehicle;
    QString driver;
    QDate issued;
};

struct Lending {
    Transferred done;
    bool isAnyRefused = false;
};

/// Pieces still held count as whole ones.
double piecesOf(const PujcBlokPol& line) {
    return text::roundHalfEven(line.BLO_KUS);
}

/// Lends the document's chosen lines on a new contract, in one transaction under the document's edit lock, and gives
/// `staysOpen` the say over its `HLA_PRN`. A line is lent and released together or not at all; one that a check refuses
/// keeps its count and its reservation.
Lending lendOnContract(Station& station, BookingHeader& document, const ContractTerms& terms,
                       const std::function<bool(const PujcBlokPol&)>& takes,
                       const std::function<bool(const Lending&)>& staysOpen) {
    db::Database& database = station.database;
    const db::EditLock lock(document);
    document.refresh();

    PujcBlokPol lines(database);
    lines.setRange(lines.DO1, document.HLA_DO1);
    lines.setFilter([&] { return takes(lines); });
    QStringList cards;
    for (const PujcBlokPol& line : db::each(lines))
        if (piecesOf(line) > 0) cards << line.BLO_KAV.get().toUpper();

    Lending lending;
    Pujcky contract(database);
    bool isMade = false;
    const auto makeContract = [&] {
        isMade = true;
        contract.append();
        contract.HLA_DVS = terms.issued;
        contract.HLA_MAN = true;
        contract.HLA_DO2 = terms.reference;
        contract.HLA_SPZ = terms.vehicle;
        contract.HLA_DRV = terms.driver;
        contract.HLA_ODB = terms.customer;
        contract.HLA_ODP = terms.branch;
        contract.HLA_CEN = terms.priceList;
        contract.HLA_NAC = terms.name;
        contract.HLA_REF = station.user.initials;
        numberDocument(contract, &Ciselnik::CIS_PUJ);
    };

    const bool isDone = postLine({database, document, nullptr, cards}, [&](LockedCards& locked) {
        for (PujcBlokPol& line : db::each(lines)) {
            const double count = piecesOf(line);
            if (count <= 0) continue;
            if (!isMade) makeContract();

            const QString card = line.BLO_KAV;
            Sortiment* item = locked.find(card);
            if (!item) {
                // A deleted card holds nothing; a line added since the cards were locked waits for the next transfer.
                lending.isAnyRefused |= !cards.contains(card.toUpper());
                continue;
            }
            // Lending what the release frees needs less stock than the release, whose check therefore suffices.
            const double reserved = item->SOR_PBL;
            if (!KontrolaStavuKartaPujc(database, card, -count, count, reserved - count, reserved)) {
                lending.isAnyRefused = true;
                continue;
            }
            // The card is locked, so only the database can refuse either: then nothing of the transfer stays. The
            // writer stores the release with the loan.
            if (!ZapisPohybuBlokPujc(*item, -count) ||
                !ZapisPohybuZap(station, *item, movementOn(contract, card, RentalOperation::contract, count)))
                return LineWritten::RefusedByWriter;
            line.edit();
            line.BLO_KUS = 0;
            line.post();
            ++lending.done.lines;
        }
        document.HLA_PRN = staysOpen(lending);
        return LineWritten::Yes;
    });
    document.cancel();
    if (!isDone) return {};
    if (isMade) lending.done.contract = contract.HLA_DO1;
    return lending;
}

} // namespace

Transferred transferReservation(Station& station, PujcBloHlav& reservation, const ReservationTransfer& typed) {
    const ContractTerms terms{.customer = reservation.HLA_ODB,
                              .branch = reservation.HLA_ODP,
                              .name = reservation.HLA_NAC,
                              .priceList = reservation.HLA_CEN,
                              .reference = typed.order,
                              .vehicle = typed.vehicle,
                              .driver = typed.driver,
                              .issued = typed.issued};
    const Lending lending = lendOnContract(
        station, reservation, terms, [](const PujcBlokPol& line) { return !line.isDamage(); },
        [](const Lending& lending) { return lending.isAnyRefused; });
    if (!lending.done.contract.isEmpty())
        sys::showMessage("Převod na zápůjčku " + lending.done.contract + " dokončen !");
    return lending.done;
}

namespace {

/// The customer branch that stands for the repair shop, or a message why there is none.
bool findRepairShop(db::Database& database, const QString& code, ContractTerms& terms) {
    Opravny shop(database);
    // The index finds a code that begins with the one typed, and so any shop for an empty one.
    if (code.isEmpty() || !shop.find(shop.KOD, code) || shop.OPR_KOD.trimmed() != code) {
        sys::showMessage("Typ " + code + " nenalezen v číselníku opraven.");
        return false;
    }
    const QString customer = shop.OPR_EXT, branch = shop.OPR_EXP;
    Odberatele customers(database);
    if (customer.trimmed().isEmpty() || !customers.find(customers.KOD, customer.trimmed())) {
        sys::showMessage("Odběratel " + customer + " nenalezen v seznamu odběratelů");
        return false;
    }
    OdbPob branches(database);
    if (customer.trimmed().size() + branch.trimmed().size() <= 9 ||
        !branches.find(branches.KOD, customer.trimmed(), branch.trimmed())) {
        sys::showMessage("Pobočka odběratele " + customer + "/" + branch + " nenalezen v seznamu poboček odběratelů");
        return false;
    }
    terms.customer = customer;
    terms.branch = branch;
    terms.name = branches.POS_FIR;
    terms.priceList = salePriceList(branches, customers);
    return true;
}

} // namespace

Transferred transferToRepairShop(Station& station, PujcVadyHlav& protocol, const QString& repairShop) {
    const QString code = repairShop.trimmed();
    ContractTerms terms{.reference = protocol.HLA_DO1, .issued = sys::today()};
    Transferred done;
    if (findRepairShop(station.database, code, terms)) {
        done = lendOnContract(
                   station, protocol, terms,
                   [&](const PujcBlokPol& line) { return line.isDamage() && line.BLO_OPR.get() == code; },
                   [](const Lending&) { return false; })
                   .done;
    }
    if (done.contract.isEmpty())
        sys::showMessage(nothingToTransfer);
    else
        sys::showMessage("Převod na zápůjčku " + done.contract + " dokončen, převedeno " + QString::number(done.lines) +
                         " položek !");
    return done;
}

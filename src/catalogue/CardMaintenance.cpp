/*
 * Deletes an item card or gives it a new number, together with the rows of other tables that name
 * it. Both operations work in one transaction and take hold of the card's own row before they
 * touch the rest, and both walk the same list of dependent tables. Deletion first looks for
 * movements and bookings that forbid it, while renumbering takes those rows along.
 */
#include "catalogue/CardMaintenance.h"

#include "core/tables/Bookings.h"
#include "core/tables/Offers.h"
#include "core/tables/Repricing.h"
#include "core/tables/Shop.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/system/Messages.h"

namespace {

using CardFieldAction = std::function<void(const db::Field& card)>;

/// The card field of each table whose rows go with their card.
void forEachDependent(db::Database& database, const CardFieldAction& action) {
    // A table listed here is both emptied by a deletion and renumbered by ZmenaCisla. The journals
    // and PujcBlokPol stay out, because a deletion must not touch them.
    action(Sklad(database).SKL_KAV);
    action(SkladPujc(database).SKL_KAV);
    action(NabPol(database).NAP_KAV);
    action(ObjPol(database).BLO_KAV);
    action(BlokacePolozky(database).BLO_KAV);
    action(InvePol(database).IPO_KAV);
    action(InveSkl(database).IPS_KAV);
    action(PrecPol(database).PRP_KAV);
}

/// The number of a document that moved the card.
std::optional<QString> firstMovement(db::Database& database, const QString& card) {
    // One hit is enough to refuse, so the search stops at the first journal that knows the card.
    if (Denik row(database); row.find(row.KAV, card)) return row.DEN_DOK.get();
    if (DenikPujc row(database); row.find(row.KAV, card)) return row.DEN_DOK.get();
    if (ZapujDen row(database); row.find(row.KAO, card)) return row.ZAP_DOK.get();
    return {};
}

/// The number of a reservation or a damage protocol that still holds pieces of the card.
std::optional<QString> firstBooking(db::Database& database, const QString& card) {
    PujcBlokPol lines(database);
    // A line whose count is down to 0 holds nothing: of lines with 0, 0 and 2 pieces, the third
    // gives the answer.
    for (const PujcBlokPol& line : db::each(lines, lines.KAV, card))
        if (line.BLO_KUS != 0) return line.BLO_DOK.get();
    return {};
}

bool deleteUnmovedCard(db::Database& database, const QString& card) {
    db::Transaction transaction(database);
    Sortiment item(database);
    // The lock comes before the checks, so that no posting can slip in between them and the
    // deletion.
    if (!item.findForUpdate(item.KAV, card)) return false;
    if (const auto document = firstMovement(database, card)) {
        sys::showMessage("Kartu " + card + " nelze odstranit, protože má pohyb na dokladu " + *document);
        return false;
    }
    // The line would outlive the card, and one day release its pieces from a new card of the same number.
    if (const auto document = firstBooking(database, card)) {
        sys::showMessage("Kartu " + card + " nelze odstranit, protože má rezervaci na dokladu " + *document);
        return false;
    }

    // Put together now, while the cursor still stands on the card.
    const QString confirmation = "Karta " + item.SOR_KAV.get() + ' ' + item.SOR_NAC.get() + " odstraněna ";
    forEachDependent(database, [&](const db::Field& field) {
        database.execute(db::Sql("DELETE FROM") << field.table() << "WHERE" << field.is(card));
    });
    // findForUpdate has left the row in edit, which must end before the row is removed.
    item.cancel();
    item.remove();
    transaction.commit();
    // Told only after the commit, so a deletion that fails there is not announced as done.
    sys::showMessage(confirmation);
    return true;
}

} // namespace

bool KartaDelete(db::Database& database, const QString& card) {
    try {
        return deleteUnmovedCard(database, card);
    } catch (const Error& error) {
        sys::showMessage(messageOf(error));
        return false;
    }
}

bool ZmenaCisla(db::Database& database, const QString& newNumber, const QString& oldNumber) {
    db::Transaction transaction(database);
    Sortiment item(database);
    // This also refuses a card's own present number. ZmenaCisla catches no Error; unlike with
    // KartaDelete, a database failure reaches the caller.
    if (item.find(item.KAV, newNumber)) {
        sys::showMessage("Nelze - nové číslo již existuje");
        return false;
    }

    const auto renumber = [&](const db::Field& field) {
        database.execute(db::Sql("UPDATE")
                         << field.table() << "SET" << field.becomes(newNumber) << "WHERE" << field.is(oldNumber));
    };
    renumber(item.SOR_KAV); // first, for it locks the card against postings
    renumber(Denik(database).DEN_KAV);
    renumber(DenikPujc(database).DEN_KAV);
    renumber(ZapujDen(database).ZAP_KAV);
    renumber(PujcBlokPol(database).BLO_KAV);
    forEachDependent(database, renumber);
    transaction.commit();
    return true;
}

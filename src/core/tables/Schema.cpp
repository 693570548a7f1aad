/*
 * Keeps the single list of stored tables that both the creation of a new database and the
 * completion of an older one go through. forEachTable builds a cursor for each listed type and
 * hands it to the action; createTables runs it directly, while completeTables hands it to the
 * database as a callback. A new table type has to be added to the list, or neither path will reach
 * it.
 */
#include "core/tables/Schema.h"

#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "core/tables/Calendar.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/Locks.h"
#include "core/tables/Offers.h"
#include "core/tables/Partners.h"
#include "core/tables/Payments.h"
#include "core/tables/Prices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Repricing.h"
#include "core/tables/Shop.h"
#include "core/tables/Stock.h"
#include "core/tables/Stocktaking.h"
#include "core/tables/Texts.h"
#include "core/tables/Users.h"
#include "core/tables/WarehouseHeaders.h"

namespace {

// The comma fold calls the action from left to right, in the order of the template arguments. It
// is one full expression, so the temporary cursors of a call all live until its end:
// visit<Vlastnik, Prodejny, Opravny> holds three at once before it frees them. An action must not
// keep the reference it gets.
template <class... Tables>
void visit(db::Database& database, const TableAction& action) {
    (action(*std::make_unique<Tables>(database)), ...);
}

} // namespace

// RentalHistory and PaymentSums are left out because they live in memory and have nothing to
// create in the database.
void forEachTable(db::Database& database, const TableAction& action) {
    visit<Sortiment, Sklad, SkladPujc, Denik, DenikPujc, ZapujDen>(database, action);
    visit<Ciselnik>(database, action);
    visit<Vlastnik, Prodejny, Opravny>(database, action);
    visit<Uzivatele, UzivSkup, UziPopPrav, UziPrava>(database, action);
    visit<Semafor>(database, action);
    visit<Poznamky, Hlasky>(database, action);
    visit<Kalendar>(database, action);
    visit<Odberatele, OdbPob, Maska, Dodavatele>(database, action);
    visit<Ceniky, SlevaKarta, SlevaSkupina>(database, action);
    visit<SortiDruh, SortiSkup, SortiPodSkp, SortiVyrobce, MjeJed, FormaUhrady, FormaDopravy, TypOdberatele, TypSlevOdb,
          TypVydeje, InveTyp, TypPlatby>(database, action);
    visit<VydejkyPujc, PrijemkyPujc, DodavkyPujc, VratkyPujc>(database, action);
    visit<Pujcky, ZapVratky>(database, action);
    visit<PujcBloHlav, PujcVadyHlav, PujcBlokPol>(database, action);
    visit<HroKar, HroKarPol>(database, action);
    visit<FakOdpro, FakNajem, FakNajemInt, PujcNajemPolCen, Dobropisy, FakVolHla, FakVolPol, FaktSlevy>(database,
                                                                                                        action);
    visit<Vypisy>(database, action);
    visit<NabHlav, NabPol, NabFazePopis>(database, action);
    visit<PrecHlav, PrecPol>(database, action);
    visit<InveHlavPujc, InvePolPujc, InveSklPujc>(database, action);
    visit<Faktury, FakZakazky, FakZakInt, Uctenky, InveHlav, InvePol, InveSkl, ObjPol, BlokacePolozky, PodklPol,
          Pokladna>(database, action);
}

void createTables(db::Database& database) {
    forEachTable(database, [](db::Table& table) { table.create(); });
}

void completeTables(db::Database& database) {
    // The walk is passed, not run, so completeSchema supplies the action and decides when the
    // tables are visited.
    database.completeSchema([&database](const TableAction& action) { forEachTable(database, action); });
}

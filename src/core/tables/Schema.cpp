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

template <class... Tables>
void create(db::Database& database) {
    (Tables(database).create(), ...);
}

} // namespace

void createTables(db::Database& database) {
    create<Sortiment, Sklad, SkladPujc, Denik, DenikPujc, ZapujDen>(database);
    create<Ciselnik>(database);
    create<Vlastnik, Prodejny, Opravny>(database);
    create<Uzivatele, UzivSkup, UziPopPrav, UziPrava>(database);
    create<Semafor>(database);
    create<Poznamky, Hlasky>(database);
    create<Kalendar>(database);
    create<Odberatele, OdbPob, Maska, Dodavatele>(database);
    create<Ceniky, SlevaKarta, SlevaSkupina>(database);
    create<SortiDruh, SortiSkup, SortiPodSkp, SortiVyrobce, MjeJed, FormaUhrady, FormaDopravy, TypOdberatele,
           TypSlevOdb, TypVydeje, InveTyp, TypPlatby>(database);
    create<VydejkyPujc, PrijemkyPujc, DodavkyPujc, VratkyPujc>(database);
    create<Pujcky, ZapVratky>(database);
    create<PujcBloHlav, PujcVadyHlav, PujcBlokPol>(database);
    create<HroKar, HroKarPol>(database);
    create<FakOdpro, FakNajem, FakNajemInt, PujcNajemPolCen, Dobropisy, FakVolHla, FakVolPol, FaktSlevy>(database);
    create<Vypisy>(database);
    create<NabHlav, NabPol, NabFazePopis>(database);
    create<PrecHlav, PrecPol>(database);
    create<InveHlavPujc, InvePolPujc, InveSklPujc>(database);
    create<Faktury, FakZakazky, FakZakInt, Uctenky, InveHlav, InvePol, InveSkl, ObjPol, BlokacePolozky, PodklPol,
           Pokladna>(database);
}

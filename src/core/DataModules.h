#pragma once

// The cursors that windows share. Code below the windows takes a Station and brings its own cursors.

#include "core/RememberedRow.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/BulkCards.h"
#include "core/tables/Calendar.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Counters.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/Offers.h"
#include "core/tables/Partners.h"
#include "core/tables/Payments.h"
#include "core/tables/Prices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "core/tables/Stocktaking.h"
#include "core/tables/Texts.h"
#include "core/tables/Users.h"
#include "core/tables/WarehouseHeaders.h"

#include <QPoint>

/// The main data module. Like the other two, it is the global one of its kind for as long as it lives.
struct TData : Station {
    TData();
    ~TData();

    Sortiment ffSortiment{database};
    Sklad ffSklad{database};
    SkladPujc ffSkladPujc{database};
    Denik ffDenik{database};
    DenikPujc ffDenikPujc{database};
    ZapujDen ffZapujDen{database};
    HroKar ffHroKar{database};
    HroKarPol ffHroKarPol{database};

    Odberatele ffOdberatele{database};
    OdbPob ffOdbPob{database};
    Maska ffMaska{database};
    Dodavatele ffDodavatele{database};
    Ceniky ffCeniky{database};
    SlevaKarta ffSlevaKarta{database};
    SlevaSkupina ffSlevaSkupina{database};

    Dobropisy ffDobropisy{database};
    Vypisy ffVypisy{database};
    NabPol ffNabPol{database};
    PrecHlav ffPrecHlav{database};
    PrecPol ffPrecPol{database};
    InveHlavPujc ffInveHlavPujc{database};
    InvePolPujc ffInvePolPujc{database};
    InveSklPujc ffInveSklPujc{database};
    Poznamky ffPoznamky{database};

    SortiDruh ffSortiDruh{database};
    SortiSkup ffSortiSkup{database};
    SortiPodSkp ffSortiPodSkp{database};
    SortiVyrobce ffSortiVyrobce{database};
    MjeJed ffMjeJed{database};
    FormaUhrady ffFormaUhrady{database};
    FormaDopravy ffFormaDopravy{database};
    TypOdberatele ffTypOdberatele{database};
    TypSlevOdb ffTypSlevOdb{database};
    TypVydeje ffTypVydeje{database};
    InveTyp ffInveTyp{database};
    TypPlatby ffTypPlatby{database};

    Vlastnik ffVlastnik{database};
    Prodejny ffProdejny{database};
    Ciselnik ffCiselnik{database};
    Hlasky ffHlasky{database};
    Uzivatele ffUzivatele{database};
    UzivSkup ffUzivSkup{database};
    UziPopPrav ffUziPopPrav{database};
    UziPrava ffUziPrava{database};

    DocumentLines DokladObsah;
    RentalHistory HistoriePujcky;
    PaymentSums SumUhrada{database};

    /// The top left corner of the list that was active last; pickers and line editors open at an offset from it.
    QPoint listPosition;

    // The item, customer and supplier that the user chose last, on which their lists open again.
    bool SetLastSor() { return lastItem_.remember(); }
    bool GetLastSor() { return lastItem_.restore(); }
    void rememberItemOrder(const db::Index& order) { lastItem_.rememberOrder(order); }
    bool SetLastOdb() { return lastCustomer_.remember(); }
    bool GetLastOdb() { return lastCustomer_.restore(); }
    bool SetLastDod() { return lastSupplier_.remember(); }
    bool GetLastDod() { return lastSupplier_.restore(); }

private:
    RememberedRow lastItem_{ffSortiment.KAV};
    RememberedRow lastCustomer_{ffOdberatele.KOD};
    RememberedRow lastSupplier_{ffDodavatele.KOD};
    TData* previous_;
};

/// The documents of the rental store.
struct TDataPujc {
    explicit TDataPujc(Station& station);
    ~TDataPujc();

    db::Database& database;

    DodavkyPujc ffDodavkyPujc{database};
    VratkyPujc ffVratkyPujc{database};
    VydejkyPujc ffVydejkyPujc{database};
    PrijemkyPujc ffPrijemkyPujc{database};

    Pujcky ffPujcky{database};
    ZapVratky ffZapVratky{database};
    PujcBloHlav ffPujcBloHlav{database};
    PujcVadyHlav ffPujcVadyHlav{database};
    PujcBlokPol ffPujcBlokPol{database};
    Opravny ffOpravny{database};

    FakOdpro ffFakOdpro{database};
    FakNajem ffFakNajem{database};
    FakNajemInt ffFakNajemInt{database};
    PujcNajemPolCen ffPujcNajemPolCen{database};
    NabHlav ffNabHlav{database};
    NabFazePopis ffNabFazePopis{database};

    Kalendar ffKalendar{database};

private:
    TDataPujc* previous_;
};

/// The general invoices.
struct TDataVol {
    explicit TDataVol(Station& station);
    ~TDataVol();

    FakVolHla ffFakVolHla;
    FakVolPol ffFakVolPol;
    /// The lines of the invoice that the list copies, until the copy's window has filed them.
    ::MemVolPol MemVolPol;

private:
    TDataVol* previous_;
};

inline TData* Data = nullptr;
inline TDataPujc* DataPujc = nullptr;
inline TDataVol* DataVol = nullptr;

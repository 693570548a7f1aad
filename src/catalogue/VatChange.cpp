#include "catalogue/VatChange.h"

#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"

void convertItemVatRates(Station& station) {
    const VatRates& current = station.configuration.vat;
    const VatRates& previous = station.configuration.previousVat;

    // All or nothing: where the new high rate is the previous reduced one, a half-done run could not be repeated.
    db::Transaction transaction(station.database);
    Sortiment items(station.database);
    for (Sortiment& item : db::each(items, items.KAV)) {
        const double rate = item.SOR_DAN;
        if (rate != previous.high && rate != previous.reduced) continue;
        item.edit();
        item.SOR_DAN = rate == previous.high ? current.high : current.reduced;
        item.post();
    }
    transaction.commit();
}

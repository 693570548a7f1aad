/*
 * Stores the components of bulk cards and answers what one set rents for and how its components
 * stand in stock. A write posts the component and, for a new number, its card in one transaction.
 * The price and the stock table walk the components by card number and look up each one's item by
 * `HKP_KAV`, passing over those whose item is not found.
 */
#include "rental/BulkCards.h"

#include "catalogue/Prices.h"
#include "core/tables/BulkCards.h"
#include "core/tables/Prices.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"

bool isBulkCardTaken(db::Database& database, const QString& number) {
    HroKar card(database);
    return card.find(card.HKA, number);
}

void ZapisHroKarPol(HroKarPol& component, const QString& number, const QString& name) {
    db::Transaction transaction(component.database());
    transaction.protect(component);
    HroKar card(component.database());
    // A card that exists keeps its name: `name` is used only for a new number.
    if (!card.find(card.HKA, number)) {
        card.append();
        card.HKA_HKA = number;
        card.HKA_NAC = name;
        card.post();
    }
    component.HKP_HKA = number;
    // The component takes the card's `HKA_UID`, so the card has to be found or posted before this
    // line.
    component.HKP_UID = card.HKA_UID;
    component.post();
    transaction.commit();
}

double setDayPrice(db::Database& database, const QString& number, const QString& priceList) {
    // A result of 0 can therefore mean an unknown letter as well as components that cost nothing.
    if (!priceListIndex(priceList)) return 0;
    HroKarPol components(database);
    Sortiment item(database);
    double price = 0;
    for (HroKarPol& component : db::each(components, components.HKA, number))
        if (item.find(item.KAV, component.HKP_KAV)) price += component.HKP_KUS * priceOf(item, priceList);
    return price;
}

std::optional<QString> bulkCardDayPrice(db::Database& database, const QString& number) {
    Ceniky list(database);
    if (!list.find(list.KEY, QString("C"))) return {};
    const double price = setDayPrice(database, number, "C");
    return QString(" Cena denního pronájmu dle ceníku \"%1\" je %2").arg(list.CEN_NAC.trimmed(), text::general(price));
}

void fillBulkCardStock(db::Database& database, const QString& number, MemHro& stock) {
    HroKarPol components(database);
    Sortiment item(database);
    for (HroKarPol& component : db::each(components, components.HKA, number)) {
        if (!item.find(item.KAV, component.HKP_KAV)) continue;
        // Rows are added to whatever `stock` already holds; nothing is cleared here.
        stock.append();
        stock.Karta = component.HKP_KAV;
        stock.Nazev = component.HKP_NAC;
        stock.KartaKusy = component.HKP_KUS;
        stock.ZasobaKusy = item.SOR_VOL;
        stock.post();
    }
}

/*
 * Defines the pickers of price lists and of item groups, and the test of whether a price list
 * suits a use, which the first picker sets as a filter on its table.
 */
#include "windows/catalogue/partners/PricePickers.h"

#include "core/DataModules.h"

using ui::wide;

bool serves(const Ceniky& list, PriceListUse use) {
    return use == PriceListUse::Any || (use == PriceListUse::Sale ? list.CEN_FAK : list.CEN_NAJ);
}

TCenikyPrehled::TCenikyPrehled(QWidget* owner, PriceListUse use)
    : CodeList(owner, "Přehled ceníků",
               {Data->ffCeniky.CEN_KOD, wide(Data->ffCeniky.CEN_NAC), Data->ffCeniky.typCeniku}) {
    table().use(Data->ffCeniky.KEY);
    // The use is captured by value, because the filter outlives the constructor's parameter.
    table().setFilter([use] { return serves(Data->ffCeniky, use); });
    setChoosing(true);
    grid().allowDelete();
}

TCenikyPrehled::~TCenikyPrehled() {
    table().clearFilter();
}

// Static, so the constructor can call it while the base class is still being built.
const db::Field& TPrehledSkupSor::key() {
    return Data->ffSortiSkup.SSK_SKU;
}

TPrehledSkupSor::TPrehledSkupSor(QWidget* owner)
    : CodeList(owner, "Přehled skupin sortimentu", {key(), wide(Data->ffSortiSkup.SSK_NAC)}) {
    placeAt(offset);
    setChoosing(true);
    grid().allowDelete();
}

/*
 * Builds the find and pick functions with which code fields look up customers, branches,
 * suppliers, own units and price lists. The find side moves a shared cursor of Data to the typed
 * code and says whether it is accepted; the pick side opens a list window and reads the code from
 * the cursor's row once the user has chosen. These functions run after their builder has returned,
 * so they hold the Lookup by copy and refer only to cursors that belong to Data.
 */
#include "windows/catalogue/partners/PartnerCodes.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "windows/catalogue/partners/BranchList.h"
#include "windows/catalogue/partners/CustomerLists.h"
#include "windows/catalogue/partners/PricePickers.h"
#include "windows/catalogue/partners/SupplierLists.h"
#include "windows/core/Pickers.h"

namespace {

using Choice = std::optional<QString>;

Choice nothingChosen(const Lookup& lookup) {
    if (lookup.cancelled) lookup.cancelled();
    return {};
}

Choice chooseIn(ui::ListWindow&& list, const db::Field& code, const Lookup& lookup) {
    list.placeAt(lookup.offset);
    // The code is read while the list still lives, before its destructor can touch the cursor, as
    // that of TCenikyPrehled does by clearing the filter.
    return list.choose() ? code.asText() : nothingChosen(lookup);
}

template <class List>
ui::Codes codesInList(const Lookup& lookup) {
    const auto pick = [lookup] { return chooseIn(List(lookup.owner), List::key(), lookup).has_value(); };
    return ui::codesIn(List::key(), pick, lookup.taken);
}

bool findCustomer(const QString& code) {
    // The order matters: SetLastOdb runs only on a found row, so an unknown code does not replace
    // the remembered customer.
    return Data->ffOdberatele.find(Data->ffOdberatele.KOD, code) && Data->SetLastOdb();
}

bool findSupplier(const QString& code) {
    return Data->ffDodavatele.find(Data->ffDodavatele.KOD, code) && Data->SetLastDod();
}

} // namespace

ui::Codes customerCodes(const Lookup& lookup) {
    const auto pick = [lookup](const QString& typed) {
        findCustomer(typed); // remembered, so the list starts on it
        return chooseIn(TPrehledOdberatelu(lookup.owner), Data->ffOdberatele.EXT_KOD, lookup);
    };
    return {.find = findCustomer, .pick = pick, .taken = lookup.taken};
}

ui::Codes branchCodes(const Lookup& lookup, TextSource customer, TextSource titleEnd) {
    auto& branch = Data->ffOdbPob;
    const auto find = [&branch, customer](const QString& code) {
        // A code whose length differs from POS_KOD.size() is refused without a search. customer()
        // is called at each lookup, so a changed customer counts at once.
        return code.size() == branch.POS_KOD.size() && branch.find(branch.KOD, customer().trimmed(), code);
    };
    const auto pick = [&branch, lookup, customer, titleEnd](const QString&) {
        const QString code = customer().trimmed();
        if (code.size() != branch.POS_HLA.size()) return nothingChosen(lookup);
        // An empty titleEnd must not be called, because std::function would throw.
        return chooseIn(TPrehledOdbPob(lookup.owner, code, titleEnd ? titleEnd() : ""), branch.POS_KOD, lookup);
    };
    return {.find = find, .pick = pick, .taken = lookup.taken};
}

ui::Codes supplierCodes(const Lookup& lookup) {
    const auto pick = [lookup](const QString& typed) {
        auto& supplier = Data->ffDodavatele;
        // Tries the typed code, then the remembered supplier, then a place in the order of names;
        // each step runs only if the ones before it failed.
        if (!supplier.find(supplier.KOD, typed) && !Data->GetLastDod()) supplier.findNearest(supplier.NAC, QString());
        const Choice chosen = chooseIn(TPrehledZakazniku(lookup.owner), supplier.DOD_KOD, lookup);
        // Cancelling the picker skips this, so browsing alone does not change the remembered
        // supplier.
        if (chosen) Data->SetLastDod();
        return chosen;
    };
    return {.find = findSupplier, .pick = pick, .taken = lookup.taken};
}

ui::Codes unrememberedSupplierCodes(const Lookup& lookup) {
    auto& supplier = Data->ffDodavatele;
    const auto find = [&supplier](const QString& code) { return supplier.find(supplier.KOD, code); };
    const auto pick = [&supplier, find, lookup](const QString& typed) {
        find(typed);
        return chooseIn(TPrehledZakazniku(lookup.owner), supplier.DOD_KOD, lookup);
    };
    return {.find = find, .pick = pick, .taken = lookup.taken};
}

ui::Codes ownUnitCodes(const Lookup& lookup) {
    // The order is set once, when the codes are built, and not at each lookup.
    Data->ffProdejny.use(Data->ffProdejny.KOD);
    return codesInList<TPrehledPobocek>(lookup);
}

ui::Codes priceListCodes(const Lookup& lookup, PriceListUse use) {
    auto& list = Data->ffCeniky;
    const auto find = [&list, use](const QString& code) {
        // serves() reads the cursor's row, so locate() must come first. For Sale, a list without
        // CEN_FAK is refused just like an unknown code.
        return list.locate(list.CEN_KOD, code) && serves(list, use);
    };
    const auto pick = [&list, lookup, use](const QString&) {
        return chooseIn(TCenikyPrehled(lookup.owner, use), list.CEN_KOD, lookup);
    };
    return {.find = find, .pick = pick, .taken = lookup.taken};
}

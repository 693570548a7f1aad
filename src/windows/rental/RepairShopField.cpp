/*
 * Takes a repair shop by its typed code or from a list. Typed codes are looked up through a local
 * Opravny, while the list moves the shared DataPujc->ffOpravny.
 */
#include "windows/rental/RepairShopField.h"

#include "core/DataModules.h"
#include "windows/rental/RepairShops.h"

#include <QScopeGuard>

namespace {

constexpr int wholeCode = 3;

} // namespace

std::optional<QString> pickRepairShop(QWidget* owner, ui::Offset offset) {
    Opravny& shops = DataPujc->ffOpravny;
    // Closes the shared table on both ways out. The chosen code is read into the result before the
    // guard runs.
    const auto closeAgain = qScopeGuard([&shops] { shops.close(); });
    shops.use(shops.NAC);
    shops.first();
    TPrehledOpraven picker(owner);
    picker.placeAt(offset);
    if (!picker.choose()) return std::nullopt;
    return shops.OPR_KOD.get();
}

ui::Edit& repairShopField(ui::Edit& field, ui::Offset pickerOffset, RepairShopCodes typed) {
    const auto find = [typed](const QString& code) {
        Opravny shops(Data->database);
        // Under WholeCode a typed "AB" fails on its length without a search; under AnyCode it is
        // searched for. The row found must also hold exactly that code once trimmed.
        return !code.isEmpty() && (typed == AnyCode || code.size() >= wholeCode) && shops.find(shops.KOD, code) &&
               shops.OPR_KOD.trimmed() == code;
    };
    const auto pick = [&field, pickerOffset](const QString&) { return pickRepairShop(field.window(), pickerOffset); };
    return field.codes({.find = find, .pick = pick});
}

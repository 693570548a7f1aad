/*
 * Holds the table of exchange document types and finds an entry by its code. An entry ties the
 * code to the function that makes its import steps and to the settings for reading it.
 */
#include "exchange/CustomerImport.h"
#include "exchange/ItemImport.h"
#include "exchange/OpenBusinessImport.h"
#include "exchange/RepricingImport.h"
#include "exchange/WarehouseImport.h"

namespace {

// Compared in this order, exactly.
const DocumentType types[] = {
    {.code = "Odb", .checksVersion = true, .make = customerSteps},
    {.code = "Sor", .checksVersion = true, .make = itemSteps},
    {.code = "Prc", .checksVersion = true, .make = repricingSteps, .cardOf = cardOfLine},
    {.code = "Vyd", .checksVersion = true, .make = receiptSteps, .cardOf = cardOfLine, .readsHeaderFirst = true},
    {.code = "Zap", .checksVersion = false, .make = rentalSteps, .cardOf = rentalCard},
    {.code = "Dod", .checksVersion = true, .make = deliverySteps, .cardOf = cardOfLine, .readsHeaderFirst = true},
    {.code = "Blo", .checksVersion = false, .make = reservationSteps, .cardOf = cardOfLine},
};

} // namespace

const DocumentType* documentType(const QString& code) {
    for (const DocumentType& type : types)
        if (code == QLatin1StringView(type.code)) return &type;
    // An unknown code, or a known one in other case such as "odb", ends here. A pointer that was
    // found stays valid for the whole run.
    return nullptr;
}

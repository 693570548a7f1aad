#include "exchange/CustomerImport.h"
#include "exchange/OpenBusinessImport.h"
#include "exchange/WarehouseImport.h"

namespace {

// Compared in this order, exactly.
const DocumentType types[] = {
    {"Odb", true, customerSteps}, {"Vyd", true, receiptSteps},      {"Zap", false, rentalSteps},
    {"Dod", true, deliverySteps}, {"Blo", false, reservationSteps},
};

} // namespace

const DocumentType* documentType(const QString& code) {
    for (const DocumentType& type : types)
        if (code == QLatin1StringView(type.code)) return &type;
    return nullptr;
}

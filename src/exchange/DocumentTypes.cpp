#include "exchange/CustomerImport.h"
#include "exchange/WarehouseImport.h"

namespace {

// Compared in this order, exactly.
const DocumentType types[] = {
    {"Odb", true, customerSteps},
    {"Vyd", true, receiptSteps},
    {"Dod", true, deliverySteps},
};

} // namespace

const DocumentType* documentType(const QString& code) {
    for (const DocumentType& type : types)
        if (code == QLatin1StringView(type.code)) return &type;
    return nullptr;
}

#include "exchange/CustomerImport.h"

namespace {

// Compared in this order, exactly.
const DocumentType types[] = {
    {"Odb", true, customerSteps},
};

} // namespace

const DocumentType* documentType(const QString& code) {
    for (const DocumentType& type : types)
        if (code == QLatin1StringView(type.code)) return &type;
    return nullptr;
}

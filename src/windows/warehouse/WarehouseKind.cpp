#include "windows/warehouse/WarehouseKind.h"

#include "core/DataModules.h"
#include "reports/documents/WarehouseDocument.h"

namespace {

constexpr int transferCountDigits = 6;

WarehousePartner unitOf(TransferHeader& header) {
    const auto& unit = Data->ffProdejny;
    return {"Číslo pobočky", header.HLA_ORG, ownUnitCodes, unit.ORG_NAC, unit.ORG_ULI, unit.ORG_MES, unit.ORG_PSC};
}

WarehousePartner supplierOf(SupplierHeader& header, ui::Codes (*codes)(const Lookup&)) {
    const auto& from = Data->ffDodavatele;
    return {"Kód dodavatele", header.HLA_ODB, codes, from.DOD_FIR, from.DOD_ULI, from.DOD_MES, from.DOD_PSC};
}

} // namespace

WarehouseKind issueSlipKind() {
    VydejkyPujc& header = DataPujc->ffVydejkyPujc;
    return {.rules = issueSlipRules,
            .header = header,
            .partner = unitOf(header),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .title = "Doklad výdeje na jinou pobočku",
            .day = header.HLA_DVY,
            .dayLabel = "Datum výdeje",
            .referenceLabel = "Objednávka",
            .numberLabel = "Výdejka číslo",
            .typeGroup = TypVydeje::ofIssueSlips,
            .hasNotes = true,
            .lineTitle = "Položka editace",
            .countLabel = "Počet vydaných kusů",
            .countDigits = transferCountDigits,
            .stockShown = StockShown::VariantAndCard};
}

WarehouseKind receiptKind() {
    PrijemkyPujc& header = DataPujc->ffPrijemkyPujc;
    return {.rules = receiptRules,
            .header = header,
            .partner = unitOf(header),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .title = "Doklad příjemky z jiné pobočky",
            .day = header.HLA_DVY,
            .dayLabel = "Datum příjmu",
            .referenceLabel = "Číslo dod.listu",
            .typeGroup = TypVydeje::ofReceipts,
            .hasNotes = true,
            .lineTitle = "Položka editace",
            .countLabel = "Počet přijatých kusů",
            .countDigits = transferCountDigits,
            .stockShown = StockShown::Variant};
}

WarehouseKind deliveryKind() {
    DodavkyPujc& header = DataPujc->ffDodavkyPujc;
    return {.rules = deliveryRules,
            .header = header,
            .partner = supplierOf(header, supplierCodes),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .title = "Doklad příjemky od dodavate - příjem do majetku firmy",
            .day = header.HLA_DDO,
            .dayLabel = "Datum příjmu",
            .referenceLabel = "Číslo dokladu",
            .invoiceTotal = &header.HLA_FAC,
            .importsLines = true,
            .lineTitle = "Příjem editace",
            .countLabel = "Počet přijatých kusů"};
}

WarehouseKind supplierReturnKind() {
    VratkyPujc& header = DataPujc->ffVratkyPujc;
    return {.rules = supplierReturnRules,
            .header = header,
            .partner = supplierOf(header, unrememberedSupplierCodes),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .title = "Doklad vratky dodavateli",
            .day = header.HLA_DDO,
            .dayLabel = "Datum výdeje",
            .referenceLabel = "Číslo dod.listu",
            .lineTitle = "Vratka - položka editace",
            .countLabel = "Počet vrácených kusů"};
}

/*
 * Describes four warehouse documents, issue slips, receipts, supplier deliveries and returns to
 * suppliers, as data for windows common to them. Each description joins a header cursor of
 * DataPujc to the rules, partner, texts and rights of that document. The two transfers have a unit
 * as their partner, the other two a supplier, and the supplier pair also shares its columns and
 * searches. A printout is made from the header when its function is called, not when the
 * description is built.
 */
#include "windows/warehouse/WarehouseKind.h"

#include "core/DataModules.h"
#include "reports/documents/WarehouseDocument.h"

namespace {

constexpr int transferCountDigits = 6;
constexpr ui::Offset supplierDocumentOffset{30, 40}; ///< of deliveries and returns to suppliers

WarehousePartner unitOf(TransferHeader& header) {
    const auto& unit = Data->ffProdejny;
    // The code is the header's own HLA_ORG, while name and address are fields of the shared
    // ffProdejny cursor and depend on where that stands.
    return {"Číslo pobočky", header.HLA_ORG, ownUnitCodes, unit.ORG_NAC, unit.ORG_ULI, unit.ORG_MES, unit.ORG_PSC};
}

// The caller decides which supplier codes are offered: deliveries pass supplierCodes, returns pass
// unrememberedSupplierCodes.
WarehousePartner supplierOf(SupplierHeader& header, ui::Codes (*codes)(const Lookup&)) {
    const auto& from = Data->ffDodavatele;
    return {"Kód dodavatele", header.HLA_ODB, codes, from.DOD_FIR, from.DOD_ULI, from.DOD_MES, from.DOD_PSC};
}

ui::Columns columnsOf(SupplierHeader& header) {
    return {header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, ui::wide(header.HLA_NAC), header.HLA_PCA,
            header.HLA_NCA, header.HLA_DDO, header.HLA_ODB, header.HLA_EDT,           header.HLA_DO3};
}

// The given match applies to the name and to the supplier's document number; the search by the
// document's own number keeps the default. Deliveries ask for Exact, returns for Nearest.
std::vector<ui::SearchBy> searchesOf(SupplierHeader& header, const QString& byNumber, ui::Match ofOthers) {
    return {{byNumber, header.DO1},
            {"Hledej název dodavatele", header.NAC, ofOthers},
            {"Hledej dle čísla výdejky dodavatele ", header.DO2, ofOthers}};
}

} // namespace

WarehouseKind issueSlipKind() {
    // Refers to the cursor itself and not to a local copy, so the printout function that captures
    // it can be called after this function has returned.
    VydejkyPujc& header = DataPujc->ffVydejkyPujc;
    // Designated initialisers have to follow the order in which WarehouseKind declares its
    // members, and a member not named keeps its default.
    return {.rules = issueSlipRules,
            .header = header,
            .partner = unitOf(header),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .listTitle = "Přehled výdejek na jiný sklad - odtížení skladu",
            .rights = {.today = Right::IssueSlips, .older = Right::OlderIssueSlips},
            .columns = {header.HLA_DAT, header.HLA_TYP, ui::titled(header.HLA_DO1, "Výdejka"),
                        ui::titled(header.HLA_DO2, "Objednávka"), ui::wide(header.HLA_NAC), header.HLA_PCA,
                        header.HLA_NCA, header.HLA_DVY, header.HLA_ORG, header.HLA_EDT, header.HLA_DO3, header.HLA_DVY},
            .searches = {{"Hledej dle čísla výdejky", header.DO1},
                         {"Hledej název cílové pobočky", header.NAC},
                         {"Hledej dle čísla cílové pobočky", header.ORG}},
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
    // Differs from the issue slip in more than wording: the types come from the group of receipts,
    // the stock shown is StockShown::Variant, and numberLabel keeps its default.
    return {.rules = receiptRules,
            .header = header,
            .partner = unitOf(header),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .listTitle = "Přehled příjemek z jiného skladu",
            .rights = {.today = Right::Receipts, .older = Right::OlderReceipts},
            .columns = {ui::titled(header.HLA_DAT, "Vystaveno"), header.HLA_DO1, header.HLA_TYP, header.HLA_DO2,
                        ui::wide(header.HLA_NAC), header.HLA_NCA, header.HLA_PCA, header.HLA_DVY, header.HLA_ORG,
                        header.HLA_EDT, header.HLA_DO3},
            .searches = {{"Hledej dle čísla příjemky", header.DO1},
                         {"Hledej dle čísla výdejky", header.DO2},
                         {"Hledej dle názvu výdejce", header.NAC}},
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
    // Of the four kinds this one alone imports lines, names a field for the invoice total and sets
    // enterInSearch. Like the supplier return it gives no type group, notes flag or count digits.
    return {.rules = deliveryRules,
            .header = header,
            .partner = supplierOf(header, supplierCodes),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .listTitle = "Přehled příjmů od dodavatelů ",
            .rights = {.today = Right::Deliveries, .older = Right::OlderDeliveries},
            .listShape = {.editingLast = true},
            .columns = columnsOf(header),
            .searches = searchesOf(header, "Hledej dle čísla příjemky ( dodávky )", ui::Match::Exact),
            .enterInSearch = ui::EnterInText::SearchesAndStays,
            .windowOffset = supplierDocumentOffset,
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
    // Has the listing shape, columns and window offset of the delivery, so a change to the shared
    // helpers or the offset reaches both. The day is HLA_DDO in both, though labelled here as the
    // date of issue.
    return {.rules = supplierReturnRules,
            .header = header,
            .partner = supplierOf(header, unrememberedSupplierCodes),
            .printout = [&header] { return warehouseDocument(header, Data->DokladObsah); },
            .listTitle = "Přehled vratek dodavatelům",
            .rights = {.today = Right::SupplierReturns, .older = Right::OlderSupplierReturns},
            .listShape = {.editingLast = true},
            .columns = columnsOf(header),
            .searches = searchesOf(header, "Hledej dle čísla vratky ", ui::Match::Nearest),
            .windowOffset = supplierDocumentOffset,
            .title = "Doklad vratky dodavateli",
            .day = header.HLA_DDO,
            .dayLabel = "Datum výdeje",
            .referenceLabel = "Číslo dod.listu",
            .lineTitle = "Vratka - položka editace",
            .countLabel = "Počet vrácených kusů"};
}

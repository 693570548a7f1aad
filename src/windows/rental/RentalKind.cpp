#include "windows/rental/RentalKind.h"

#include "core/DataModules.h"
#include "reports/documents/RentalDocument.h"
#include "windows/rental/LineEditors.h"

RentalKind contractKind() {
    Pujcky& contract = DataPujc->ffPujcky;
    return {.header = contract,
            .document = RentalDocument::Contract,
            .series = &Ciselnik::CIS_PUJ,
            .rights = {Right::Contracts, Right::OlderContracts},
            .branchPriceList = BranchPriceList::Applies,
            .lines = [&contract](bool) { return std::make_unique<ContractLines>(*Data, contract); },
            .lineEditor = [&contract](QWidget* owner) { return std::make_unique<TPujPolEdit>(owner, contract); },
            .printout = [&contract] { return rentalContract(*Data, contract, Data->DokladObsah); },
            .listTitle = "Přehled dokladů o zápůjčce",
            .searchByNumber = "Hledej dle čísla zápůjčky",
            .supplementTitle = "Doplňkové údaje zápůjčky",
            .title = "Doklad o zápůjčce",
            .dateLabel = "Skut. vydáno",
            .numberLabel = "Zápůjčka číslo",
            .showsPriceList = true};
}

RentalKind returnKind() {
    ZapVratky& header = DataPujc->ffZapVratky;
    return {.header = header,
            .document = RentalDocument::Return,
            .series = &Ciselnik::CIS_VRA,
            .rights = {Right::Returns, Right::OlderReturns},
            .branchPriceList = BranchPriceList::Ignored,
            .lines = [&header](bool isNew) { return std::make_unique<ReturnLines>(*Data, header, isNew); },
            .lineEditor = [&header](QWidget* owner) { return std::make_unique<TZapVraPolEdit>(owner, header); },
            .printout = [&header] { return rentalReturn(*Data, header, Data->DokladObsah); },
            .listTitle = "Přehled dokladů  o vrácení zápůjček",
            .searchByNumber = "Hledej dle čísla vratky",
            .supplementTitle = "Doplňkové údaje vratky zápůjčky",
            .title = "Doklad o vrácení zápůjčky",
            .dateLabel = "Skut. vráceno",
            .numberLabel = "Vratka číslo"};
}

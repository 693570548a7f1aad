/*
 * Describes rental contracts and returns as data for the common document windows: cursor, number
 * series, rights, list, header fields, printing and lines. The helpers build from a RentalHeader
 * what both kinds share, and the two public functions add what differs. The callbacks in a
 * description refer to the header cursors of DataPujc and to `Data->DokladObsah`, so the data
 * modules must exist before a description is built and must outlive it. Both kinds load their
 * lines into that one table.
 */
#include "windows/rental/RentalKind.h"

#include "core/DataModules.h"
#include "platform/system/Clock.h"
#include "platform/ui/Editor.h"
#include "rental/RentalDocuments.h"
#include "rental/RentalLines.h"
#include "reports/documents/RentalDocument.h"
#include "windows/invoicing/PaymentList.h"
#include "windows/rental/LineEditors.h"

namespace {

/// F11 of the list: what the invoice of the rent takes from the document besides its lines.
class RentalSupplement : public ui::Editor {
public:
    static constexpr ui::Offset offset{50, 50};

    // The fields are bound straight to the header, so the dialog has to be run on that same
    // cursor, as the F11 command does.
    RentalSupplement(QWidget* list, const QString& title, RentalHeader& header) : Editor(list, title) {
        form().edit("Číslo zakázky", header.HLA_DO3);
        form().checkBox("Vyúčtovat manipulační náklady", header.HLA_MAN);
        placeAt(offset);
    }
};

// What contracts and returns share.

ui::Columns listColumns(RentalHeader& header) {
    return {header.HLA_DAT, header.HLA_DO1, header.HLA_DO2, ui::wide(header.HLA_NAC), header.HLA_MAN,
            header.HLA_SPZ, header.HLA_DRV, header.HLA_ODB, header.HLA_ODP,           header.HLA_DVS,
            header.HLA_EDT, header.HLA_PRN, header.HLA_REF, header.HLA_TSK,           header.HLA_CEN};
}

std::vector<ui::SearchBy> searches(RentalHeader& header, const QString& byNumber) {
    return {{byNumber, header.DO1, ui::Match::CompletedNumber},
            {"Hledej název odběratele", header.NAC},
            {"Hledej dle čísla objednávky odběratele ", header.DO2}};
}

/// F9 the payments of the document, F11 its supplementary data.
std::vector<ListCommand> listCommands(RentalHeader& header, const QString& supplementTitle) {
    // A statement usually pays several documents, so the list starts each payment from the last one.
    const auto lastPayment = std::make_shared<PayingDocument>();
    // The shared pointer lets the command outlive this function and keeps one PayingDocument
    // across repeated presses of F9, even if the command is copied. Each description gets its own,
    // so contracts and returns do not pass their last payment to each other.
    return {{{}, Qt::Key_F9, [&header, lastPayment](QWidget* list) { Platby(list, header.HLA_DO1, *lastPayment); }},
            {{}, Qt::Key_F11, [&header, supplementTitle](QWidget* list) {
                 RentalSupplement(list, supplementTitle, header).runOn(header);
             }}};
}

// Gives back a function instead of setting the fields now, so the date is read when a document is
// begun and not when the description is built. That matters when the program runs past midnight.
std::function<void()> prepareNew(RentalHeader& header) {
    return [&header] {
        header.HLA_DAT = sys::today();
        header.HLA_DVS = sys::today();
        header.HLA_MAN = true;
    };
}

/// The carriage, and the day by which the rent is counted, so that no document goes without it.
std::vector<HeaderField> carriage(RentalHeader& header, const QString& dateLabel) {
    // The day starts as today through prepareNew(); `todayWhenEmpty` covers the case in which the
    // user has cleared it.
    return {{.label = "SPZ vozidla", .field = header.HLA_SPZ},
            {.label = "Jméno řidiče", .field = header.HLA_DRV},
            {.label = "Číslo objed.", .field = header.HLA_DO2},
            {.label = dateLabel,
             .field = header.HLA_DVS,
             .editable = HeaderField::Editable::WhileNew,
             .todayWhenEmpty = true}};
}

/// Its movements, in `Data->DokladObsah`.
DocumentLinesOfKind movements(RentalHeader& header, RentalDocument document,
                              decltype(DocumentLinesOfKind::routine) routine,
                              decltype(DocumentLinesOfKind::lineEditor) lineEditor) {
    DocumentLines& line = Data->DokladObsah;
    return {.table = line,
            .columns = {line.DOK_KAV, ui::wide(line.DOK_NAZ), line.DOK_KUS, ui::titled(line.DOK_PC1, "Nájem/den"),
                        line.DOK_CIS},
            .show =
                [&header, &line, document] {
                    // A document without a number has no stored lines to load. The number and the
                    // price list are read at each call, so the lines follow the header as it
                    // stands then.
                    if (!header.HLA_DO1.isBlank())
                        GetDokladZap(Data->database, line, header.HLA_DO1, document, header.HLA_CEN);
                },
            .routine = std::move(routine),
            .lineEditor = std::move(lineEditor)};
}

} // namespace

// A branch's own price list applies here, unlike in returns. The printout takes its lines from
// `Data->DokladObsah`, so the table must hold the lines of this contract when it is printed.
CustomerDocumentKind contractKind() {
    // This is a reference to the cursor in DataPujc, so the callbacks that capture it remain valid
    // after the function returns. A local copy would leave them dangling and would not follow the
    // current row.
    Pujcky& contract = DataPujc->ffPujcky;
    // Designated initializers must keep the order in which CustomerDocumentKind declares its
    // members, so a new entry cannot simply go at the end.
    return {
        .header = contract,
        .series = &Ciselnik::CIS_PUJ,
        .rights = {Right::Contracts, Right::OlderContracts},
        .terms = {.branchListApplies = true},
        .printout = [&contract] { return rentalContract(*Data, contract, Data->DokladObsah); },
        .listTitle = "Přehled dokladů o zápůjčce",
        .columns = listColumns(contract),
        .searches = searches(contract, "Hledej dle čísla zápůjčky"),
        .commands = listCommands(contract, "Doplňkové údaje zápůjčky"),
        .prepareNew = prepareNew(contract),
        .title = "Doklad o zápůjčce",
        .priceListLabel = "Odběr. ceník",
        .fields = carriage(contract, "Skut. vydáno"),
        .numberLabel = "Zápůjčka číslo",
        .lines = movements(
            contract, RentalDocument::Contract,
            [&contract](bool) { return linesOn(std::make_unique<ContractLines>(*Data, contract), Data->DokladObsah); },
            [&contract](QWidget* owner, const DocumentLineRoutine& lines) {
                // The dialog copies the price list from the header as it is built, so a new dialog
                // for each line picks up the current one.
                return std::make_unique<TPujPolEdit>(owner, contract, lines);
            }),
        .cancelledPrint = CancelledPrint::KeepsOpen};
}

// Differs from a contract in its series, rights and texts, in ignoring the branch's price list,
// and in its line routine and dialog. No label is given for the price list, so that member keeps
// its default.
CustomerDocumentKind returnKind() {
    ZapVratky& header = DataPujc->ffZapVratky;
    return {.header = header,
            .series = &Ciselnik::CIS_VRA,
            .rights = {Right::Returns, Right::OlderReturns},
            .terms = {.branchListApplies = false},
            .printout = [&header] { return rentalReturn(*Data, header, Data->DokladObsah); },
            .listTitle = "Přehled dokladů  o vrácení zápůjček",
            .columns = listColumns(header),
            .searches = searches(header, "Hledej dle čísla vratky"),
            .commands = listCommands(header, "Doplňkové údaje vratky zápůjčky"),
            .prepareNew = prepareNew(header),
            .title = "Doklad o vrácení zápůjčky",
            .fields = carriage(header, "Skut. vráceno"),
            .numberLabel = "Vratka číslo",
            .lines = movements(
                header, RentalDocument::Return,
                [&header](bool isNew) {
                    // The line routine of a return is told whether the document is new; the one
                    // for contracts ignores that argument.
                    return linesOn(std::make_unique<ReturnLines>(*Data, header, isNew), Data->DokladObsah);
                },
                [&header](QWidget* owner, const DocumentLineRoutine& lines) {
                    return std::make_unique<TZapVraPolEdit>(owner, header, lines);
                }),
            .cancelledPrint = CancelledPrint::KeepsOpen};
}

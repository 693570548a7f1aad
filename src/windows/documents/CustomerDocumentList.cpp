/*
 * Turns the description of a kind into a working list: the constructor passes its columns,
 * searches, commands and reports to the base class, which calls back to create, edit or print a
 * document. Creating and editing both end in runWindow, which opens the window and closes the
 * table of lines afterwards. Printing goes to the kind's own print if it has one, and otherwise
 * asks for a destination and runs the report.
 */
#include "windows/documents/CustomerDocumentList.h"

#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "core/tables/DocumentHeader.h"
#include "reports/DataSestavy.h"
#include "windows/core/PrintDialog.h"
#include "windows/documents/CustomerDocumentWindow.h"

#include <QScopeGuard>

CustomerDocumentList::CustomerDocumentList(QWidget* owner, CustomerDocumentKind kind)
    : DocumentList(owner, kind.listTitle, kind.header,
                   kind.isOpenToAll ? std::nullopt : std::optional<DocumentRights>(kind.rights),
                   {.hasReports = kind.hasReports,
                    .hasClosingMenu = kind.hasClosingMenu,
                    .editingLast = true,
                    .recordLock = kind.recordLock}),
      kind_(std::move(kind)) {
    // The base class has read its settings from the parameter before kind_ took it over by move,
    // so the body must use kind_.
    columns(kind_.columns);
    searchBy(kind_.searches, kind_.enterInSearch);
    if (kind_.listColours) grid().colourRows(kind_.listColours);
    addCommands(kind_.commands);
    for (const auto& [caption, run] : kind_.reports)
        report(caption, [this, run] { run(this); });
    // With neither a report nor a print of its own, the kind keeps F8 disabled for good.
    if (!kind_.printout && !kind_.print) printCommand().onlyIf([] { return false; });
    if (kind_.listHeight) rememberHeight(*kind_.listHeight);
}

void CustomerDocumentList::newDocument() {
    kind_.prepareNew();
    runWindow(kind_.opensNewLevel ? storedDocumentOffset : newDocumentOffset);
}

void CustomerDocumentList::editDocument() {
    if (hasPriceList()) runWindow(storedDocumentOffset);
}

bool CustomerDocumentList::hasPriceList() const {
    return !kind_.needsPriceList || isPriceList(Data->database, kind_.header.HLA_CEN);
}

void CustomerDocumentList::runWindow(ui::Offset offset) {
    // Declared before the window, so the lines are closed after the window is destroyed, and also
    // when it throws.
    const auto closeLines = qScopeGuard([this] { kind_.lines.table.close(); });
    CustomerDocumentWindow window(this, kind_);
    window.placeAt(offset);
    window.edit();
}

void CustomerDocumentList::printDocument() {
    if (kind_.print) {
        kind_.print(this);
        return;
    }
    const auto destination = TVyberTiskuDokladu(this).choose();
    if (!destination || !hasPriceList()) return;
    const auto closeLines = qScopeGuard([this] { kind_.lines.table.close(); });
    kind_.lines.show();
    TDataSestavy(*Data).run(kind_.printout(), *destination);
}

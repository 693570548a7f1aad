/*
 * Drives the list window of one document kind: creating, editing and printing first range the
 * kind's lines to the number in the header, then do their work, then close the line table.
 */
#include "windows/warehouse/StockDocumentList.h"

#include "windows/warehouse/StockDocumentWindow.h"

#include <QScopeGuard>

StockDocumentList::StockDocumentList(QWidget* owner, StockDocumentKind kind)
    : DocumentList(owner, kind.listTitle, kind.header, std::nullopt, kind.listShape), kind_(std::move(kind)) {
    columns(kind_.columns);
    rememberHeight(kind_.listHeight);
    if (kind_.listWidth) openAtSize({kind_.listWidth, 0});
    searchBy(kind_.searches);
    addCommands(kind_.commands);
}

void StockDocumentList::newDocument() {
    kind_.prepareNew();
    runWindow(kind_.newOffset);
}

void StockDocumentList::editDocument() {
    runWindow(kind_.storedOffset);
}

void StockDocumentList::runWindow(ui::Offset offset) {
    // Declared ahead of the window, so the lines are closed after the window is destroyed, also
    // when an exception leaves here.
    const auto noLines = qScopeGuard([this] { kind_.lines.table.close(); });
    kind_.lines.show(kind_.header.number);
    StockDocumentWindow window(this, kind_);
    window.placeAt(offset);
    window.edit();
}

void StockDocumentList::printDocument() {
    const auto noLines = qScopeGuard([this] { kind_.lines.table.close(); });
    kind_.lines.show(kind_.header.number);
    kind_.print(*this);
}

#include "windows/warehouse/StockDocumentWindow.h"

StockDocumentWindow::StockDocumentWindow(QWidget* list, const StockDocumentKind& kind)
    : DocumentWindow(list, kind.title, kind.header, kind.series, CancelledPrint::Closes), kind_(kind) {
    kind.fields(*this);
    lineGrid(kind.lineColumns, kind.lineButtons);
    kind.footer(*this);
}

void StockDocumentWindow::numberIfNew() {
    if (isNew()) takeNumber();
}

void StockDocumentWindow::startOwnLine(const std::function<void()>& line) {
    numberIfNew();
    hasStartedLine_ = true;
    line();
}

void StockDocumentWindow::takeNumber() {
    kind_.stampNumbered();
    DocumentWindow::takeNumber();
    isNumberedHere_ = true;
    kind_.showLines(kind_.header.number);
}

void StockDocumentWindow::addLine() {
    hasStartedLine_ = true;
    kind_.addLine(*this);
}

void StockDocumentWindow::correctLine() {
    kind_.correctLine(*this);
}

bool StockDocumentWindow::printDocument() {
    return kind_.printsFromWindow() && kind_.print(*this);
}

bool StockDocumentWindow::keyPressed(const QKeyEvent& key) {
    if (kind_.onKey) kind_.onKey(*this, key);
    return false;
}

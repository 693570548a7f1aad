#pragma once

#include "windows/warehouse/StockDocumentKind.h"

/// The documents of one kind without a partner, as its description says, the newest selected.
///
///     struct TPrehledInventur : StockDocumentList {
///         explicit TPrehledInventur(QWidget* owner) : StockDocumentList(owner, stocktakingKind()) {}
///     };
class StockDocumentList : public DocumentList {
protected:
    StockDocumentList(QWidget* owner, StockDocumentKind kind);

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;
    void runWindow(ui::Offset offset);

    StockDocumentKind kind_;
};

/// "Přehled inventur skladu".
struct TPrehledInventur : StockDocumentList {
    explicit TPrehledInventur(QWidget* owner) : StockDocumentList(owner, stocktakingKind()) {}
};

/// "Přehled změn cen na skladu".
struct TPrehPrec : StockDocumentList {
    explicit TPrehPrec(QWidget* owner) : StockDocumentList(owner, repricingKind()) {}
};

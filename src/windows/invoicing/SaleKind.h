#pragma once

#include "windows/documents/CustomerDocumentList.h"

/// Sale invoices: pieces of the rental store sold to a customer's branch, most often what it has on rent.
CustomerDocumentKind saleKind();

/// All sale invoices.
struct TFakOdproPrehled : CustomerDocumentList {
    explicit TFakOdproPrehled(QWidget* owner) : CustomerDocumentList(owner, saleKind()) {}
};

#pragma once

#include "windows/documents/CustomerDocumentList.h"
#include "windows/rental/RentalKind.h"

/// All contracts. F9 opens the payments of one and F11 its supplementary data.
struct TZapujckyPrehled : CustomerDocumentList {
    explicit TZapujckyPrehled(QWidget* owner) : CustomerDocumentList(owner, contractKind()) {}
};

/// All returns, with the same commands.
struct TZapVratkyPrehled : CustomerDocumentList {
    explicit TZapVratkyPrehled(QWidget* owner) : CustomerDocumentList(owner, returnKind()) {}
};

#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/invoicing/PaymentList.h"
#include "windows/rental/RentalKind.h"

/// All contracts, or all returns. F9 opens the payments of one and F11 its supplementary data. A document whose price
/// list does not exist neither opens nor prints.
class RentalList : public DocumentList {
protected:
    RentalList(QWidget* owner, const RentalKind& kind);

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;
    static constexpr ui::Offset newDocumentOffset{35, 35}, storedDocumentOffset{35, 0}, supplementOffset{50, 50};

    void runWindow(ui::Offset offset);
    void editSupplement();

    RentalKind kind_;
    PayingDocument lastPayment_;
};

struct TZapujckyPrehled : RentalList {
    explicit TZapujckyPrehled(QWidget* owner) : RentalList(owner, contractKind()) {}
};

struct TZapVratkyPrehled : RentalList {
    explicit TZapVratkyPrehled(QWidget* owner) : RentalList(owner, returnKind()) {}
};

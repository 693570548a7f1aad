#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/invoicing/PaymentList.h"
#include "windows/invoicing/RentInvoiceKind.h"

/// Rent invoices have no lines to enter: F2 and F4 ask for the header, compute the invoice at today's prices and show
/// it, and F8 shows it at the prices it was computed with.
class RentInvoiceList : public DocumentList {
protected:
    RentInvoiceList(QWidget* owner, const RentInvoiceKind& kind);

private:
    static constexpr ui::Offset invoiceOverviewOffset{130, 50}, paymentOverviewOffset{130, 70};

    void newDocument() override;
    void editDocument() override;
    void printDocument() override;

    void askAndCompute();
    void preview();

    RentInvoiceKind kind_;
    PayingDocument lastPayment_;
};

/// To outside customers; only these are paid.
struct TFakNajemPrehled : RentInvoiceList {
    explicit TFakNajemPrehled(QWidget* owner) : RentInvoiceList(owner, externalRentInvoiceKind()) {}
};

/// To the firm's own units.
struct TFakNajemIntPrehled : RentInvoiceList {
    explicit TFakNajemIntPrehled(QWidget* owner) : RentInvoiceList(owner, internalRentInvoiceKind()) {}
};

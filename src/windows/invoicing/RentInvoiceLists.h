#pragma once

#include "windows/documents/DocumentList.h"
#include "windows/invoicing/PaymentList.h"

struct RentInvoiceHeader;

/// Rent invoices have no lines to enter: F2 and F4 ask for the header, compute the invoice at today's prices and show
/// it, and F8 shows it at the prices it was computed with.
class RentInvoiceList : public DocumentList {
protected:
    RentInvoiceList(QWidget* owner, const QString& title, RentInvoiceHeader& invoice, DocumentRights rights);

private:
    void newDocument() override;
    void editDocument() override;
    void printDocument() override;

    void askAndCompute();
    void preview();

    RentInvoiceHeader& invoice_;
};

/// To outside customers; only these are paid.
class TFakNajemPrehled : public RentInvoiceList {
public:
    explicit TFakNajemPrehled(QWidget* owner);

private:
    PayingDocument lastPayment_;
};

/// To the firm's own units.
struct TFakNajemIntPrehled : RentInvoiceList {
    explicit TFakNajemIntPrehled(QWidget* owner);
};

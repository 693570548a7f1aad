#pragma once

#include "reports/Report.h"
#include "windows/documents/DocumentList.h"
#include "windows/invoicing/PaymentList.h"

struct RentInvoiceHeader;

/// Rent invoices have no lines to enter: F2 and F4 ask for the header, compute the invoice at today's prices and show
/// it, and F8 shows it at the prices it was computed with.
class RentInvoiceList : public DocumentList {
protected:
    RentInvoiceList(QWidget* owner, const QString& title, RentInvoiceHeader& invoice, DocumentRights rights);

    virtual Printout printout() = 0;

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
    Printout printout() override;

    PayingDocument lastPayment_;
};

/// To the firm's own units.
class TFakNajemIntPrehled : public RentInvoiceList {
public:
    explicit TFakNajemIntPrehled(QWidget* owner);

private:
    Printout printout() override;
};

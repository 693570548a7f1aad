#pragma once

// Discounts and rent invoices for tests.

#include "invoicing/Rent.h"

struct RentInvoiceHeader;

/// On a card, or else on a group.
struct SampleDiscount {
    QString card;
    QString group;
    double percent = 10;
    QString customer = "0000002";
    QString branch = "001";
    QString priceList = "C";
};

struct SampleRentInvoice {
    Period period{{2024, 3, 1}, {2024, 3, 31}};
    QString customer = "0000002";
    QString branch = "001";
    QString priceList = "C";
    double discount = 0;
    bool billsHandling = false;
    QString paymentForm = "2";
};

void addDiscount(db::Database& database, const SampleDiscount& sample);

/// Leaves a new invoice in edit, as its dialog does; FakturaNajem then computes and stores it.
void fillRentInvoice(RentInvoiceHeader& invoice, const SampleRentInvoice& sample = {});

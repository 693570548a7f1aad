#pragma once

#include "core/Configuration.h"

/// An amount split into what is taxed and its tax.
struct Taxed {
    double base = 0;
    double tax = 0;

    Taxed operator-() const { return {-base, -tax}; }
};

/// An amount as it is entered and shown in that price mode.
Taxed splitVat(double amount, double rate, PriceMode mode);

/// The tax bases and taxes of a document, named as the header fields that keep them.
struct VatTotals {
    double Z22 = 0;
    double Z05 = 0;
    double Z00 = 0;
    double D22 = 0;
    double D05 = 0;

    /// To the class of the rate. A rate in no class counts nowhere, and the zero class has no tax.
    void add(const Configuration& configuration, double rate, Taxed amount);
    double sum() const { return Z00 + Z22 + Z05 + D05 + D22; }

    /// As a header keeps them.
    template <class Header>
    static VatTotals of(const Header& header) {
        return {header.HLA_Z22, header.HLA_Z05, header.HLA_Z00, header.HLA_D22, header.HLA_D05};
    }

    /// Into a header that is in edit.
    template <class Header>
    void writeTo(Header& header) const {
        header.HLA_Z22 = Z22;
        header.HLA_Z05 = Z05;
        header.HLA_Z00 = Z00;
        header.HLA_D22 = D22;
        header.HLA_D05 = D05;
    }
};

/// Files an amount at its rate into the header's VAT classes and into its running total with VAT (`HLA_CUH`).
template <class Header>
void fileVat(const Configuration& configuration, Header& header, double rate, Taxed amount) {
    VatTotals totals = VatTotals::of(header);
    totals.add(configuration, rate, amount);
    totals.writeTo(header);
    header.HLA_CUH += amount.base + amount.tax;
}

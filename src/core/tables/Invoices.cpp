/*
 * Titles the invoice tables and works out their totals. The sums live in InvoiceHeader and reach
 * what differs between kinds through its virtual methods.
 */
#include "core/tables/Invoices.h"

#include "core/Rounding.h"

InvoiceHeader::InvoiceHeader(db::Database& database, db::TableName name) : CustomerHeader(database, name) {
    HLA_DAT.setTitle("Vystaveno");
    HLA_DO1.setTitle("Faktura");
}

double InvoiceHeader::taxBase() const {
    return HLA_Z00 + HLA_Z05 + HLA_Z22;
}

// With bases of 100 and 1000, tax of 210, no rounding and a deposit of 500, a FakNajem gives 1100
// + 210 - 500 = 810.
double InvoiceHeader::amountDue() const {
    return taxBase() + HLA_D05 + HLA_D22 + HLA_FHV - deduction();
}

// Both virtual results go in together, so that for a credit note the due amount is HLA_CUH and the
// deduction is the difference that matches it.
double InvoiceHeader::printedRounding() const {
    return TaxTotals{
        .base = taxBase(), .reducedTax = HLA_D05, .highTax = HLA_D22, .deduction = deduction(), .due = amountDue()}
        .printedRounding();
}

FakOdpro::FakOdpro(db::Database& database) : InvoiceHeader(database, db::perShop("FAO")) {}

RentInvoiceHeader::RentInvoiceHeader(db::Database& database, db::TableName name, bool isInternal)
    : InvoiceHeader(database, name), isInternal(isInternal) {}

FakNajem::FakNajem(db::Database& database) : RentInvoiceHeader(database, db::perShop("FAN"), false) {
    HLA_PRN.setTitle("Přenos");
    HLA_CEN.setTitle("Ceník");
}

FakNajemInt::FakNajemInt(db::Database& database) : RentInvoiceHeader(database, db::perShop("FAI"), true) {
    HLA_MAN.setTitle("Účt. man.");
}

PujcNajemPolCen::PujcNajemPolCen(db::Database& database) : Table(database, db::perShop("FNC")) {}

ShopInvoiceHeader::ShopInvoiceHeader(db::Database& database, db::TableName name) : InvoiceHeader(database, name) {}

Dobropisy::Dobropisy(db::Database& database) : ShopInvoiceHeader(database, db::perShop("Dob")) {
    HLA_DO1.setTitle("Dobropis");
    // InvoiceHeader gave this title to HLA_DO1, which here holds the credit note's own number.
    HLA_DO2.setTitle("Faktura");
    HLA_DO5.setTitle("Prov.dok.");
    HLA_BDP.setTitle("Zapl. dat.");
}

FakVolHla::FakVolHla(db::Database& database) : ShopInvoiceHeader(database, db::perShop("FAL")) {
    HLA_FUH.setTitle("For.uh.");
    HLA_PRV.setTitle("Provize");
}

// A field added to GeneralLineFields must be added here too, or copies lose it. The caller sets
// FAP_DO1 itself.
void GeneralLineFields::copyLine(const GeneralLineFields& from) {
    FAP_KUS = from.FAP_KUS;
    FAP_MJE = from.FAP_MJE;
    FAP_PC1 = from.FAP_PC1;
    FAP_PCC = from.FAP_PCC;
    FAP_DPH = from.FAP_DPH;
    FAP_NAC = from.FAP_NAC;
}

FakVolPol::FakVolPol(db::Database& database) : GeneralLineFields(database, db::perShop("FAP")) {}

FaktSlevy::FaktSlevy(db::Database& database) : Table(database, db::perShop("FAS")) {}

#pragma once

#include "core/tables/DocumentHeader.h"
#include "core/tables/Patterns.h"
#include "platform/db/Table.h"

/// A tax document. The digits in Z05, Z22, D05 and D22 stand for the reduced and the high class, whatever their rates.
struct InvoiceHeader : CustomerHeader {
    db::Text HLA_DO3{this, "HLA_DO3", 10, "Proforma"};
    db::Number HLA_CUH{this, "HLA_CUH", "Celkem PC", moneyPattern}; // to be paid, with VAT
    db::Number HLA_FHV{this, "HLA_FHV", "Hal.vyr.", moneyPattern};  // what rounding to crowns added
    db::Number HLA_PCA{this, "HLA_PCA", "Celk.bez slev", moneyPattern};
    db::Number HLA_NCA{this, "HLA_NCA", "Celkem NC", moneyPattern};
    db::Date HLA_DVS{this, "HLA_DVS", "Dat.vyst."};
    db::Date HLA_DZP{this, "HLA_DZP", "Dat.zd.plň."};
    db::Date HLA_DSP{this, "HLA_DSP", "Dat.splat."};
    db::Text HLA_FUH{this, "HLA_FUH", 1, "For.uhr."};
    db::Text HLA_FDO{this, "HLA_FDO", 1, "For.dop."};
    db::Number HLA_Z00{this, "HLA_Z00", "Základ 0%", moneyPattern};
    db::Number HLA_Z05{this, "HLA_Z05", "Základ 15%", moneyPattern};
    db::Number HLA_Z22{this, "HLA_Z22", "Základ 21%", moneyPattern};
    db::Number HLA_D05{this, "HLA_D05", "Daň 15%", moneyPattern};
    db::Number HLA_D22{this, "HLA_D22", "Daň 21%", moneyPattern};
    db::Flag HLA_PLA{this, "HLA_PLA", "Plac."}; // paid in full
    db::Flag HLA_TSK{this, "HLA_TSK", "Tisk."};
    db::Number HLA_HAL{this, "HLA_HAL"};
    db::Calculated HLA_THV{this, "HLA_THV", [this] { return printedRounding(); }, "Hal.vyr.", moneyPattern};

    db::Index DAT{this, "DAT", {HLA_DAT}};

    /// The total without VAT.
    double taxBase() const;
    /// What the document asks to be paid: the classes and the rounding, less the deduction.
    virtual double amountDue() const;
    /// What the amount due subtracts besides, such as a discount or a deposit.
    virtual double deduction() const { return 0; }
    /// "Haléřové vyrovnání" as the document prints it, so that its printed figures add up (TaxTotals).
    virtual double printedRounding() const;

protected:
    InvoiceHeader(db::Database& database, db::TableName name);
};

/// Invoices for pieces sold out of the rental stock. Their lines are rows of DenikPujc.
struct FakOdpro : InvoiceHeader {
    explicit FakOdpro(db::Database& database);

    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};

    db::Index DO3{this, "DO3", {HLA_DO3}};
    db::Index ODB{this, "ODB", {HLA_ODB, HLA_ODP}};
};

/// An invoice for the rent of one period. It stores no lines: they are computed from the rental history.
struct RentInvoiceHeader : InvoiceHeader {
    db::Date HLA_ODD{this, "HLA_ODD", "Poč. období"};
    db::Date HLA_DOD{this, "HLA_DOD", "Kon. období"};
    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};
    db::Flag HLA_MAN{this, "HLA_MAN", "Účt.man."}; // handling is charged
    db::Text HLA_DO4{this, "HLA_DO4", 10, "Zakázka"};
    db::Text HLA_DO5{this, "HLA_DO5", 10};
    db::Date HLA_BDP{this, "HLA_BDP", "Zapl. dne"};
    db::Number HLA_BPL{this, "HLA_BPL", "Zapl. Kč", moneyPattern};

    /// Its rows are invoices to the firm's own units, and the day prices they keep are marked so (`FNC_INT`).
    const bool isInternal;

protected:
    RentInvoiceHeader(db::Database& database, db::TableName name, bool isInternal);
};

/// Rent invoices to outside customers.
struct FakNajem : RentInvoiceHeader {
    explicit FakNajem(db::Database& database);

    db::Number HLA_ZAL{this, "HLA_ZAL", "Záloha", moneyPattern}; // a deposit to deduct

    double deduction() const override { return HLA_ZAL; }
};

/// Rent invoices to the firm's own units.
struct FakNajemInt : RentInvoiceHeader {
    explicit FakNajemInt(db::Database& database);

    db::Flag HLA_ZAL{this, "HLA_ZAL", "Záloha"};

    /// It prints only its total, rounded up from the bases, so the rounding shown is the one stored.
    double printedRounding() const override { return HLA_FHV; }
};

/// The day prices that a rent invoice was computed with.
struct PujcNajemPolCen : db::Table {
    explicit PujcNajemPolCen(db::Database& database);

    db::AutoIncrement FNC_RAD{this, "FNC_RAD"};
    db::Text FNC_DO1{this, "FNC_DO1", 10};
    db::Text FNC_KAV{this, "FNC_KAV", 6};
    db::Number FNC_PC1{this, "FNC_PC1"}; // before the discount
    db::Number FNC_SLE{this, "FNC_SLE"}; // in percent
    db::Flag FNC_INT{this, "FNC_INT"};   // of an internal invoice, whose number an external one may carry too

    db::Index DOK{this, "DOK", {FNC_DO1, FNC_KAV, FNC_INT}, db::Unique};
};

/// A tax document with room for a salesperson, a commission and financial discounts.
struct ShopInvoiceHeader : InvoiceHeader {
    db::Text HLA_DO4{this, "HLA_DO4", 10, "Zakázka"};
    db::Text HLA_OBC{this, "HLA_OBC", 3, "Obch."};
    db::Number HLA_SBD{this, "HLA_SBD", "Fin.slevy", moneyPattern};
    db::Number HLA_PRV{this, "HLA_PRV", "Prov. Kč"};
    db::Text HLA_DO5{this, "HLA_DO5", 10, "Prov. dok."};
    db::Date HLA_BDP{this, "HLA_BDP", "Zapl. dne"};
    db::Number HLA_BPL{this, "HLA_BPL", "Zapl. Kč", moneyPattern};

protected:
    ShopInvoiceHeader(db::Database& database, db::TableName name);
};

/// Credit notes. Their lines are rows of Denik.
struct Dobropisy : ShopInvoiceHeader {
    explicit Dobropisy(db::Database& database);

    db::Flag HLA_PRN{this, "HLA_PRN", "Přen."};

    db::Index DO3{this, "DO3", {HLA_DO3}};

    /// It prints its stored total, which a rebuild from the journal lowers by the invoice's financial discounts too.
    double amountDue() const override { return HLA_CUH; }
    /// Those discounts: what the stored total lacks of the classes and the rounding.
    double deduction() const override { return taxBase() + HLA_D05 + HLA_D22 + HLA_FHV - HLA_CUH; }
};

/// General invoices, whose lines are free text.
struct FakVolHla : ShopInvoiceHeader {
    explicit FakVolHla(db::Database& database);

    db::SmallInteger HLA_PRN{this, "HLA_PRN", "Přen."};
    db::Number HLA_KUR{this, "HLA_KUR", "Kurz"};
    db::Text HLA_MEN{this, "HLA_MEN", 3, "Měna"};
    db::Text HLA_TYP{this, "HLA_TYP", 1, "Typ"}; // "1" to "3": chooses the revenue account

    db::Index DO3{this, "DO3", {HLA_DO3}};

    double deduction() const override { return HLA_SBD; }
};

/// The fields of a general invoice's line, without VAT.
struct GeneralLineFields : db::Table {
    db::Text FAP_DO1{this, "FAP_DO1", 10, "Doklad"};
    db::Number FAP_KUS{this, "FAP_KUS", "Počet mj"}; // 0 when the total is typed
    db::Text FAP_MJE{this, "FAP_MJE", 2, "Mj."};
    db::Number FAP_PC1{this, "FAP_PC1", "Cena za Mj"};
    db::Number FAP_PCC{this, "FAP_PCC", "Celkem"};
    db::Number FAP_DPH{this, "FAP_DPH", "Sazba DPH %"};
    db::Text FAP_NAC{this, "FAP_NAC", db::Text::unlimited, "Popis"};

    /// All fields but the invoice's number.
    void copyLine(const GeneralLineFields& from);

protected:
    using Table::Table;
};

/// The lines of general invoices.
struct FakVolPol : GeneralLineFields {
    explicit FakVolPol(db::Database& database);

    db::Index DO1{this, "DO1", {FAP_DO1}};
};

/// The lines of a general invoice on their way into its copy.
struct MemVolPol : GeneralLineFields {
    MemVolPol() : GeneralLineFields(db::InMemory) {}
};

/// Discounts on a whole invoice. The totals honour them, though no window enters one.
struct FaktSlevy : db::Table {
    explicit FaktSlevy(db::Database& database);

    db::Text FAS_FAK{this, "FAS_FAK", 10};
    db::Text FAS_TYP{this, "FAS_TYP", 3};
    db::Text FAS_NAZ{this, "FAS_NAZ", 40};
    db::Number FAS_HOD{this, "FAS_HOD", "Vých. částka"};
    db::Number FAS_PRO{this, "FAS_PRO"}; // percent
    db::Number FAS_SLE{this, "FAS_SLE", "Sleva v Kč"};
    db::Number FAS_DAN{this, "FAS_DAN"};                 // VAT rate
    db::Flag FAS_DPH{this, "FAS_DPH", "Jde do DPH"};     // it lowers a tax base
    db::Flag FAS_ROZ{this, "FAS_ROZ", "Rozpis do pol."}; // it is already spread over the lines

    db::Index DO1{this, "DO1", {FAS_FAK}};
};

/*
 * Lays out a stocktaking on three levels: a header, a line for each counted card and a row for
 * each variant of that card. Lines and variants point to their stocktaking through IPO_DO1 and
 * IPS_DO1, and to the card through IPO_KAV and IPS_KAV. The bases hold what shop and rental store
 * share; the difference formulas stay in the derived lines, because only the rental store has to
 * allow for lent pieces.
 */
#pragma once

#include "core/tables/DocumentHeader.h"
#include "core/tables/Patterns.h"
#include "core/tables/Stock.h"
#include "platform/db/Table.h"
#include "platform/db/Walk.h"

/// A stocktaking; HLA_EDT tells that it is closed. Its bases and taxes value the posted differences at stock prices.
struct StocktakingHeader : DocumentHeader {
    db::Text HLA_TYP{this, "HLA_TYP", 3, "Typ."};
    db::Text HLA_DO3{this, "HLA_DO3", 10};
    db::Number HLA_PCA{this, "HLA_PCA", "Dif. PC", moneyPattern}; // the sum of the lines' IPO_DIP
    db::Number HLA_NCA{this, "HLA_NCA", "Dif. NC", moneyPattern};
    db::Date HLA_DVS{this, "HLA_DVS", "Vystaveno"};
    // The rates stand only in the titles: Uctenky shows the same column names as 10% and 20%, so
    // don't read a rate from a name.
    db::Number HLA_Z00{this, "HLA_Z00", "Zákl. 0%", moneyPattern};
    db::Number HLA_Z05{this, "HLA_Z05", "Zákl. 5%", moneyPattern};
    db::Number HLA_Z22{this, "HLA_Z22", "Zákl. 19%", moneyPattern};
    db::Number HLA_D05{this, "HLA_D05", "Daň 5%", moneyPattern};
    db::Number HLA_D22{this, "HLA_D22", "Daň 19%", moneyPattern};
    db::Flag HLA_PRN{this, "HLA_PRN", "Tisk."};
    db::Text HLA_REF{this, "HLA_REF", 2, "Ref."};
    db::Text HLA_PRD{this, "HLA_PRD", 5, "Pr.dav."};
    db::Text HLA_POP{this, "HLA_POP", 40, "Komentář"};

    // Follows HLA_EDT and is not stored; the longer of the two words has 10 characters and fits
    // the width of 12.
    db::CalculatedText HLA_UZA{this, "HLA_UZA", 12, [this] { return QString(HLA_EDT ? "Uzavřeno" : "Neuzavřeno"); },
                               "Stav"};

protected:
    StocktakingHeader(db::Database& database, db::TableName name);
};

/// The count of one item card.
struct StocktakingLine : db::Table {
    db::Text IPO_KAV{this, "IPO_KAV", 6, "Karta"};
    db::Text IPO_DO1{this, "IPO_DO1", 10, "Doklad"};
    db::Number IPO_PC1{this, "IPO_PC1", "PC Kus", moneyPattern};
    db::Number IPO_SKL{this, "IPO_SKL", "Fyzicky"};  // found
    db::Number IPO_STA{this, "IPO_STA", "Výkazově"}; // owned by the books
    db::Flag IPO_EDT{this, "IPO_EDT", "Edt."};
    db::Text IPO_PRD{this, "IPO_PRD", 5, "Pr.dav."};
    db::Number IPO_DAN{this, "IPO_DAN", "Daň"};

    // The lambda is mutable because it keeps the lookup object and calls it again for each
    // evaluation. The card's name may have 30 characters, but only the first 20 are shown.
    db::CalculatedText IPO_NAC{this, "IPO_NAC", 30,
                               [name = db::lookup(IPO_KAV, &Sortiment::KAV, &Sortiment::SOR_NAC)]() mutable {
                                   return name().toString().left(20);
                               },
                               "Název"};

    // A card can occur only once in a stocktaking; with the document first, the lines of one
    // stocktaking stand together in card order.
    db::Index KAV{this, "KAV", {IPO_DO1, IPO_KAV}, db::Unique};
    // Built from KAV, which must therefore be declared before it.
    db::Index DO1{this, "DO1", KAV};

protected:
    StocktakingLine(db::Database& database, db::TableName name);
};

/// The stock of one variant of a counted card by the books.
struct StocktakingVariant : db::Table {
    db::Text IPS_KAV{this, "IPS_KAV", 6, "Karta"};
    db::Text IPS_IND{this, "IPS_IND", 3, "Var."};
    db::Text IPS_DO1{this, "IPS_DO1", 10, "Doklad"};
    // The quantity by the books, unlike IPO_SKL in the line, which is the quantity found.
    db::Number IPS_SKL{this, "IPS_SKL", "Stav"};
    db::Number IPS_NC1{this, "IPS_NC1", "Sklad.cena", moneyPattern};
    db::Flag IPS_EDT{this, "IPS_EDT", "Edt."};
    db::Text IPS_PRD{this, "IPS_PRD", 5, "Dávka"};

    db::Index KAV{this, "KAV", {IPS_DO1, IPS_KAV, IPS_IND}, db::Unique};
    db::Index DO1{this, "DO1", KAV};

protected:
    StocktakingVariant(db::Database& database, db::TableName name);
};

/// The stocktakings of the rental store.
struct InveHlavPujc : StocktakingHeader {
    explicit InveHlavPujc(db::Database& database);
};

struct InvePolPujc : StocktakingLine {
    explicit InvePolPujc(db::Database& database);

    db::Number IPO_PUJ{this, "IPO_PUJ", "Půjčeno"};

    /// What should stand in the store.
    db::Calculated IPO_STE{this, "IPO_STE", [this] { return IPO_STA - IPO_PUJ; }};
    // Negative when pieces are missing: with 10 owned, 3 lent and 6 found, IPO_STE is 7 and this
    // is -1; at a price of 50, IPO_DIP is -50.
    db::Calculated IPO_DIK{this, "IPO_DIK", [this] { return IPO_SKL - IPO_STE; }, "Dif. kusy"};
    db::Calculated IPO_DIP{this, "IPO_DIP", [this] { return IPO_DIK * IPO_PC1; }, "Dif.PC", moneyPattern};
};

struct InveSklPujc : StocktakingVariant {
    explicit InveSklPujc(db::Database& database);
};

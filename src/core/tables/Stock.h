#pragma once

#include "platform/db/Table.h"

/// Item cards: one row for each thing the firm lends or sells.
struct Sortiment : db::Table {
    explicit Sortiment(db::Database& database);

    db::Text SOR_KAV{this, "SOR_KAV", 6, "Karta"};
    db::Text SOR_NAC{this, "SOR_NAC", 30, "Název"};
    db::Number SOR_PC1{this, "SOR_PC1", "PC zákl"}; // PC1 to PC7: the prices of the lists "A" to "G"
    db::Number SOR_PC2{this, "SOR_PC2", "PC d1"};
    db::Number SOR_PC3{this, "SOR_PC3", "PC D2"};
    db::Number SOR_PC4{this, "SOR_PC4", "PC D3"};
    db::Number SOR_PC5{this, "SOR_PC5", "PC MO"};
    db::Number SOR_STA{this, "SOR_STA", "Zásoba"}; // shop stock: the sum of the variants' SKL_STA
    db::Number SOR_DAN{this, "SOR_DAN", "Sazba DPH"};
    db::Flag SOR_SKL{this, "SOR_SKL", "Skl.pol."}; // the journals count the pieces of stock items only
    db::Flag SOR_OLD{this, "SOR_OLD", "Vyřazeno"};
    db::Text SOR_SKU{this, "SOR_SKU", 3, "Skupina"};
    db::Number SOR_BLO{this, "SOR_BLO", "Blokace"}; // of the shop stock
    db::Number SOR_REQ{this, "SOR_REQ", "Objednano"};
    db::Text SOR_VYR{this, "SOR_VYR", 3}; // producer
    db::Text SOR_MJE{this, "SOR_MJE", 2, "Měr.jed."};
    db::Number SOR_HMO{this, "SOR_HMO", "Hmotn."};
    db::Number SOR_OBJ{this, "SOR_OBJ", "Objednano"}; // the card's editor keeps the volume in m3 here
    db::SmallInteger SOR_BAL{this, "SOR_BAL", "Baleni"};
    db::Text SOR_DRU{this, "SOR_DRU", 3, "Druh"};
    db::Text SOR_PSK{this, "SOR_PSK", 3, "Podsk."};
    db::Text SOR_EAN{this, "SOR_EAN", 13, "EAN"};
    db::Text SOR_POZ{this, "SOR_POZ", 30, "Poznámka"};
    db::Number SOR_MAJ{this, "SOR_MAJ", "Majetek"}; // owned, lent pieces included: the sum of the variants' SKL_STP
    db::Number SOR_PUJ{this, "SOR_PUJ", "Půjčeno"}; // the sum of the card's rental states
    db::Flag SOR_KOM{this, "SOR_KOM", "Komise"};
    db::Number SOR_PLO{this, "SOR_PLO", "Plocha v m2"};
    db::Date SOR_PPO{this, "SOR_PPO", "Posl.pohyb"}; // in the shop journal
    db::Number SOR_MIN{this, "SOR_MIN", "Min.zas."};
    db::Number SOR_SLE{this, "SOR_SLE", "Max.sl.%"};
    db::Text SOR_KDO{this, "SOR_KDO", 10, "Kód dodav."};
    db::Text SOR_KVY{this, "SOR_KVY", 10, "Kód vyrobce"};
    db::Number SOR_OTV{this, "SOR_OTV"}; // statistical code
    db::Flag SOR_INP{this, "SOR_INP", "Dod. sor."};
    db::Flag SOR_OUT{this, "SOR_OUT", "Odb. sort."};
    db::Flag SOR_UPV{this, "SOR_UPV", "Vyr.sor."};
    db::Text SOR_ALI{this, "SOR_ALI", 15};
    db::Number SOR_PBL{this, "SOR_PBL", "Rezervace"};     // the sum of the card's reservation and damage lines
    db::Number SOR_MJK{this, "SOR_MJK", "Měr.jed. koe."}; // second units in one unit
    db::Text SOR_MJ2{this, "SOR_MJ2", 2, "Měr.jed."};
    db::Number SOR_PC6{this, "SOR_PC6", "PC D6"};
    db::Number SOR_PC7{this, "SOR_PC7", "PC D7"};
    db::Number SOR_MIP{this, "SOR_MIP", "Min.zas."}; // of the rental store

    db::Calculated SOR_DIS{this, "SOR_DIS", [this] { return SOR_STA - SOR_BLO; }, "Volne"};
    /// Free to lend; it may be negative.
    db::Calculated SOR_VOL{this, "SOR_VOL", [this] { return SOR_MAJ - SOR_PUJ - SOR_PBL; }};
    db::Calculated SOR_ST2{this, "SOR_ST2", [this] { return SOR_STA * SOR_MJK; }, "Zás.* Mjk."};

    db::Index KAV{this, "KAV", {SOR_KAV}, db::Unique};
    db::Index NAC{this, "NAC", {SOR_NAC}, db::CzechOrder};
    db::Index PC1{this, "PC1", {SOR_PC1}};
};

/// Stock cards: the variants of an item. Prices are never averaged; a new stock price makes a new variant.
struct Sklad : db::Table {
    explicit Sklad(db::Database& database);

    db::Text SKL_KAV{this, "SKL_KAV", 6, "Karta"};
    db::Text SKL_IND{this, "SKL_IND", 3, "Var."};
    db::Number SKL_SNC{this, "SKL_SNC", "Nák.cena"};
    db::Number SKL_POC{this, "SKL_POC", "Poč.roku"}; // shop stock at the start of the year
    db::Number SKL_STA{this, "SKL_STA", "Zásoba"};   // shop stock
    db::Text SKL_MEN{this, "SKL_MEN", 3, "Měna"};
    db::Number SKL_KUR{this, "SKL_KUR", "Kurz"};
    db::Text SKL_POZ{this, "SKL_POZ", 30, "Poznámka"};
    db::Number SKL_POP{this, "SKL_POP", "Poč. roku"};   // the rental store's stock at the start of the year
    db::Number SKL_STP{this, "SKL_STP", "Účetní stav"}; // the rental store's stock, lent pieces included

    db::Index KAV{this, "KAV", {SKL_KAV, SKL_IND}, db::Unique};
};

/// Rental state: how many pieces of a card are out at a customer's branch.
struct SkladPujc : db::Table {
    explicit SkladPujc(db::Database& database);

    db::Text SKL_EXT{this, "SKL_EXT", 7, "Odběr."};
    db::Text SKL_POS{this, "SKL_POS", 3, "Pob."};
    db::Text SKL_KAV{this, "SKL_KAV", 6, "Karta"};
    db::Text SKL_NAC{this, "SKL_NAC", 30, "Název"};
    db::Number SKL_POC{this, "SKL_POC", "Poč."};
    db::Number SKL_STA{this, "SKL_STA", "Stav."};
    db::Text SKL_FIR{this, "SKL_FIR", 30, "Firma."};
    db::Text SKL_IND{this, "SKL_IND", 3, "Var."};
    db::Number SKL_KUS{this, "SKL_KUS", "Do vratky"};  // marked for a preliminary return
    db::Text SKL_SNA{this, "SKL_SNA", 20, "Poznámka"}; // on the marked pieces

    db::Index KAV{this, "KAV", {SKL_EXT, SKL_POS, SKL_KAV}, db::Unique};
    db::Index PUJ{this, "PUJ", {SKL_KAV, SKL_EXT, SKL_POS}, db::Unique};
};

/// What the two stock journals share. A posting appends a row, and where a balance disagrees the journal is right.
struct Journal : db::Table {
    db::AutoIncrement DEN_RAD{this, "DEN_RAD"};
    db::Date DEN_DAT{this, "DEN_DAT", "Datum"}; // the day of posting, not the document's date
    db::Text DEN_DOK{this, "DEN_DOK", 10, "Doklad"};
    db::Text DEN_KAV{this, "DEN_KAV", 6, "Karta"};
    db::Text DEN_IND{this, "DEN_IND", 3, "Var."};
    db::Text DEN_OPE{this, "DEN_OPE", 3, "Ope."};
    db::Number DEN_KUS{this, "DEN_KUS", "Kusy"}; // positive into the stock; 0 when only the value changes
    db::Number DEN_HPC{this, "DEN_HPC", "Hod. PC"};
    db::Number DEN_HNC{this, "DEN_HNC", "Hod. NC"};
    db::Number DEN_DAN{this, "DEN_DAN", "DPH"};
    db::Number DEN_ZAS{this, "DEN_ZAS", "Zásoba"}; // the variant's balance after this row
    db::Text DEN_REF{this, "DEN_REF", 2, "Ref."};
    db::Number DEN_POZ{this, "DEN_POZ", "Pozn."};
    db::Time DEN_KDY{this, "DEN_KDY", "Čas"};

    db::Index KAV{this, "KAV", {DEN_KAV, DEN_IND, DEN_DAT}};
    /// A search for a card and variant lands on its newest row.
    db::Index STA{this, "STA", {DEN_KAV, DEN_IND, DEN_RAD}, db::Unique | db::Descending};
    db::Index DOK{this, "DOK", {DEN_DOK}};
    db::Index DAT{this, "DAT", {DEN_DAT}};

protected:
    Journal(db::Database& database, db::TableName name);
};

/// The journal of the shop stock.
struct Denik : Journal {
    explicit Denik(db::Database& database);

    db::Text DEN_PRN{this, "DEN_PRN", 10, "Přen.dav."};
};

/// The journal of what the rental store owns.
struct DenikPujc : Journal {
    explicit DenikPujc(db::Database& database);

    db::Text DEN_PRN{this, "DEN_PRN", 1, "Přen."};
    db::Text DEN_EXT{this, "DEN_EXT", 7, "Odběr."};
    db::Text DEN_POS{this, "DEN_POS", 3, "Pob."};
};

/// Rental movements: pieces that went out to a customer's branch or came back.
struct ZapujDen : db::Table {
    explicit ZapujDen(db::Database& database);

    db::AutoIncrement ZAP_RAD{this, "ZAP_RAD", "Řádek"};
    db::Date ZAP_DAT{this, "ZAP_DAT", "Datum"}; // the day of posting
    db::Text ZAP_OPE{this, "ZAP_OPE", 3, "Op."};
    db::Text ZAP_DOK{this, "ZAP_DOK", 10, "Doklad"};
    db::Date ZAP_SKU{this, "ZAP_SKU", "Skut.dat."}; // the document's date
    db::Text ZAP_EXT{this, "ZAP_EXT", 7, "Zákazník"};
    db::Text ZAP_POS{this, "ZAP_POS", 3, "Pob."};
    db::Text ZAP_KAV{this, "ZAP_KAV", 6, "Karta"};
    db::Number ZAP_KUS{this, "ZAP_KUS", "Pohyb"};   // positive out, negative back
    db::Number ZAP_STA{this, "ZAP_STA", "Půjčeno"}; // the card's balance at the branch after this row
    db::Text ZAP_IND{this, "ZAP_IND", 3, "Var."};

    db::Index KAV{this, "KAV", {ZAP_EXT, ZAP_POS, ZAP_KAV}};
    db::Index STA{this, "STA", {ZAP_EXT, ZAP_POS, ZAP_KAV, ZAP_RAD}, db::Unique | db::Descending};
    db::Index DOK{this, "DOK", {ZAP_DOK}};
    db::Index DAT{this, "DAT", {ZAP_DAT}};
    db::Index KAO{this, "KAO", {ZAP_KAV, ZAP_EXT, ZAP_POS}};
    db::Index KAH{this, "KAH", {ZAP_KAV, ZAP_DAT}};
};

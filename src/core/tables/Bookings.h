#pragma once

#include "core/tables/DocumentHeader.h"
#include "core/tables/Patterns.h"
#include "platform/db/Sql.h"
#include "platform/db/Table.h"

/// A document that keeps pieces in the store from being lent. Its lines are in PujcBlokPol.
struct BookingHeader : CustomerHeader {
    db::Text HLA_KDO{this, "HLA_KDO", 30}; // who made it
    db::Date HLA_EXP{this, "HLA_EXP", "Expirace"};
    db::Flag HLA_PRN{this, "HLA_PRN", "Tsk."}; // open: its pieces are still held
    db::SmallInteger HLA_TSK{this, "HLA_TSK", "Tsk."};

protected:
    BookingHeader(db::Database& database, db::TableName name);
};

/// Reservations.
struct PujcBloHlav : BookingHeader {
    explicit PujcBloHlav(db::Database& database);
};

/// Damage protocols. HLA_DO2 names the return at which the damage was found.
struct PujcVadyHlav : BookingHeader {
    explicit PujcVadyHlav(db::Database& database);

    db::Text HLA_STA{this, "HLA_STA", 1, "Stav"}; // "A" marks it in the list
};

/// `BLO_TYP`: whose line it is. A reservation and a damage protocol may carry the same number.
struct BookingLineKind {
    static constexpr int reservation = 0; ///< also when the field is empty
    static constexpr int damage = 1;
};

/// The lines of reservations and of damage protocols. A card's BLO_KUS add up to its SOR_PBL.
struct PujcBlokPol : db::Table {
    explicit PujcBlokPol(db::Database& database);

    db::AutoIncrement BLO_RAD{this, "BLO_RAD"};
    db::Text BLO_DOK{this, "BLO_DOK", 10, "Doklad"};
    db::Text BLO_KAV{this, "BLO_KAV", 6, "Karta"};
    db::Text BLO_NAC{this, "BLO_NAC", 30, "Název"};
    db::Text BLO_ODB{this, "BLO_ODB", 30, "Odběratel"};
    db::Number BLO_PC1{this, "BLO_PC1", "Nájem/den", moneyPattern};
    db::Number BLO_KUS{this, "BLO_KUS", "Kusy", moneyPattern}; // still held: 0 after a cancellation or a transfer
    db::SmallInteger BLO_TYP{this, "BLO_TYP",
                             "Typ"}; // 0 or empty a reservation, 1 damage, which alone uses the fields below
    db::Flag BLO_SEL{this, "BLO_SEL", "Výběr"};
    db::Text BLO_POP{this, "BLO_POP", db::Text::unlimited, "Popis poškození"};
    db::Number BLO_REK{this, "BLO_REK", "Rekl.", moneyPattern}; // the pieces reported, kept after the transfer
    db::Text BLO_OPR{this, "BLO_OPR", 3, "Opr."};               // the repair shop

    db::Index DO1{this, "DO1", {BLO_DOK}};
    db::Index KAV{this, "KAV", {BLO_KAV}};

    /// A line of a damage protocol, rather than of a reservation.
    bool isDamage() const { return BLO_TYP.get() == BookingLineKind::damage; }
    /// What `!isDamage()` keeps, as a condition of a statement: the reservation lines, an empty type among them.
    db::Sql isNoDamage() const;
};

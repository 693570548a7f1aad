#pragma once

#include "platform/db/Table.h"

/// What rent is computed from: one row for each card and document, with the date and the branch of the document.
struct RentalHistory : db::Table {
    RentalHistory();

    db::Date HIS_DAT{this, "HIS_DAT"};
    db::Text HIS_KAV{this, "HIS_KAV", 20};
    db::Text HIS_DOK{this, "HIS_DOK", 10};
    db::Text HIS_OPE{this, "HIS_OPE", 3};
    db::Number HIS_KUS{this, "HIS_KUS"}; // positive out, negative back
    db::Text HIS_ODB{this, "HIS_ODB", 7};
    db::Text HIS_POB{this, "HIS_POB", 3};
    db::Text HIS_NAC{this, "HIS_NAC", 40};
    db::Text HIS_CEN{this, "HIS_CEN", 1};           // price list
    db::Text HIS_SSK{this, "HIS_SSK", 3};           // item group
    db::Number HIS_HMO{this, "HIS_HMO"};            // weight of a piece
    db::Number HIS_CMN{this, "HIS_CMN"};            // the group's handling price for a kilogram
    db::Flag HIS_MAN{this, "HIS_MAN", "Man.Nákl."}; // handling is charged

    db::Index HIS{this, "HIS", {HIS_KAV, HIS_DAT, HIS_OPE, HIS_DOK}};
    db::Index DOK{this, "DOK", {HIS_KAV, HIS_DOK}};
    db::Index ODB{this, "ODB", {HIS_ODB, HIS_POB, HIS_DAT, HIS_OPE, HIS_DOK}};
    db::Index HDB{this, "HDB", {HIS_ODB, HIS_POB, HIS_KAV, HIS_DAT, HIS_OPE, HIS_DOK}};
};

#pragma once

// The work table of the reports that convert what lies somewhere into an area: the stock as area, and the rental
// analysis of a branch. Each fills it with its own rows, and each says what its area of one unit is.

#include "core/tables/Stock.h"
#include "platform/db/Index.h"
#include "platform/db/Table.h"

struct SesPLOKod : db::Table {
    SesPLOKod() : Table(db::InMemory) {}

    db::Text SES_KAV{this, "SES_KAV", 6, "Karta"};
    db::Text SES_NAC{this, "SES_NAC", 30, "Název"};
    db::Text SES_SKU{this, "SES_SKU", 3, "Skup."};
    db::Text SES_PSK{this, "SES_PSK", 3};
    db::Number SES_PLO{this, "SES_PLO"}; // the area of one unit
    db::Number SES_POC{this, "SES_POC"};
    db::Number SES_STA{this, "SES_STA"};
    db::Number SES_POH{this, "SES_POH"};
    db::Text SES_MJE{this, "SES_MJE", 2};
    db::Calculated SES_CEL{this, "SES_CEL", [this] { return SES_STA * SES_PLO; }};

    db::Index SKU{this, "SKU", {SES_SKU}};
    db::Index KAV{this, "KAV", {SES_KAV}, db::Unique};

    /// Copies what the row tells of its card; the figures are the report's own.
    void describe(const Sortiment& item) {
        SES_KAV = item.SOR_KAV;
        SES_NAC = item.SOR_NAC;
        SES_SKU = item.SOR_SKU;
        SES_PSK = item.SOR_PSK;
        SES_MJE = item.SOR_MJE;
    }
};

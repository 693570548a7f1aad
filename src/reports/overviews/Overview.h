#pragma once

// What the overviews of documents have in common.

#include "catalogue/DocumentTotals.h"
#include "core/Period.h"
#include "platform/db/Table.h"
#include "reports/Summary.h"

/// The totals of one document, as eight fields of an overview's work table.
struct TotalFields {
    db::Table* table;

    db::Number CelkemNC{table, "CelkemNC"}; // at stock prices
    db::Number CelkemPC{table, "CelkemPC"}; // at sale prices, with VAT
    db::Number Zaklad22{table, "Zaklad22"};
    db::Number Zaklad05{table, "Zaklad05"};
    db::Number Zaklad00{table, "Zaklad00"};
    db::Number Dan22{table, "Dan22"};
    db::Number Dan05{table, "Dan05"};
    db::Number HalVyr{table, "HalVyr"}; // the rounding difference

    void set(const DocumentTotals& totals) {
        CelkemNC = totals.NCA;
        CelkemPC = totals.PCA;
        Zaklad22 = totals.Z22;
        Zaklad05 = totals.Z05;
        Zaklad00 = totals.Z00;
        Dan22 = totals.D22;
        Dan05 = totals.D05;
        HalVyr = totals.FHV;
    }
};

inline constexpr auto overviewTotal = "Celkem sestava ";

/// Named by the title and today's date.
SpreadsheetFile overviewSpreadsheet(bool isWanted, const QString& title);

/// The page and its heading, which goes on with the period and the warehouse. Leaves the font of the rows set.
void beginOverview(print::Sheet& sheet, db::Database& database, const QString& title, Period period);

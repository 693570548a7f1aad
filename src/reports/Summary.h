#pragma once

// How a summary report is prepared. Its routine declares a work table as a local variable, so every run starts empty
// and every exit releases it; gathers the rows; and hands them to runSummary().

#include "reports/Report.h"

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Table;
}
struct Station;

/// Calls `take` on every row of the cursor, under a gauge.
void gather(db::Table& source, const QString& caption, const std::function<void()>& take);

/// "Sortiment k " becomes "Sortiment k 31.12.2024.xls".
QString datedSpreadsheet(const QString& title);
/// The name, the customer's code, "_" and the branch's.
QString branchSpreadsheet(const QString& name, const QString& customer, const QString& branch);

struct SpreadsheetFile {
    bool isWanted = false;
    QString name;
    /// As for the overviews of documents: no file without rows, and a failure is told but does not stop the report.
    bool isDispensable = false;
};

inline constexpr auto noRowsMessage = "Zadání nesplňuje žádný záznam";
inline constexpr auto noMovementsMessage = "Na skladě není pohyb na kartě !";

/// Files are named within the personal folder, and hold all fields of the rows in the cursor's order and range.
struct Summary {
    db::Table& rows;
    QString textFile = {};
    SpreadsheetFile spreadsheet = {};
    /// With it, no rows mean no report but this message, or silence when it is empty. The files are written first.
    std::optional<QString> whenEmpty = {};
    /// The print dialog, in place of going straight to the preview.
    bool asksDestination = false;
    /// The set-up of summary reports, in place of going straight to the preview.
    bool asksReportSetup = false;
};

/// Writes the files and then prints.
void runSummary(const Station& station, const Summary& summary, const Printout& printout);

// Single steps of it, for a report that takes them in another order.
void saveTextFile(const Station& station, db::Table& rows, const QString& name);
void saveSpreadsheet(const Station& station, db::Table& rows, const SpreadsheetFile& file);

#pragma once

#include <QString>

namespace db {
class Table;
}

struct ReportTextForm {
    char delimiter = ',';
    /// The first line holds the fields' titles; otherwise their names.
    bool showsTitles = true;
};

/// Replaces the file with every field of the table's rows, in the cursor's order and range: values in double quotes,
/// each followed by the delimiter. Other programs read these files, so numbers and dates are not in their Czech form.
/// The cursor does not move. Throws an Error that names the file.
void writeReportTextFile(db::Table& rows, const QString& path, ReportTextForm form = {});

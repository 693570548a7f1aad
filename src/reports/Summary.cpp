/*
 * Takes a filled work table through its outputs in a fixed order: text file, spreadsheet, then the
 * printed report or the message for no rows. All of them read through the same cursor, so its
 * order and range shape the files too.
 */
#include "reports/Summary.h"

#include "core/ReportTextFile.h"
#include "core/Station.h"
#include "platform/db/Walk.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/files/Spreadsheet.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/system/Progress.h"
#include "platform/text/Dates.h"
#include "platform/text/Error.h"
#include "reports/DataSestavy.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace {

QString personalFile(const Station& station, const QString& name) {
    return files::path(station.configuration.personalFolder, name);
}

void ExportToXLS(db::Table& rows, const QString& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the pointer on every way out, also when reading or writing throws.
    const QScopeGuard restoreCursor(&QGuiApplication::restoreOverrideCursor);

    QStringList titles;
    for (const db::Field* field : rows.fields())
        titles << field->title();
    files::Spreadsheet spreadsheet(titles);
    for (const db::Table& row : db::each(rows)) {
        db::Values values;
        for (const db::Field* field : row.fields())
            values << field->value();
        spreadsheet.addRow(values);
    }
    // The bytes are complete before the target is touched, so a failure while reading rows leaves
    // an earlier file as it was.
    files::replace(path, spreadsheet.bytes());
}

} // namespace

void gather(db::Table& source, const QString& caption, const std::function<void()>& take) {
    sys::Progress progress(sys::Work::Report, caption, source.count());
    for (bool onRow = source.first(); onRow; onRow = source.next()) {
        take();
        progress.step();
    }
}

QString datedSpreadsheet(const QString& title) {
    return title + text::date(sys::today()) + ".xls";
}

QString branchSpreadsheet(const QString& name, const QString& customer, const QString& branch) {
    // Only the codes go through safeName(); `name` is used as given and must already suit a file
    // name.
    return name + files::safeName(customer + "_" + branch) + ".xls";
}

void saveTextFile(const Station& station, db::Table& rows, const QString& name) {
    writeReportTextFile(rows, personalFile(station, name));
}

void saveSpreadsheet(const Station& station, db::Table& rows, const SpreadsheetFile& file) {
    // Only a dispensable file is tested for rows; any other is written with its titles alone when
    // the table is empty.
    if (!file.isWanted || (file.isDispensable && !rows.first())) return;
    try {
        ExportToXLS(rows, personalFile(station, file.name));
    } catch (const Error& error) {
        // For a file that is not dispensable the error leaves runSummary() too, so nothing is
        // printed.
        if (!file.isDispensable) throw;
        sys::showMessage("Nejze komunikovat s MS Excel\n" + messageOf(error));
    }
}

void runSummary(const Station& station, const Summary& summary, const Printout& printout) {
    if (!summary.textFile.isEmpty()) saveTextFile(station, summary.rows, summary.textFile);
    saveSpreadsheet(station, summary.rows, summary.spreadsheet);

    // first() runs whether or not `whenEmpty` is set, which puts the cursor back on the first row
    // after the exports. Without `whenEmpty`, an empty table still goes on to be printed.
    if (!summary.rows.first() && summary.whenEmpty) {
        if (!summary.whenEmpty->isEmpty()) sys::showMessage(*summary.whenEmpty);
    } else if (summary.asksReportSetup) {
        // The report set-up wins when both questions are asked for.
        TDataSestavy(station).printWithReportSetup(printout);
    } else if (summary.asksDestination) {
        TDataSestavy(station).print(printout);
    } else {
        TDataSestavy(station).preview(printout);
    }
}

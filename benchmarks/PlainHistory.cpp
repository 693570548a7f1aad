/*
 * Builds the SQL for the rental movements, turns its rows into a merged history and writes that
 * history as quoted text. The column order of the SELECT is a contract: `plainHistory` reads the
 * cells by position, so a column added or moved in one place must be followed in the other. The
 * merged history comes out sorted by card first, and callers may rely on that.
 */
#include "PlainHistory.h"

#include "catalogue/Operations.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <algorithm>

QString movementsWhere(const QString& condition) {
    // The five values go in with a single `arg` call, so a percent sign inside the condition is
    // not taken for another placeholder.
    const auto movements = [&](const QString& headers, const QString& date, const QString& handling,
                               const QString& operations) {
        return QString("SELECT zap_kav, %2, zap_ope, hla_do1, zap_kus, hla_odb, hla_odp, hla_cen, %3, sor_sku,"
                       " sor_hmo, ssk_cmn FROM %1 JOIN zap0001 ON zap_dok_key = hla_do1_key"
                       " LEFT JOIN sor0001 ON sor_kav_key = zap_kav_key LEFT JOIN ssk0000 ON ssk_sku_key = sor_sku"
                       " WHERE zap_ope IN (%4)%5")
            .arg(headers, date, handling, operations, condition);
    };
    // UNION ALL keeps identical rows, which `plainHistory` then adds up; a plain UNION would drop
    // one of two equal movements and lose its count. The third kind gives the constant FALSE in
    // the handling column so that the columns still line up.
    return QStringList{movements("puj0001", "hla_dvs", "hla_man", "'001'"),
                       movements("vra0001", "hla_dvs", "hla_man", "'002', '004'"),
                       movements("fao0001", "hla_dzp", "FALSE", "'003'")}
        .join(" UNION ALL ");
}

namespace {

// Takes a date that arrives either as a date or as ISO text; text that does not parse gives an
// invalid date.
QDate dateOf(const QVariant& value) {
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

} // namespace

History plainHistory(const std::vector<QVariantList>& rows) {
    History movements;
    movements.reserve(rows.size());
    for (const QVariantList& row : rows) {
        const QString operation = row[2].toString();
        // A return correction is renamed to a return, so both get the same key below and their
        // counts add up: a return of 5 and a correction of -2 on the same day and document become
        // one row of 3.
        movements.push_back({.card = row[0].toString(),
                             .date = dateOf(row[1]),
                             .operation = operation == RentalOperation::returnCorrection
                                              ? QString(RentalOperation::returned)
                                              : operation,
                             .document = row[3].toString(),
                             .count = row[4].toDouble(),
                             .customer = row[5].toString(),
                             .branch = row[6].toString(),
                             .priceList = row[7].toString(),
                             .chargesHandling = row[8].toBool(),
                             .hasCard = !row[9].isNull(),
                             .group = row[9].toString(),
                             .weight = row[10].toDouble(),
                             .handlingPrice = row[11].toDouble()});
    }
    // The key is a tuple of references into the row, so it costs no string copies but must not
    // outlive the row.
    const auto keyOf = [](const HistoryRow& row) { return std::tie(row.card, row.date, row.operation, row.document); };
    std::ranges::sort(movements, {}, keyOf);
    History history;
    // Sorting has put equal keys side by side, so comparing with the last row kept is enough. Only
    // the count is added; the other fields stay those of the first row met, and a sum of zero
    // still leaves a row.
    for (HistoryRow& movement : movements) {
        if (!history.empty() && keyOf(history.back()) == keyOf(movement))
            history.back().count += movement.count;
        else
            history.push_back(std::move(movement));
    }
    return history;
}

QString historyText(std::span<const HistoryRow> rows) {
    QString file;
    // The 120 characters a row are only an estimate to save reallocations; longer text still fits.
    file.reserve(qsizetype(rows.size()) * 120);
    const auto cell = [&file](QStringView text) {
        file += '"';
        file += text;
        file += "\",";
    };
    for (const HistoryRow& row : rows) {
        cell(row.date.toString(Qt::ISODate));
        cell(row.card);
        cell(row.document);
        cell(row.operation);
        cell(QString::number(row.count));
        cell(row.customer);
        cell(row.branch);
        // An empty cell holds the place between branch and price list.
        cell({});
        cell(row.priceList);
        cell(row.group);
        cell(QString::number(row.weight));
        cell(QString::number(row.handlingPrice));
        cell(row.chargesHandling ? u"T" : u"F");
        file += "\r\n";
    }
    return file;
}

void writeHistory(const QString& folder, const QString& name, std::span<const HistoryRow> rows) {
    files::replaceText(files::path(folder, name + ".txt"), historyText(rows));
}

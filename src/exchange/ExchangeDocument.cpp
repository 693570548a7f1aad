/*
 * Builds exchange documents as XML and saves them. selectAttributes and writeAttributes walk the
 * same attribute list in the same order, so values are matched to the query's columns by position
 * alone. A document is written by openDocument, then writeElement for its rows, then
 * closeDocument. runTransferExport asks for the path and leaves the building, saving and error
 * message to writeExchangeFile.
 */
#include "exchange/ExchangeDocument.h"

#include "core/Station.h"
#include "platform/db/Table.h"
#include "platform/files/FileDialogs.h"
#include "platform/files/Files.h"
#include "platform/system/Messages.h"
#include "platform/text/Dates.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"

#include <QDir>

namespace {

// The day that an empty date stands for in the files.
const QDate noDate(1899, 12, 30);

const db::Field& fieldOf(const db::Table& table, const Attribute& attribute) {
    const db::Field* field = table.field(QString::fromLatin1(attribute.field));
    Q_ASSERT(field);
    return *field;
}

QString fieldText(const db::Field& field, const db::Record& record, int column) {
    if (record.isNull(column)) return {};
    switch (field.type()) {
    case db::Type::Number: return text::general(record.number(column));
    case db::Type::Integer: return QString::number(record.integer(column));
    // The same flag reads "True" or "False" when its attribute has Form::Truth.
    case db::Type::Flag: return record.flag(column) ? "Ano" : "Ne";
    case db::Type::Date: return text::date(record.date(column));
    default: return record.text(column);
    }
}

QString valueOf(const Attribute& attribute, const db::Field& field, const db::Record& record, int column) {
    switch (attribute.form) {
    case Form::Field: return fieldText(field, record, column);
    case Form::Free: return EncodeChars(fieldText(field, record, column), true);
    case Form::Date: {
        // A null date in this form is written as noDate, whereas under Form::Field it gives an
        // empty text.
        const QDate date = record.isNull(column) ? QDate() : record.date(column);
        return text::date(date.isValid() ? date : noDate);
    }
    case Form::Truth: return record.flag(column) ? "True" : "False";
    }
    return {};
}

} // namespace

// A comma goes before each field, so the query must already have something selected.
void selectAttributes(db::Sql& query, const db::Table& table, Attributes attributes) {
    for (const Attribute& attribute : attributes)
        query << "," << fieldOf(table, attribute);
}

// The position counts from the list's own first column; what the query selects before the list
// must be added to it.
int columnOf(Attributes attributes, const char* name) {
    for (std::size_t at = 0; at < attributes.size(); ++at)
        if (qstrcmp(attributes[at].name, name) == 0) return int(at);
    Q_ASSERT(false);
    return -1;
}

// `column` moves on by one for each attribute, so that several lists can be read from one record
// in turn: three attributes from column 1 leave it at 4.
void writeAttributes(TXMLStreamWriter& writer, const db::Table& table, Attributes attributes, const db::Record& record,
                     int& column) {
    for (const Attribute& attribute : attributes) {
        writer.WriteAttr(attribute.name, valueOf(attribute, fieldOf(table, attribute), record, column));
        ++column;
    }
}

// The count stands in the header, so it must be known before the first element is written. POLOZKY
// and DOKLAD are left open for closeDocument.
void openDocument(TXMLStreamWriter& writer, const QString& type, const QString& number, qint64 count,
                  const QList<std::pair<QString, QString>>& header) {
    writer.WriteTag(QStringLiteral(R"(DOKLAD TYP="%1"  VERZE="1.00" )").arg(type), TagKind::Open);
    writer.WriteTag("HLAVICKA", TagKind::Open, true);
    writer.WriteAttr("DOKLAD", number);
    for (const auto& [name, value] : header)
        writer.WriteAttr(name, value);
    writer.WriteAttr("POCET_POLOZEK", QString::number(count));
    writer.CloseTag(TagKind::Open);
    writer.WriteTag("HLAVICKA", TagKind::Close);
    writer.WriteTag("POLOZKY", TagKind::Open);
}

void closeDocument(TXMLStreamWriter& writer) {
    writer.WriteTag("POLOZKY", TagKind::Close);
    writer.WriteTag("DOKLAD", TagKind::Close);
}

void writeElement(TXMLStreamWriter& writer, const QString& name, const db::Table& table, Attributes attributes,
                  const db::Record& record, int& column) {
    writer.WriteTag(name, TagKind::Open, true);
    writeAttributes(writer, table, attributes, record, column);
    writer.CloseTag(TagKind::Open);
    writer.WriteTag(name, TagKind::Close);
}

// A cancelled dialog ends the export without a message, and nothing is built.
void runTransferExport(Station& station, const TransferExport& transfer) {
    const auto path = files::chooseFileToSave({
        .start = QDir(station.configuration.importFolder).filePath(transfer.fileName),
        .types = {{"CRM Data exchange (*.xml)", {"XML"}}},
        .asksToReplace = false,
    });
    if (path) writeExchangeFile(*path, [&] { return transfer.write(station, transfer.caption); });
}

void writeExchangeFile(const QString& path, const std::function<QByteArray()>& write) {
    try {
        // write() runs to its end before the replacing starts, so a failure in it leaves an
        // existing file alone. The error is shown and not passed on, so the caller does not learn
        // of it.
        files::replace(path, write());
    } catch (const std::exception& error) {
        sys::showMessage(messageOf(error));
    }
}

#pragma once

#include "exchange/XmlWriter.h"
#include "platform/db/Sql.h"

#include <functional>
#include <span>

struct Station;
namespace db {
class Table;
} // namespace db

/// How an attribute writes its field.
enum class Form {
    Field, ///< as the field shows it: "2,5", "Ano", "31.12.2024", empty when the field is empty
    Free,  ///< the field's text through EncodeChars
    Date,  ///< "dd.mm.yyyy", "30.12.1899" for an empty date
    Truth, ///< a flag as "True" or "False"
};

/// How an attribute is read back, where its form and its field's type do not say it all.
enum class Reading {
    AsWritten,    ///< free text decoded, a date, a flag: "True", or the field's "Ano"; else as the field's type
    Whole,        ///< a whole number, into a field of decimals
    OldMark,      ///< "A" stays "A", anything else becomes "N"
    Guarded,      ///< a number that cannot be read takes the fallback, silently
    GuardedWhole, ///< the same for a whole number
};

/// One attribute of an element: its name, the table field it carries, and how it writes it and reads it back.
struct Attribute {
    const char* name;
    const char* field;
    Form form;
    Reading reading = Reading::AsWritten;
    double fallback = 0;      ///< of a guarded reading
    bool emptyIsZero = false; ///< a guarded reading takes an empty value for 0 rather than for the fallback
};
using Attributes = std::span<const Attribute>;

/// Adds the attributes' fields of `table` to a query's columns, each after a comma.
void selectAttributes(db::Sql& query, const db::Table& table, Attributes attributes);
/// Where the named attribute stands among them.
int columnOf(Attributes attributes, const char* name);
/// Writes them from the row of such a query, from `column` on, and moves `column` past them.
void writeAttributes(TXMLStreamWriter& writer, const db::Table& table, Attributes attributes, const db::Record& record,
                     int& column);

/// Opens "DOKLAD" of the type, writes its header with the number, the attributes of the type and the count, and
/// opens "POLOZKY".
void openDocument(TXMLStreamWriter& writer, const QString& type, const QString& number, qint64 count,
                  const QList<std::pair<QString, QString>>& header = {});
void closeDocument(TXMLStreamWriter& writer);
/// An element with the attributes of the row, closed on the next line.
void writeElement(TXMLStreamWriter& writer, const QString& name, const db::Table& table, Attributes attributes,
                  const db::Record& record, int& column);

/// Writes the document to the file, replacing it only with a whole document. A failure is shown.
void writeExchangeFile(const QString& path, const std::function<QByteArray()>& write);

/// A transfer of data to another database: its file's name as offered, the caption of its progress, and the
/// document it writes.
struct TransferExport {
    QString fileName;
    QString caption;
    std::function<QByteArray(Station&, const QString& caption)> write;
};

/// Asks for the file in the import folder and writes the document to it, replacing a file of that name without a
/// question. A failure is shown, and leaves an earlier file as it was.
void runTransferExport(Station& station, const TransferExport& transfer);

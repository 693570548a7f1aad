#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace files {

/// A column of an xBase table.
struct XBaseField {
    QString name;
    char type;  ///< 'C' character, 'N' numeric, 'D' date, 'L' logical, ...
    int offset; ///< within a record, after its deletion mark
    int length;
    int decimals;
};

/// A table in the dBase III layout that Clipper programs write, read whole and checked against the length of the
/// file before anything of it is used: the header, the field list, the record length and the record count. Text is
/// in the DOS code page 852. Rows marked as deleted are left out.
class XBaseFile {
public:
    /// Throws an Error that names the file when it cannot be read, or is not whole.
    explicit XBaseFile(const QString& path);

    /// The field of that name, in any case, if it is of one of the types. Throws an Error that names the file if not.
    const XBaseField& field(const QString& name, const QByteArray& types) const;

    /// The rows not marked as deleted.
    qsizetype count() const { return qsizetype(rows_.size()); }
    /// A value without its trailing blanks; leading ones stay.
    QString text(qsizetype row, const XBaseField& field) const;
    /// A whole number that fits 32 bits; a blank value is 0. Throws an Error that names the file, the row and the
    /// field for anything else.
    qint32 integer(qsizetype row, const XBaseField& field) const;

private:
    [[noreturn]] void damaged(const QString& what) const;
    void readFields(int headerLength);
    void readRows(qint64 count, int headerLength, int recordLength);
    QByteArray value(qsizetype row, const XBaseField& field) const;

    QString path_;
    QByteArray bytes_;
    std::vector<XBaseField> fields_;
    std::vector<qsizetype> rows_; ///< where each record begins, after its deletion mark
};

} // namespace files

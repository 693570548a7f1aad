#pragma once

// Tables in the dBase III layout, as a Clipper program writes them, for the tests of what reads them.

#include <QByteArray>
#include <QStringList>

#include <vector>

struct XBaseColumn {
    QString name;
    char type; ///< 'C' or 'N'
    int length;
    int decimals = 0;
};

struct XBaseRow {
    QStringList values; ///< as written: character values are padded on the right, numbers on the left
    bool isDeleted = false;
};

/// The whole file, text in code page 852.
QByteArray xBaseTable(const std::vector<XBaseColumn>& columns, const std::vector<XBaseRow>& rows);

/// The columns of the price-calculation module's basis file, with one it writes that nobody reads.
const std::vector<XBaseColumn>& basisColumns();
/// A row of it: card, variant, quantity and basis document, and a name.
XBaseRow basisRow(const QString& card, const QString& variant, const QString& count, const QString& document);

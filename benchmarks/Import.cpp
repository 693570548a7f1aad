#include "LargeFirm.h"
#include "ReportFloor.h"
#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "exchange/Imports.h"
#include "exchange/MasterData.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <QXmlStreamReader>

namespace bench {
namespace {

constexpr int rounds = 11;

/// The rows of a table as the import left them, without their ids, and prepared INSERTs for them. On PostgreSQL they
/// go fifty to a statement, as ours sends them, since each statement waits for the server; on SQLite a statement costs
/// no more than its row.
class PlainRows {
public:
    PlainRows(const PlainClient& sql, const QString& table) {
        PlainStatement all = sql.prepare("SELECT * FROM " + table);
        all.execute();
        QStringList columns;
        int id = -1;
        for (int column = 0; column < all.columns(); ++column) {
            if (all.columnName(column) == "id") {
                id = column;
                continue;
            }
            columns << all.columnName(column);
        }
        while (all.next()) {
            QVariantList values;
            for (int column = 0; column < all.columns(); ++column)
                if (column != id) values << all.value(column);
            rows_.push_back(std::move(values));
        }
        rowsAStatement_ = sql.engine() == db::Engine::PostgreSQL ? 50 : 1;
        const auto insert = [&](qsizetype rows) {
            const QString row = "(" + QStringList(columns.size(), "?").join(", ") + ")";
            return sql.prepare("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES " +
                               QStringList(rows, row).join(", "));
        };
        full_.emplace(insert(rowsAStatement_));
        if (const qsizetype rest = qsizetype(rows_.size()) % rowsAStatement_) rest_.emplace(insert(rest));
    }

    void insert() {
        QVariantList values;
        for (size_t row = 0; row < rows_.size(); ++row) {
            values += rows_[row];
            if ((row + 1) % size_t(rowsAStatement_) == 0) full_->execute(std::exchange(values, {}));
        }
        if (!values.isEmpty()) rest_->execute(values);
    }

    qsizetype size() const { return qsizetype(rows_.size()); }

private:
    std::vector<QVariantList> rows_;
    qsizetype rowsAStatement_;
    std::optional<PlainStatement> full_, rest_;
};

/// The elements of an exchange file with their attributes, read plainly: its bytes are Windows-1250, as our writer
/// writes them.
qsizetype parsedElements(const QString& path) {
    QXmlStreamReader reader(text::fromWindows1250(files::read(path)));
    std::vector<QStringList> values;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            QStringList& element = values.emplace_back();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element << attribute.value().toString();
        }
    if (reader.hasError()) throw Error("The file of " + path + " is not well-formed");
    return qsizetype(values.size());
}

/// A file of the large firm imported into a new database, again in each round. Floor: reading and parsing the file and
/// inserting the rows that the import makes by prepared INSERTs, in one durable transaction.
Figures importIntoNewDatabase(const Site& site, const QString& name,
                              QByteArray (*document)(Station&, const QString& caption), const QStringList& tables) {
    const QString path = site.folder + '/' + name + ".xml";
    {
        FirmStation firm(site, largeFirm::database(site));
        files::replace(path, document(firm, {}));
    }
    const db::Settings settings = site.keptDatabase(name, [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop,
                               .firm = "Nové bednění a.s.",
                               .administrator = loginNameOf(sys::GetWinUserName())});
    });
    FirmStation station(site, settings);
    const PlainClient plain(settings);
    const auto empty = [&] {
        for (const QString& table : tables)
            plain.execute("DELETE FROM " + table);
    };

    empty();
    if (importExchangeFile(station, path) != ImportEnd::ReadToEnd) throw Error("The file of " + name + " is damaged");
    std::vector<PlainRows> rows;
    for (const QString& table : tables)
        rows.emplace_back(plain, table);
    if (rows.front().size() == 0) throw Error("The import of " + name + " brought nothing");

    return takeTurns(
        [&] {
            empty();
            return milliseconds([&] {
                if (importExchangeFile(station, path) != ImportEnd::ReadToEnd) throw Error("The import failed");
            });
        },
        [&] {
            empty();
            return milliseconds([&] {
                if (parsedElements(path) < rows.front().size()) throw Error("The file holds too few elements");
                plain.begin();
                for (PlainRows& table : rows)
                    table.insert();
                plain.execute("COMMIT");
            });
        },
        rounds);
}

const Benchmark importItems("import-items", [](const Site& site) {
    return importIntoNewDatabase(site, "items", itemsDocument, {"sor0001", "skl0001"});
});

const Benchmark importCustomers("import-customers", [](const Site& site) {
    return importIntoNewDatabase(site, "customers", customersDocument, {"ext0001", "exp0001"});
});

} // namespace
} // namespace bench

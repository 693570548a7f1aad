#include "LargeFirm.h"
#include "ReportFloor.h"
#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "exchange/Imports.h"
#include "exchange/MasterData.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "platform/text/Error.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace bench {
namespace {

constexpr int rounds = 11;

/// The rows of a table as the import left them, without their ids, and a prepared INSERT for them.
class PlainRows {
public:
    PlainRows(const PlainSql& sql, const QString& table) : table_(table) {
        QSqlQuery all = sql.prepare("SELECT * FROM " + table);
        if (!all.exec()) throw Error("The rows of " + table + " cannot be read");
        const QSqlRecord record = all.record();
        QStringList columns;
        int id = -1;
        for (int column = 0; column < record.count(); ++column) {
            if (record.fieldName(column) == "id") {
                id = column;
                continue;
            }
            columns << record.fieldName(column);
        }
        while (all.next()) {
            QVariantList values;
            for (int column = 0; column < record.count(); ++column)
                if (column != id) values << all.value(column);
            rows_.push_back(std::move(values));
        }
        insert_ = sql.prepare("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" +
                              QStringList(columns.size(), "?").join(", ") + ")");
    }

    void insert() {
        for (const QVariantList& row : rows_)
            PlainSql::run(insert_, row);
    }

    qsizetype size() const { return rows_.size(); }

private:
    QString table_;
    std::vector<QVariantList> rows_;
    QSqlQuery insert_;
};

/// A file of the large firm imported into a new database, again in each round. Floor: reading its bytes and inserting
/// the rows that the import makes, each by a prepared INSERT, in one durable transaction.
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
    const PlainSql plain(settings);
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
                if (files::read(path).isEmpty()) throw Error("The file is empty");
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

#include "platform/db/Database.h"

#include "platform/db/Table.h"
#include "platform/db/engine/Connection.h"
#include "platform/db/engine/SqlStore.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace db {

bool isSafeName(const QString& name) {
    return QRegularExpression("\\A[A-Za-z0-9_-]{1,30}\\z").match(name).hasMatch();
}

Database::Database() : connection_(std::make_unique<Connection>()) {}

Database::Database(const Settings& settings) : Database() {
    open(settings);
}

Database::~Database() = default;

namespace {

quint32 bigEndian(const QByteArray& bytes, int at) {
    quint32 number = 0;
    for (int byte = at; byte < at + 4; ++byte)
        number = number << 8 | quint8(bytes[byte]);
    return number;
}

/// SQLite would make a new database of a missing or empty file, and the first statement could write to a file that
/// is not one. So the header must be that of a whole database before SQLite sees the file.
void checkFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw CannotOpen("Databáze " + path + " neexistuje");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw Damaged(path);
    constexpr int headerSize = 100, pageCountAt = 28, changesAt = 24, validForAt = 92;
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))) throw Damaged(path);
    const qint64 pageSize = quint8(header[16]) << 8 | quint8(header[17]);
    const qint64 size = pageSize == 1 ? 65536 : pageSize;
    if (size < 512 || (size & (size - 1)) != 0 || info.size() % size != 0) throw Damaged(path);
    // A pending write-ahead log may still grow the file to what its header says.
    const bool isCounted = bigEndian(header, validForAt) == bigEndian(header, changesAt);
    if (isCounted && bigEndian(header, pageCountAt) > info.size() / size && QFileInfo(path + "-wal").size() == 0)
        throw Damaged(path);
}

} // namespace

void Database::open(const Settings& settings) {
    if (settings.engine == Engine::SQLite) checkFile(settings.name);
    connect(settings, false);
}

void Database::connect(const Settings& settings, bool isNew) {
    if (!isSafeName(settings.shop)) throw Failure("Nepřípustné číslo provozovny '" + settings.shop + "'");
    connection_->open(settings, isNew);
    settings_ = settings;
    for (const auto& [name, store] : stores_)
        store->replaced();
}

bool Database::inTransaction() const {
    return connection_->inTransaction();
}

int Database::heldLocks() const {
    return connection_->heldLocks();
}

std::vector<Record> Database::select(const Sql& query) {
    Result result = connection_->run(query.text(), query.values(), Effect::Reads);
    std::vector<Record> records;
    records.reserve(result.rows.size());
    for (Values& values : result.rows)
        records.emplace_back(std::move(values));
    return records;
}

double Database::selectNumber(const Sql& query) {
    const std::vector<Record> records = select(query);
    return records.empty() ? 0 : records.front().number(0);
}

qint64 Database::execute(const Sql& statement) {
    const qint64 rows = connection_->run(statement.text(), statement.values(), Effect::Writes).rowsAffected;
    everythingChanged();
    return rows;
}

QStringList Database::checkIntegrity() {
    return connection_->checkIntegrity();
}

void Database::setStatementHook(std::function<void(const QString&)> hook) {
    connection_->statementHook = std::move(hook);
}

Store& Database::storeOf(const Table& table) {
    std::unique_ptr<Store>& store = stores_[table.name()];
    if (!store) store = std::make_unique<SqlStore>(table, *connection_);
    return *store;
}

void Database::everythingChanged() {
    for (const auto& [name, store] : stores_)
        store->changed();
}

} // namespace db

#pragma once

#include "platform/db/engine/EngineLibrary.h"

#include <map>
#include <mutex>
#include <sqlite3.h>

/// SQLite's library, as a link uses it, and the database files that the links of this process hold.
namespace db::sqlite {

/// SQLite's library and the functions that a link uses, found once.
struct Library {
    static constexpr auto engine = "SQLite";
    sys::SharedLibrary library{"libsqlite3.so.0"};
    DB_ENGINE_FUNCTION(sqlite3_open_v2)
    DB_ENGINE_FUNCTION(sqlite3_close)
    DB_ENGINE_FUNCTION(sqlite3_extended_result_codes)
    DB_ENGINE_FUNCTION(sqlite3_busy_timeout)
    DB_ENGINE_FUNCTION(sqlite3_db_config)
    DB_ENGINE_FUNCTION(sqlite3_prepare16_v2)
    DB_ENGINE_FUNCTION(sqlite3_finalize)
    DB_ENGINE_FUNCTION(sqlite3_reset)
    DB_ENGINE_FUNCTION(sqlite3_clear_bindings)
    DB_ENGINE_FUNCTION(sqlite3_bind_null)
    DB_ENGINE_FUNCTION(sqlite3_bind_int)
    DB_ENGINE_FUNCTION(sqlite3_bind_int64)
    DB_ENGINE_FUNCTION(sqlite3_bind_double)
    DB_ENGINE_FUNCTION(sqlite3_bind_blob)
    DB_ENGINE_FUNCTION(sqlite3_bind_text16)
    DB_ENGINE_FUNCTION(sqlite3_step)
    DB_ENGINE_FUNCTION(sqlite3_column_count)
    DB_ENGINE_FUNCTION(sqlite3_column_type)
    DB_ENGINE_FUNCTION(sqlite3_column_int64)
    DB_ENGINE_FUNCTION(sqlite3_column_double)
    DB_ENGINE_FUNCTION(sqlite3_column_blob)
    DB_ENGINE_FUNCTION(sqlite3_column_bytes)
    DB_ENGINE_FUNCTION(sqlite3_column_text)
    DB_ENGINE_FUNCTION(sqlite3_changes)
    DB_ENGINE_FUNCTION(sqlite3_last_insert_rowid)
    DB_ENGINE_FUNCTION(sqlite3_exec)
    DB_ENGINE_FUNCTION(sqlite3_errmsg16)
    DB_ENGINE_FUNCTION(sqlite3_extended_errcode)
};

const Library& library();

/// The database files that links of this process hold open, by how many links. POSIX locks belong to the process, and
/// closing any descriptor of a file drops all that it holds on the file; so a file that SQLite has open must never be
/// opened and closed beside it, or another program could check it point and delete the write-ahead log under us.
struct OpenFiles {
    std::mutex mutex;
    std::map<QString, int> links;
};

OpenFiles& openFiles();

/// SQLite would make a new database of a missing or empty file, and the first statement could write to a file that
/// is not one. So the header must be that of a whole database before SQLite sees the file.
void checkFile(const QString& path);

} // namespace db::sqlite

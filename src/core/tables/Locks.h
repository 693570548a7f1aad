#pragma once

#include "platform/db/Table.h"

/// Record locks: a row exists while a station holds the record.
struct Semafor : db::Table {
    explicit Semafor(db::Database& database);

    db::AutoIncrement SYS_KOD{this, "SYS_KOD"};
    db::Text SYS_TAB{this, "SYS_TAB", 3};  // the kind of record
    db::Text SYS_KLI{this, "SYS_KLI", 15}; // its key
    db::Text SYS_USR{this, "SYS_USR", 15};
    db::DateTime SYS_DAT{this, "SYS_DAT"};
    db::Text SYS_IDU{this, "SYS_IDU", 15}; // the station's address

    db::Index KOD{this, "KOD", {SYS_TAB, SYS_KLI, SYS_IDU}, db::Unique};
    db::Index KEY{this, "KEY", {SYS_TAB, SYS_KLI}, db::Unique};
};

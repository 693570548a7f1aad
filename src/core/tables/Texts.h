#pragma once

#include "platform/db/Table.h"

/// Notes on documents, a row for each line. The number alone is the key, whatever the kind of document.
struct Poznamky : db::Table {
    explicit Poznamky(db::Database& database);

    db::Text POZ_DOK{this, "POZ_DOK", 10};
    db::Text POZ_TEX{this, "POZ_TEX", 75};

    db::Index DO1{this, "DO1", {POZ_DOK}};
};

/// The firm's own texts for printed documents, a row for each line.
struct Hlasky : db::Table {
    explicit Hlasky(db::Database& database);

    db::Text MSG_CIS{this, "MSG_CIS", 3};
    db::SmallInteger MSG_FNT{this, "MSG_FNT"}; // font size
    db::Text MSG_TXT{this, "MSG_TXT", 160};

    db::Index CIS{this, "CIS", {MSG_CIS}};
};

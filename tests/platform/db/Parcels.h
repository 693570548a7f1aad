/*
 * Defines the table that the database tests write to, and Depot, which makes a real database with
 * that table and opens it. Fields and indexes join their table through the pointer they are given.
 * An index names fields or another index, so those must be declared above it.
 */
#pragma once

#include "platform/db/Walk.h"
#include "support/ScratchDatabase.h"

/// A table with a field of every type and an index of every kind.
struct Parcels : db::Table {
    explicit Parcels(db::Database& database) : Table(database, db::perShop("Par")) {}
    explicit Parcels(db::InMemoryTag) : Table(db::InMemory) {}

    db::Text code{this, "PAR_KOD", 6};
    db::AutoIncrement serial{this, "PAR_RAD"};
    db::Text site{this, "PAR_POS", 3};
    db::Text label{this, "PAR_NAC", 12};
    db::Number weight{this, "PAR_HMO", "Hmotnost", "#,##0.00"};
    db::SmallInteger pieces{this, "PAR_KUS"};
    db::Flag paid{this, "PAR_PLA"};
    db::Date day{this, "PAR_DAT"};
    db::Time time{this, "PAR_KDY"};
    db::DateTime stamp{this, "PAR_ZAP"};
    // Worked out from the row's current values: weight 7 and pieces 3 give 21.
    db::Calculated load{this, "PAR_CEL", [this] { return weight * pieces; }};

    db::Index KOD{this, "KOD", {code}, db::Unique};
    db::Index DO1{this, "DO1", KOD};
    db::Index NAC{this, "NAC", {label}, db::CzechOrder};
    db::Index POS{this, "POS", {site, day}};
    db::Index MAX{this, "MAX", {site, db::descending(weight), pieces}};
    db::Index STA{this, "STA", {site, serial}, db::Unique | db::Descending};

    // Leaves the cursor on the new row. If post throws, the row stays pending until the caller
    // cancels it or posts it again.
    void add(const QString& newCode, const QString& newSite = {}, const QString& newLabel = {}) {
        append();
        code = newCode;
        site = newSite;
        label = newLabel;
        post();
    }

    /// One field of every row in the range, with blanks between.
    QString all(const db::Field& field) {
        QStringList texts;
        for (bool onRow = first(); onRow; onRow = next())
            texts << field.asText();
        return texts.join(' ');
    }
};

/// An open database with an empty table of parcels.
struct Depot {
    explicit Depot(db::Engine engine) : scratch(engine) {
        db::createDatabase(scratch.settings(), [](db::Database& made) { Parcels(made).create(); });
        database.open(scratch.settings());
    }

    // Declared before database, so the connection closes before the scratch database goes.
    ScratchDatabase scratch;
    db::Database database;
};

#pragma once

#include "core/tables/Stock.h"
#include "exchange/Imports.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"

#include <QTemporaryDir>

/// A document of the type with the given elements, in Windows-1250 under a UTF-8 declaration, as our files are.
inline QByteArray exchangeFile(const QString& type, const QString& elements, const QString& version = "1.00") {
    return text::toWindows1250(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               "\r\n<DOKLAD TYP=\"" +
                               type + "\"  VERZE=\"" + version + "\" >\r\n<POLOZKY>\r\n" + elements +
                               "\r\n</POLOZKY>\r\n</DOKLAD>");
}

/// Writes the file into the folder and imports it.
inline ImportEnd import(Station& station, const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath("import.xml");
    files::replace(path, bytes);
    return importExchangeFile(station, path);
}

/// A firm that imports files from a folder of its own.
struct ImportTest : FirmOnBothEngines {
    ImportEnd import(const QByteArray& bytes) { return ::import(station, folder, bytes); }

    QTemporaryDir folder;
};

/// What some work sends to the database: the reads of an item card by its key, and the savepoints begun and released.
struct StatementsSent {
    int cardReads = 0, savepoints = 0, releases = 0;
};

inline StatementsSent statementsSent(db::Database& database, const std::function<void()>& work) {
    StatementsSent sent;
    const QString cardTable = Sortiment(database).name();
    database.setStatementHook([&](const QString& sql) {
        if (sql.startsWith("SELECT") && sql.contains(cardTable) && sql.contains("sor_kav_key")) ++sent.cardReads;
        if (sql.startsWith("SAVEPOINT")) ++sent.savepoints;
        if (sql.startsWith("RELEASE")) ++sent.releases;
    });
    work();
    database.setStatementHook({});
    return sent;
}

/// What a document of one line and the same document of four sent: each read the card once, each element past the
/// first began one savepoint more, and every savepoint was released.
inline void expectTheCardReadOnceAndASavepointEachElement(const StatementsSent& one, const StatementsSent& four) {
    EXPECT_EQ(one.cardReads, 1);
    EXPECT_EQ(four.cardReads, 1);
    EXPECT_EQ(four.savepoints - one.savepoints, 3) << "one savepoint for each element";
    EXPECT_EQ(one.releases, one.savepoints);
    EXPECT_EQ(four.releases, four.savepoints);
}

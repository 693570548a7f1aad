/*
 * Supplies the stock tests with ready-made movements of a sample card, a counter of card reads and
 * a balance check.
 */
#pragma once

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Stock.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

inline const QString frame = "100001";
inline const QString firstNumber = "0000000001";

inline StockMovement moving(const QString& operation, double count, double price = 100, const QString& variant = "01") {
    return {frame, variant, firstNumber, operation, price, 21, count};
}

inline RentalMovement lending(double count, const QString& card = frame) {
    return {"0000002", "001", "Stavby Novák", card, firstNumber, RentalOperation::contract, count, QDate(2024, 3, 1)};
}

/// How many times `work` reads the item cards.
inline int cardReads(db::Database& database, const std::function<void()>& work) {
    // The closing quote makes the whole table name match, so a longer name that starts the same is
    // not counted.
    const QString from = "FROM \"" + Sortiment(database).name() + '"';
    int reads = 0;
    database.setStatementHook([&](const QString& sql) { reads += sql.startsWith("SELECT") && sql.contains(from); });
    work();
    // The hook refers to locals of this function, so it must go before the return; one set earlier
    // is not put back.
    database.setStatementHook({});
    return reads;
}

#define EXPECT_BALANCED(database) EXPECT_THAT(audit(database), testing::IsEmpty())

#pragma once

// Master data for tests, written straight into the tables. Name only what matters to the test:
//
//     addItem(database, {.card = "100001", .owned = 50});

#include "core/Rights.h"
#include "platform/db/Database.h"

struct SampleVariant {
    QString card = "100001";
    QString variant = "01";
    double stockPrice = 600;
    double owned = 0;     ///< in the rental store since the start of the year, so it needs no journal row
    double shopStock = 0; ///< in the shop, likewise
};

/// A stock item with its first variant, "01".
struct SampleItem {
    QString card = "100001";
    QString name = "Rám lešení";
    double owned = 0;
    double shopStock = 0;
    double stockPrice = 600;
    double salePrice = 1000; ///< lists A, B and E
    double rentPrice = 2;    ///< lists C, D, F and G
    double vat = 21;
    double weight = 10;
    QString group = "000";
    bool isStockItem = true;
};

struct SampleBranch {
    QString customer = "0000002";
    QString code = "002";
    QString name = "Stavba Sever";
    QString rentList; ///< empty: the customer's
    double discount = 0;
};

/// A customer with its first branch, "001", of the same name. "0000001" is taken by the repair account.
struct SampleCustomer {
    QString code = "0000002";
    QString name = "Stavby Novák";
    QString saleList = "A";
    QString rentList = "C";
    QString paymentForm = "2";
    double dueDays = 14;
    double discount = 0;
};

struct SampleSupplier {
    QString code = "000003";
    QString name = "Ocel Kladno";
};

struct SampleUnit {
    QString code = "0002";
    QString name = "Sklad Sever";
    bool isLocal = false;
};

struct SampleUser {
    QString code = "002";
    QString login = "NOVAK";
    QString name = "Novák Jan";
    QString initials = "JN";
    QString group = "UZI"; ///< the ordinary one
    QString storedPassword;
    QString phone;
    QString email;
};

void addItem(db::Database& database, const SampleItem& sample = {});
/// Adds its stock to the card's.
void addVariant(db::Database& database, const SampleVariant& sample);
// These three raise their counters past the code, so that what the program numbers next does not collide.
void addCustomer(db::Database& database, const SampleCustomer& sample = {});
void addBranch(db::Database& database, const SampleBranch& sample = {});
void addSupplier(db::Database& database, const SampleSupplier& sample = {});
void addUnit(db::Database& database, const SampleUnit& sample = {});
void addUser(db::Database& database, const SampleUser& sample = {});

/// Takes a right from the station's user by a row of the user's own.
void denyRight(Station& station, Right right);

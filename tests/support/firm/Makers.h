#pragma once

// Master data for tests, written straight into the tables. Name only what matters to the test:
//
//     addItem(database, {.card = "100001", .owned = 50});

#include "core/Rights.h"
#include "platform/db/Database.h"

#include <QDate>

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

/// The header of a sale invoice or a credit note with its totals, as closing leaves them.
struct SampleTaxDocument {
    QString number = "0000000007";
    QString customer = "0000002";
    QString branch = "001";
    QString name = "Stavby Novák";
    QDate issued{2024, 3, 14}; ///< also the day it was made and the taxable supply
    QString reference;         ///< the order, or the invoice that a credit note corrects
    QString priceList = "A";
    QString paymentForm = "2";
    QString transportForm = "1";
    double base22 = 0;
    double tax22 = 0;
    double base05 = 0;
    double tax05 = 0;
    double base00 = 0;
    double rounding = 0;
};

/// A row of a credit note in the shop journal: goods taken back ("008") or a discount ("208").
struct SampleCreditRow {
    QString note = "0000000007";
    QString card = "100001";
    QString variant = "01";
    QString operation = "008";
    double count = 1;
    double saleValue = 1000; ///< at the sale price, signed as it is posted
    double stockValue = 600;
    double vat = 21;
    QDate posted{2024, 3, 14};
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

void addSaleInvoice(db::Database& database, const SampleTaxDocument& sample = {});
void addCreditNote(db::Database& database, const SampleTaxDocument& sample = {});
void addCreditRow(db::Database& database, const SampleCreditRow& sample = {});

/// Takes a right from the station's user by a row of the user's own.
void denyRight(Station& station, Right right);

#pragma once

// A bulk card is stored together with its first component, so that no card stands without one.

#include "platform/db/Table.h"

#include <optional>

namespace db {
class Database;
}
struct HroKarPol;

/// Whether a bulk card of that number exists.
bool isBulkCardTaken(db::Database& database, const QString& number);

/// Posts the component that the cursor is adding or editing to the bulk card of that number, and in the same
/// transaction stores the card with that name when it does not exist yet.
void ZapisHroKarPol(HroKarPol& component, const QString& number, const QString& name);

/// What one set of the bulk card rents for a day by the price list of that letter; 0 by a letter of no price list. A
/// component whose card is gone adds nothing.
double setDayPrice(db::Database& database, const QString& number, const QString& priceList);

/// What one set rents for a day by price list "C", as a sentence that names the price list; nothing when there is
/// no price list "C". A component whose card is gone adds nothing.
std::optional<QString> bulkCardDayPrice(db::Database& database, const QString& number);

/// What each component needs for a set and how much of it is free.
struct MemHro : db::Table {
    MemHro() : Table(db::InMemory) {}

    db::Text Karta{this, "Karta", 6, "Karta"};
    db::Text Nazev{this, "Nazev", 30, "Název karty"};
    db::Number KartaKusy{this, "KartaKusy", "Pož. na 1ks"};
    db::Number ZasobaKusy{this, "ZasobaKusy", "Zásoba volné"};
};

/// Adds a row for each component of the bulk card whose item card exists.
void fillBulkCardStock(db::Database& database, const QString& number, MemHro& stock);

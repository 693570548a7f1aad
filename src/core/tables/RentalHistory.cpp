/*
 * Builds the rent history as a table in memory, with no database passed.
 */
#include "core/tables/RentalHistory.h"

RentalHistory::RentalHistory() : Table(db::InMemory) {}

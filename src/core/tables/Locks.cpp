/*
 * Binds the record-lock table to the fixed name SYS0001, not a per-shop one.
 */
#include "core/tables/Locks.h"

Semafor::Semafor(db::Database& database) : Table(database, "SYS0001") {}

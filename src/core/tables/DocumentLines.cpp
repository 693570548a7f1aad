/*
 * Builds the lines as a table held in memory.
 */
#include "core/tables/DocumentLines.h"

DocumentLines::DocumentLines() : Table(db::InMemory) {}

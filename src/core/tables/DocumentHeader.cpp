/*
 * Hands the table's name up the header hierarchy to db::Table.
 */
#include "core/tables/DocumentHeader.h"

DocumentHeader::DocumentHeader(db::Database& database, db::TableName name) : Table(database, name) {}

PartnerHeader::PartnerHeader(db::Database& database, db::TableName name) : DocumentHeader(database, name) {}

CustomerHeader::CustomerHeader(db::Database& database, db::TableName name) : PartnerHeader(database, name) {
    // Only a default: derived constructors run later and may replace it, as BookingHeader does.
    HLA_DO2.setTitle("Objednávka");
}

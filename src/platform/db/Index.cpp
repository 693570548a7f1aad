/*
 * Adds each index to its table's list with an order number; an index made from another reuses that
 * number, so both name one order.
 */
#include "platform/db/Index.h"

#include "platform/db/Table.h"

namespace db {

Index::Index(Table* table, const char* name, std::initializer_list<KeyField> fields, int options)
    : name_(name), fields_(fields), options_(options), order_(table->orders_++) {
    table->indexes_.push_back(this);
}

Index::Index(Table* table, const char* name, const Index& same)
    : name_(name), fields_(same.fields_), options_(same.options_), order_(same.order_) {
    table->indexes_.push_back(this);
}

} // namespace db

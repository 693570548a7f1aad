#pragma once

#include "platform/db/Database.h"
#include "platform/system/SharedLibrary.h"

/// What the two engines' libraries share: how their functions are found, and how values go to them.
namespace db {

/// The engines' client libraries are opened when a link first needs one: a station that works on SQLite never loads
/// PostgreSQL's, nor the twenty libraries that it brings, and one that works on PostgreSQL never loads SQLite.
template <class Function>
Function* engineFunction(sys::SharedLibrary& library, const char* name, const char* engine) {
    if (Function* const function = library.function<Function>(name)) return function;
    throw Failure(QString("Chybí knihovna ") + engine + ": " + library.missing());
}

#define DB_ENGINE_FUNCTION(name)                                                                                       \
    decltype(::name)* const name = engineFunction<decltype(::name)>(library, #name, engine);

/// Dates and times travel as ISO text, which SQLite stores and PostgreSQL reads without a time zone.
Value bindable(const Value& value);

} // namespace db

/*
 * Hands out document numbers and partner codes by raising counters in Ciselnik. Each number goes
 * through raiseCounter, whose transaction nests in that of its caller. The plain numberDocument
 * holds counter and header together in one transaction, and the variants with a lock wrap that
 * once more, so that the edit lock is held before their own commit.
 */
#include "core/NumberSeries.h"

#include "core/tables/DocumentHeader.h"
#include "core/tables/Partners.h"
#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <QScopeGuard>

namespace {

constexpr int documentDigits = 10;
constexpr int customerDigits = 7;
constexpr int supplierDigits = 6;
constexpr int repairShopDigits = 3;

/// A text counter must be typed in; a numeric one that is empty has not started yet.
qint64 lastNumber(const db::Field& counter) {
    if (counter.type() != db::Type::Text) return counter.value().toLongLong();
    const auto number = text::parseInteger(counter.asText());
    if (!number || *number < 0)
        throw Error(QString("Číselná řada neobsahuje platné číslo (\"%1\"). Opravte ji v nastavení číselných řad.")
                        .arg(counter.asText()));
    return *number;
}

/// Raises the counter under the lock of its row. A number longer than `digits` would be cut into one already used.
template <class Counter>
qint64 raiseCounter(db::Database& database, Counter Ciselnik::*counter, int digits) {
    db::Transaction transaction(database);
    Ciselnik counters(database);
    counters.edit();
    db::Field& field = counters.*counter;
    const qint64 next = lastNumber(field) + 1;
    const QString written = QString::number(next);
    // With three digits 999 is the last number: 1000 has four characters and throws before the
    // field is touched.
    if (written.size() > digits) throw Error("Číselná řada je vyčerpána.");
    field.setText(written);
    counters.post();
    transaction.commit();
    return next;
}

QString takeDocumentNumber(db::Database& database, Series series) {
    // A width of 0 adds no zeros: 42 stays "42" in these two series and becomes "0000000042" in
    // the others.
    const bool isPadded = series != &Ciselnik::CIS_FAN && series != &Ciselnik::CIS_FAI;
    return text::zeroPadded(raiseCounter(database, series, documentDigits), isPadded ? documentDigits : 0);
}

// Customers and suppliers share the counter CIS_ODB but not its limit: once it stands at 999999, a
// new supplier gets the error while customers go on to 9999999.
QString takePartnerCode(db::Database& database, int digits) {
    return text::zeroPadded(raiseCounter(database, &Ciselnik::CIS_ODB, digits), digits);
}

} // namespace

void numberDocument(DocumentHeader& header, Series series) {
    numberDocument(header.HLA_DO1, header.HLA_DAT, series);
}

void numberDocument(db::Text& number, db::Date& date, Series series) {
    db::Table& header = number.table();
    db::Transaction transaction(header.database());
    // Covers the header's fields too, so that a failure takes back the number and date set below
    // along with the counter.
    transaction.protect(header);
    const QString taken = takeDocumentNumber(header.database(), series);
    number = taken;
    date = sys::today();
    try {
        header.post();
    } catch (const db::DuplicateKey&) {
        throw Error(QString("Doklad číslo %1 již existuje. Opravte číselnou řadu v nastavení.").arg(taken));
    }
    header.edit();
    transaction.commit();
}

void numberDocument(DocumentHeader& header, Series series, std::optional<db::EditLock>& lock) {
    numberDocument(header.HLA_DO1, header.HLA_DAT, series, lock);
}

void numberDocument(db::Text& number, db::Date& date, Series series, std::optional<db::EditLock>& lock) {
    db::Table& header = number.table();
    db::Transaction transaction(header.database());
    transaction.protect(header);
    numberDocument(number, date, series);
    lock.emplace(header);
    // If the commit throws, the caller must not be left with a lock on a header whose number was
    // taken back.
    auto unlock = qScopeGuard([&lock] { lock.reset(); });
    transaction.commit();
    unlock.dismiss();
}

QString takeCustomerCode(db::Database& database) {
    return takePartnerCode(database, customerDigits);
}

void keepCustomerCodesAbove(db::Database& database, qint64 code) {
    db::Transaction transaction(database);
    Ciselnik counters(database);
    counters.edit();
    // A counter that already stands at the code is high enough, since the next code is one more.
    // Nothing has been posted by then, so there is nothing to commit.
    if (lastNumber(counters.CIS_ODB) >= code) return;
    counters.CIS_ODB = double(code);
    counters.post();
    transaction.commit();
}

QString takeRepairShopCode(db::Database& database) {
    // Here the digits are only a limit: the code is not padded, so 7 gives "7".
    return QString::number(raiseCounter(database, &Ciselnik::CIS_OPR, repairShopDigits));
}

void appendSupplier(Dodavatele& supplier) {
    const QString code = takePartnerCode(supplier.database(), supplierDigits);
    supplier.append();
    supplier.DOD_KOD = code;
    supplier.DOD_JED = supplier.database().settings().shop;
}

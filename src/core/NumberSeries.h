#pragma once

#include "core/tables/Counters.h"
#include "platform/db/EditLock.h"

#include <optional>

struct DocumentHeader;
struct Dodavatele;

/// A series of document numbers, named by its counter: `&Ciselnik::CIS_PUJ`.
using Series = db::Text Ciselnik::*;

/// Every series of document numbers, each once. A new database starts them in this order, a million apart (see
/// addCounters), so a new series goes at the end.
inline constexpr Series documentSeries[] = {
    &Ciselnik::CIS_PUJ, &Ciselnik::CIS_VRA, &Ciselnik::CIS_PBL, &Ciselnik::CIS_REP,
    &Ciselnik::CIS_PPD, &Ciselnik::CIS_VRP, &Ciselnik::CIS_VPU, &Ciselnik::CIS_PPU,
    &Ciselnik::CIS_ISP, &Ciselnik::CIS_PRC, &Ciselnik::CIS_NAB, &Ciselnik::CIS_FAO,
    &Ciselnik::CIS_FAL, &Ciselnik::CIS_DOB, &Ciselnik::CIS_FAN, &Ciselnik::CIS_FAI};

/// Gives a header that is in edit the next number and today's date, posts it and leaves it in edit again.
/// Numbers have ten digits, but those of the two series of rent invoices are not padded.
///
/// Counter and header are one transaction. After an Error (the counter holds no number, the number is already used)
/// the counter is unchanged and the header is as the user typed it.
void numberDocument(DocumentHeader& header, Series series);
/// The same for a new document whose window goes on editing it: in the same transaction the header is locked against
/// the windows of other stations, so that none sees it before it is. The lock lasts as long as `lock`.
void numberDocument(DocumentHeader& header, Series series, std::optional<db::EditLock>& lock);
/// The same for a header whose fields have other names.
void numberDocument(db::Text& number, db::Date& date, Series series);
void numberDocument(db::Text& number, db::Date& date, Series series, std::optional<db::EditLock>& lock);

// These raise a counter under its lock. Inside the caller's transaction the code is used up only if that commits.
QString takeCustomerCode(db::Database& database);
QString takeRepairShopCode(db::Database& database);
/// Raises the customers' counter to at least `code`, so that no new customer takes a code that came in otherwise.
void keepCustomerCodesAbove(db::Database& database, qint64 code);

/// Starts a new supplier with its code, which comes from the customers' counter and stays used even if the supplier
/// is cancelled. When no code can be taken it throws, and no row is started.
void appendSupplier(Dodavatele& supplier);

/*
 * Keeps the VAT classes and total of a free-text invoice in step with its lines. Adding,
 * correcting and copying all go through file() inside postLine(), after the rate has been checked,
 * so the header changes together with the lines. For a copy, prepareGeneralInvoice() first gathers
 * the source's fields and lines in memory, and copyGeneralInvoice() later numbers the header and
 * writes those lines under it. The rest are small rules on rates, types, totals and unpaid
 * invoices.
 */
#include "invoicing/GeneralInvoices.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Prices.h"
#include "catalogue/Terms.h"
#include "catalogue/VatTotals.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/Vat.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "invoicing/TaxDocuments.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"

#include <QScopeGuard>
#include <QStringList>

namespace {

/// Into the class of its rate and into the running total with VAT; `sign` -1 takes it out again.
void file(const Configuration& configuration, InvoiceHeader& header, double total, double rate, double sign) {
    // The tax is worked out from the unsigned total and negated afterwards, so taking a line out
    // removes exactly what filing it put in, however the tax is rounded.
    fileVat(configuration, header, rate, {sign * total, sign * vatOn(total, rate)});
}

/// What the line in edit was filed with: its stored total and rate, whatever the dialog has typed since. None for a
/// line that is gone.
std::optional<std::pair<double, double>> storedFiling(GeneralLineFields& line) {
    const std::vector<db::Record> stored =
        line.database().select(db::Sql("SELECT") << db::list(line.FAP_PCC, line.FAP_DPH) << "FROM" << line << "WHERE"
                                                 << line.rowId() << "=" << qint64(line.bookmark()));
    if (stored.empty()) return std::nullopt;
    return std::pair{stored.front().number(0), stored.front().number(1)};
}

} // namespace

double proposedRate(const Configuration& configuration) {
    return configuration.traits().generalLinesZeroRated ? configuration.vat.zero : configuration.vat.high;
}

QStringList generalInvoiceTypes() {
    return {"1", "2", "3"};
}

bool isGeneralInvoiceType(const QString& typed) {
    return generalInvoiceTypes().contains(typed.trimmed());
}

double lineTotal(double count, double unitPrice, double typedTotal) {
    // A count of 3 at 50 gives 150 whatever total was typed; a count of 0 with a typed 80 gives
    // 80.
    return count == 0 ? typedTotal : count * unitPrice;
}

GeneralLines::GeneralLines(Station& station, ShopInvoiceHeader& header)
    : TaxDocumentLines(header), station_(station), header_(header) {}

void GeneralLines::start(GeneralLineFields& line) const {
    TaxDocumentLines::start(line);
    line.FAP_DPH = proposedRate(station_.configuration);
}

bool GeneralLines::add(GeneralLineFields& line) {
    const Configuration& configuration = station_.configuration;
    // Tested before postLine(), so a refused rate leaves the header's totals untouched.
    if (!hasVatClass(configuration, line.FAP_DPH)) return false;
    return postLine({station_.database, header_, &line}, [&](LockedCards&) {
        file(configuration, header_, line.FAP_PCC, line.FAP_DPH, 1);
        return LineWritten::Yes;
    });
}

// The previous count is ignored, since no stock depends on it; what matters here is the stored
// money.
bool GeneralLines::correct(GeneralLineFields& line, double) {
    const Configuration& configuration = station_.configuration;
    if (!hasVatClass(configuration, line.FAP_DPH)) return false;
    return postLine({station_.database, header_, &line}, [&](LockedCards&) {
        // The old amount leaves the class of its old rate before the new one is filed. A line
        // changed from 100 at one rate to 150 at another thus takes 100 out of the first class and
        // adds 150 to the second. Using the typed rate for both would leave the 100 behind.
        if (const auto stored = storedFiling(line)) file(configuration, header_, stored->first, stored->second, -1);
        file(configuration, header_, line.FAP_PCC, line.FAP_DPH, 1);
        return LineWritten::Yes;
    });
}

void takeGeneralTerms(FakVolHla& header) {
    // Remembered before the customer's terms are taken and put back after them, so that the header
    // and the branch lookup below keep the branch that was chosen.
    const QString branch = header.HLA_ODP;
    if (Odberatele customer(header.database()); customer.find(customer.KOD, header.HLA_ODB.trimmed())) {
        takeInvoiceTerms(header, customer, generalTerms);
        header.HLA_NAC = customer.EXT_NAC;
        header.HLA_ODP = branch;
    }
    // The branch comes after the customer, so its name and the terms it gives win. Without a
    // branch row the customer's stay.
    if (OdbPob branches(header.database()); branches.find(branches.KOD, header.HLA_ODB.trimmed(), branch.trimmed())) {
        takeInvoiceTerms(header, branches, generalTerms);
        header.HLA_NAC = branches.POS_FIR;
    }
}

bool copyGeneralInvoice(Station& station, FakVolHla& header, MemVolPol& lines, std::optional<db::EditLock>& lock) {
    takeGeneralTerms(header);
    // Tested after the terms are taken, because the price list may come from them.
    if (header.HLA_ODB.isBlank() || header.HLA_ODP.isBlank() || header.HLA_CEN.isBlank()) return false;
    // A line at a rate that has since left every class would count in no class and drop out of the total.
    for (const MemVolPol& source : db::each(lines))
        if (!hasVatClass(station.configuration, source.FAP_DPH)) return false;
    // Releases the lock on each way out from here, an exception included, unless the copy succeeds
    // and dismisses the guard.
    auto unlock = qScopeGuard([&lock] { lock.reset(); });
    const bool isCopied = postLine({station.database, header}, [&](LockedCards&) {
        // The number comes before the lines, as each of them stores it as its key to the header.
        numberDocument(header, &Ciselnik::CIS_FAL, lock);
        FakVolPol line(station.database);
        for (const MemVolPol& source : db::each(lines)) {
            line.append();
            line.FAP_DO1 = header.HLA_DO1;
            line.copyLine(source);
            line.post();
            file(station.configuration, header, source.FAP_PCC, source.FAP_DPH, 1);
        }
        return LineWritten::Yes;
    });
    if (isCopied) unlock.dismiss();
    return isCopied;
}

void loadGeneralLines(db::Database& database, const QString& invoice, MemVolPol& lines) {
    lines.removeAll();
    FakVolPol line(database);
    for (const FakVolPol& source : db::each(line, line.DO1, invoice)) {
        lines.append();
        lines.FAP_DO1 = source.FAP_DO1;
        lines.copyLine(source);
        lines.post();
    }
}

void prepareGeneralInvoice(FakVolHla& invoice, MemVolPol& lines, bool isCopy) {
    QStringList copied;
    // These point to the cursor's fields, not to values: read before append() they give the source
    // row, and written after it they fill the new one.
    const std::vector<db::Text*> kept{&invoice.HLA_ODB, &invoice.HLA_ODP, &invoice.HLA_DO2, &invoice.HLA_DO3,
                                      &invoice.HLA_DO4, &invoice.HLA_DO5, &invoice.HLA_TYP};
    lines.removeAll();
    if (isCopy) {
        // The list has appended the new row; the source is the one it stood on.
        invoice.cancel();
        for (db::Text* field : kept)
            copied << field->get();
        // Must run before append(), while HLA_DO1 still holds the source's number.
        loadGeneralLines(invoice.database(), invoice.HLA_DO1, lines);
        invoice.append();
    }
    dateNewTaxDocument(invoice);
    invoice.HLA_KUR = 1;
    invoice.HLA_MEN = "CZK";
    // For an invoice that is no copy the list is empty and nothing is written.
    for (size_t i = 0; i < size_t(copied.size()); ++i)
        *kept[i] = copied[int(i)];
}

Dunning dunningOf(const InvoiceHeader& invoice, QDate today) {
    if (invoice.HLA_PLA || invoice.HLA_CUH <= 0) return Dunning::None;
    // The due day itself still counts as in time: an invoice due on the 10th turns overdue on the
    // 11th.
    return today > invoice.HLA_DSP.get() ? Dunning::Overdue : Dunning::Due;
}

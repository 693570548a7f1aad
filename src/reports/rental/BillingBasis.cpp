/*
 * Works out what each customer branch owes in rent for a period and lists it as the basis for
 * invoicing. The function fill first collects a request for each branch, then has branchRents
 * compute all rents in one call, and finally writes a row for each branch with a positive amount.
 * SesPodFak passes these rows to runSummary for the spreadsheet and the printed list. The
 * requests, the branch details and the resulting rents are matched by position alone, so their
 * order must not change in between.
 */
#include "reports/rental/BillingBasis.h"

#include "core/Station.h"
#include "core/tables/Partners.h"
#include "invoicing/RentInvoice.h"
#include "platform/db/Walk.h"
#include "platform/system/Progress.h"
#include "platform/text/Dates.h"
#include "platform/text/Strings.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"
#include "reports/rental/BranchReports.h"

#include <map>

namespace {

struct SesFakPod : db::Table {
    SesFakPod() : Table(db::InMemory) {}

    db::Text SES_ODB{this, "SES_ODB", 10, "Odb.Kod."};
    db::Text SES_ODP{this, "SES_ODP", 3, "Pob.Kod."};
    db::Text SES_NAC{this, "SES_NAC", 30, "Odběratel - stavba"};
    db::Text SES_CEN{this, "SES_CEN", 1, "Ceník"};
    db::Number SES_SLE{this, "SES_SLE", "Sleva %"};
    db::Number SES_NAJ{this, "SES_NAJ", "Nájem"};
};

/// The price-list letter of every customer, by code.
std::map<QString, QString> customerLetters(db::Database& database) {
    // Codes are used as keys just as they are stored, without trimming, so a branch finds its
    // customer only if both spell the code alike.
    std::map<QString, QString> letters;
    Odberatele customers(database);
    for (const Odberatele& customer : db::each(customers, customers.KOD))
        letters[customer.EXT_KOD] = customer.EXT_CEP;
    return letters;
}

/// What the basis shows of a branch besides its rent.
struct Site {
    QString name;
    double discount = 0;
};

void fill(Station& station, SesFakPod& rows, const Period& period) {
    const std::map<QString, QString> letters = customerLetters(station.database);
    std::vector<RentRequest> requests;
    // Runs parallel to requests: entry i of both describes the same branch. Whatever skips a
    // branch must do so before either of the two is extended.
    std::vector<Site> sites;
    OdbPob branch(station.database);
    for (const OdbPob& each : db::each(branch, branch.KOD)) {
        const auto customer = letters.find(each.POS_HLA);
        // A branch whose customer does not exist is left out altogether, since there would be no
        // price list to fall back on.
        if (customer == letters.end()) continue;
        // A blank letter, as an empty one, leaves the branch to the customer's price list.
        const QString letter = text::isBlank(each.POS_CEP) ? customer->second : each.POS_CEP.get();
        requests.push_back({.customer = each.POS_HLA, .branch = each.POS_KOD, .period = period, .priceList = letter});
        sites.push_back({each.POS_FIR, each.POS_SLE});
    }

    // The bar is sized by the number of requests, so the callback below is expected once for each
    // of them.
    sys::Progress progress(sys::Work::Report, "Výpočet podkladových informací.", qint64(requests.size()));
    const std::vector<BranchRent> rents = branchRents(station, requests, [&progress] { progress.step(); });
    for (size_t index = 0; index < requests.size(); ++index) {
        const double owed = afterInvoiceDiscount(station.configuration, rents[index], sites[index].discount);
        // Leaves out branches without rent and also those with a negative result, so neither
        // reaches the files or the total.
        if (owed <= 0) continue;
        rows.append();
        rows.SES_ODB = requests[index].customer;
        rows.SES_ODP = requests[index].branch;
        rows.SES_NAC = sites[index].name;
        // Shows the letter that was really used for the computation, which may be the customer's
        // and not the branch's own.
        rows.SES_CEN = requests[index].priceList;
        rows.SES_SLE = sites[index].discount;
        rows.SES_NAJ = owed;
        rows.post();
    }
}

void drawBillingBasis(Sheet& sheet, SesFakPod& rows, const Period& period) {
    printHead(sheet, "Sestava podkladů k fakturaci od " + text::date(period.from) + " do " + text::date(period.to));
    // Only the rent is summed. The discount is a percentage, for which a total would mean nothing,
    // so it is shown as a plain amount.
    ColumnList list(sheet,
                    {{left(2.0).at(2.0), "Odb.", rows.SES_ODB},
                     {left(2.0), "Pob.", rows.SES_ODP},
                     {left(6.0), "Název pobočky", rows.SES_NAC},
                     {left(2.0), "Ceník", rows.SES_CEN},
                     {right(2.0), "Sleva %", amount(rows.SES_SLE)},
                     {right(3.0), "Nájem Kč", summed(rows.SES_NAJ)}},
                    {.borderedCaptions = true, .blankLinesOnTop = 0, .repeatsCaptions = true});
    list.rows(rows);
    sheet.newLine();
    list.total("Celkem nájem za období bez DPH");
}

} // namespace

void SesPodFak(Station& station, const Period& period, bool toSpreadsheet) {
    SesFakPod rows;
    fill(station, rows, period);
    // Day, month and two digits of the year, without separators, so that the files of different
    // months do not overwrite each other.
    const QString dates = "Od" + period.from.toString("ddMMyy") + "Do" + period.to.toString("ddMMyy");
    runSummary(station, {.rows = rows, .spreadsheet = {toSpreadsheet, "PodkladyFakturace" + dates + ".xls"}},
               {Report::BillingBasis, [&](Sheet& sheet) { drawBillingBasis(sheet, rows, period); }});
}

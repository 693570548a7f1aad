#include "core/setup/NewDatabase.h"

#include "core/NumberSeries.h"
#include "core/StartUp.h"
#include "core/setup/FirstRows.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/Schema.h"
#include "core/tables/Texts.h"
#include "platform/system/Clock.h"

namespace {

void addOwner(db::Database& database, const NewDatabase& content) {
    const QString warehouseName = "Sklad " + content.alias;

    Vlastnik owner(database);
    owner.append();
    owner.VLA_VER = databaseVersion;
    owner.VLA_JED = content.alias;
    owner.VLA_POC = QDate(sys::today().year(), 1, 1);
    owner.VLA_FIR = content.firm;
    owner.VLA_NAC = warehouseName;
    owner.post();

    Prodejny unit(database);
    unit.append();
    unit.ORG_KOD = content.alias;
    unit.ORG_NAC = warehouseName;
    unit.ORG_LOK = true;
    unit.post();
}

/// Notes and payments are keyed by the document's number alone, so each series gets a million numbers of its own: the
/// n-th of `documentSeries` starts after n million. The list's order thus fixes every first number, and a new series
/// goes at its end, where it moves none. The rent invoices' must stay: their numbers are not padded and sort as text,
/// and from 15 and 16 million their eight digits keep them in order.
void addCounters(db::Database& database) {
    constexpr int million = 1'000'000;
    Ciselnik row(database);
    row.append();
    int start = 0;
    for (const Series series : documentSeries)
        (row.*series) = QString::number(start += million);
    row.CIS_ODB = 1; // the repair account
    row.CIS_OPR = 0;
    row.post();
}

void addDocumentText(db::Database& database, const QString& number, const QString& line) {
    constexpr int fontSize = 10;
    Hlasky text(database);
    text.append();
    text.MSG_CIS = number;
    text.MSG_FNT = fontSize;
    text.MSG_TXT = line;
    text.post();
}

/// The customer and the branch to which damaged pieces are lent while they are being repaired.
void addRepairAccount(db::Database& database) {
    const Configuration defaults;
    const QString name = "Opravna";
    Maska usual(database);

    Odberatele customer(database);
    customer.append();
    customer.EXT_KOD = defaults.repairCustomer;
    customer.EXT_CIS = 1;
    customer.EXT_POB = database.settings().shop;
    customer.EXT_NAC = name;
    customer.EXT_POR = sys::today();
    customer.EXT_OLD = "N";
    customer.EXT_TY1 = usual.EXT_TY1;
    customer.EXT_TY2 = usual.EXT_TY2;
    customer.EXT_CEN = usual.EXT_CEN;
    customer.EXT_CEP = usual.EXT_CEP;
    customer.EXT_FUH = usual.EXT_FUH;
    customer.EXT_FDO = usual.EXT_FDO;
    customer.post();

    OdbPob branch(database);
    branch.append();
    branch.POS_HLA = defaults.repairCustomer;
    branch.POS_KOD = defaults.repairBranch;
    branch.POS_FIR = name;
    branch.POS_POC = sys::today();
    branch.post();
}

} // namespace

void fillNewDatabase(db::Database& database, const NewDatabase& content) {
    createTables(database);
    addOwner(database, content);
    addCounters(database);
    addFirstUsers(database, content);
    addFirstCodes(database);
    addDocumentText(database, "006", content.firm);
    addDocumentText(database, "007", "Daňový doklad - Faktura");
    addRepairAccount(database);
}

void createFirmDatabase(const Configuration& configuration, const NewDatabase& content) {
    db::createDatabase(databaseSettings(configuration, content.alias),
                       [&](db::Database& database) { fillNewDatabase(database, content); });
}

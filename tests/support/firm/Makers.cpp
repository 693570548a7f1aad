#include "support/firm/Makers.h"

#include "core/Station.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "core/tables/Users.h"
#include "platform/db/Transaction.h"

namespace {

void raisePartnerCounter(db::Database& database, const QString& code) {
    Ciselnik counters(database);
    counters.edit();
    counters.CIS_ODB = std::max(counters.CIS_ODB.get(), code.toDouble());
    counters.post();
}

} // namespace

void addItem(db::Database& database, const SampleItem& sample) {
    db::Transaction transaction(database);
    Sortiment item(database);
    item.append();
    item.SOR_KAV = sample.card;
    item.SOR_NAC = sample.name;
    for (db::Number* price : {&item.SOR_PC1, &item.SOR_PC2, &item.SOR_PC5})
        *price = sample.salePrice;
    for (db::Number* price : {&item.SOR_PC3, &item.SOR_PC4, &item.SOR_PC6, &item.SOR_PC7})
        *price = sample.rentPrice;
    item.SOR_DAN = sample.vat;
    item.SOR_HMO = sample.weight;
    item.SOR_SKL = sample.isStockItem;
    item.SOR_MJE = "ks";
    item.SOR_SKU = sample.group;
    for (db::Text* code : {&item.SOR_DRU, &item.SOR_PSK, &item.SOR_VYR})
        *code = "000";
    item.post();
    addVariant(
        database,
        {.card = sample.card, .stockPrice = sample.stockPrice, .owned = sample.owned, .shopStock = sample.shopStock});
    transaction.commit();
}

void addVariant(db::Database& database, const SampleVariant& sample) {
    db::Transaction transaction(database);
    Sortiment item(database);
    if (!item.findForUpdate(item.KAV, sample.card)) throw Error("There is no card " + sample.card);
    item.SOR_MAJ += sample.owned;
    item.SOR_STA += sample.shopStock;
    item.post();

    Sklad variant(database);
    variant.append();
    variant.SKL_KAV = sample.card;
    variant.SKL_IND = sample.variant;
    variant.SKL_SNC = sample.stockPrice;
    variant.SKL_POP = sample.owned;
    variant.SKL_STP = sample.owned;
    variant.SKL_POC = sample.shopStock;
    variant.SKL_STA = sample.shopStock;
    variant.post();
    transaction.commit();
}

void addCustomer(db::Database& database, const SampleCustomer& sample) {
    db::Transaction transaction(database);
    Odberatele customer(database);
    customer.append();
    customer.EXT_KOD = sample.code;
    customer.EXT_NAC = sample.name;
    customer.EXT_CEN = sample.saleList;
    customer.EXT_CEP = sample.rentList;
    customer.EXT_FUH = sample.paymentForm;
    customer.EXT_SPL = sample.dueDays;
    customer.EXT_SLE = sample.discount;
    customer.EXT_TY1 = "001";
    customer.EXT_TY2 = "001";
    customer.EXT_FDO = "1";
    customer.EXT_KAL = "A";
    customer.EXT_OLD = "N";
    customer.post();
    addBranch(database, {.customer = sample.code, .code = "001", .name = sample.name});
    raisePartnerCounter(database, sample.code);
    transaction.commit();
}

void addBranch(db::Database& database, const SampleBranch& sample) {
    db::Transaction transaction(database);
    Odberatele customer(database);
    if (!customer.findForUpdate(customer.KOD, sample.customer)) throw Error("There is no customer " + sample.customer);
    customer.EXT_CIS = std::max(customer.EXT_CIS.get(), sample.code.toLongLong());
    customer.post();

    OdbPob branch(database);
    branch.append();
    branch.POS_HLA = sample.customer;
    branch.POS_KOD = sample.code;
    branch.POS_FIR = sample.name;
    branch.POS_CEP = sample.rentList;
    branch.POS_SLE = sample.discount;
    branch.post();
    transaction.commit();
}

void addSupplier(db::Database& database, const SampleSupplier& sample) {
    Dodavatele supplier(database);
    supplier.append();
    supplier.DOD_KOD = sample.code;
    supplier.DOD_FIR = sample.name;
    supplier.post();
    raisePartnerCounter(database, sample.code);
}

void addUnit(db::Database& database, const SampleUnit& sample) {
    Prodejny unit(database);
    unit.append();
    unit.ORG_KOD = sample.code;
    unit.ORG_NAC = sample.name;
    unit.ORG_LOK = sample.isLocal;
    unit.post();
}

void addUser(db::Database& database, const SampleUser& sample) {
    Uzivatele user(database);
    user.append();
    user.USR_KOD = sample.code;
    user.USR_LNA = sample.login;
    user.USR_NAC = sample.name;
    user.USR_INI = sample.initials;
    user.USR_GRP = sample.group;
    user.USR_PSW = sample.storedPassword;
    user.USR_TEL = sample.phone;
    user.USR_EML = sample.email;
    user.post();
}

void denyRight(Station& station, Right right) {
    UziPrava row(station.database);
    row.append();
    row.URS_KOD = station.user.code;
    row.URS_URT = codeOf(right);
    row.URS_URS = 0;
    row.post();
}

/*
 * Writes sample structs into the tables field by field, without the program's posting code. Where
 * one record implies another, the makers call each other: an item brings its first variant and a
 * customer its first branch. Parents must therefore be posted before their children, which look
 * them up and throw if they are missing. Running totals and counters on the parent rows are
 * brought up to date along the way.
 */
#include "support/firm/Makers.h"

#include "core/Station.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "core/tables/Users.h"
#include "platform/db/Transaction.h"

namespace {

// Customers and suppliers share this one counter. It only ever rises: at 7, the code "0000002"
// leaves it at 7, while "0000012" makes it 12. A code that is not a number counts as 0.
void raisePartnerCounter(db::Database& database, const QString& code) {
    Ciselnik counters(database);
    counters.edit();
    counters.CIS_ODB = std::max(counters.CIS_ODB.get(), code.toDouble());
    counters.post();
}

// Serves both invoices and credit notes, whose headers have these fields in common. It appends and
// posts, so the caller passes a table object with nothing pending.
void fill(InvoiceHeader& header, const SampleTaxDocument& sample) {
    header.append();
    header.HLA_DO1 = sample.number;
    header.HLA_DO2 = sample.reference;
    header.HLA_ODB = sample.customer;
    header.HLA_ODP = sample.branch;
    header.HLA_NAC = sample.name;
    header.HLA_CEN = sample.priceList;
    header.HLA_FUH = sample.paymentForm;
    header.HLA_FDO = sample.transportForm;
    for (db::Date* date : {&header.HLA_DAT, &header.HLA_DVS, &header.HLA_DZP})
        *date = sample.issued;
    // For the default date, March 14, this gives March 28, whatever the customer's own dueDays
    // say.
    header.HLA_DSP = sample.issued.addDays(14);
    header.HLA_Z22 = sample.base22;
    header.HLA_D22 = sample.tax22;
    header.HLA_Z05 = sample.base05;
    header.HLA_D05 = sample.tax05;
    header.HLA_Z00 = sample.base00;
    header.HLA_FHV = sample.rounding;
    // The total is worked out here, so a test cannot give one that disagrees with its parts. A
    // base of 1000 with 210 of tax and a rounding of 0 gives 1210.
    header.HLA_CUH = sample.base22 + sample.tax22 + sample.base05 + sample.tax05 + sample.base00 + sample.rounding;
    header.post();
}

} // namespace

// The transaction spans the card and its variant, and commit() is not reached if addVariant()
// throws.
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
    // The stock is left to addVariant(), which adds it to the card's totals. Setting SOR_MAJ or
    // SOR_STA above as well would count it twice: 50 owned pieces would read as 100. The variant
    // code is not passed, so it is the default "01".
    addVariant(
        database,
        {.card = sample.card, .stockPrice = sample.stockPrice, .owned = sample.owned, .shopStock = sample.shopStock});
    transaction.commit();
}

// Keeps the card's totals equal to the sum over its variants. If the card has 50 owned pieces and
// this variant brings 20, the card goes to 70 and the new row holds 20.
void addVariant(db::Database& database, const SampleVariant& sample) {
    db::Transaction transaction(database);
    Sortiment item(database);
    // Found before anything is written, so an unknown card leaves no variant behind.
    if (!item.findForUpdate(item.KAV, sample.card)) throw Error("There is no card " + sample.card);
    item.SOR_MAJ += sample.owned;
    item.SOR_STA += sample.shopStock;
    item.post();

    Sklad variant(database);
    variant.append();
    variant.SKL_KAV = sample.card;
    variant.SKL_IND = sample.variant;
    variant.SKL_SNC = sample.stockPrice;
    // The same figure goes into both fields of a pair, here for the rental store and below for the
    // shop. That makes the stock at the start of the year agree with the present one while the
    // journal is empty.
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
    // The customer has to be posted by now, because addBranch() finds it by its code and updates
    // it.
    addBranch(database, {.customer = sample.code, .code = "001", .name = sample.name});
    raisePartnerCounter(database, sample.code);
    transaction.commit();
}

// The new branch takes no rent list from the customer here: an empty one is stored as it is.
void addBranch(db::Database& database, const SampleBranch& sample) {
    db::Transaction transaction(database);
    Odberatele customer(database);
    if (!customer.findForUpdate(customer.KOD, sample.customer)) throw Error("There is no customer " + sample.customer);
    // Keeps the highest branch number on the customer. Adding "002" to a customer at 5 leaves 5;
    // adding it to one at 1 gives 2.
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

// Raises the same counter as addCustomer(), so the default supplier "000003" moves the next
// customer number too.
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
    // Stored as given, with no hashing here: a test that logs in as this user must pass a hash,
    // not the password itself.
    user.USR_PSW = sample.storedPassword;
    user.USR_TEL = sample.phone;
    user.USR_EML = sample.email;
    user.post();
}

// The row is written for station.user.code, so the station's user must be set before this call.
// The 0 in URS_URS is what denies the right.
void denyRight(Station& station, Right right) {
    UziPrava row(station.database);
    row.append();
    row.URS_KOD = station.user.code;
    row.URS_URT = codeOf(right);
    row.URS_URS = 0;
    row.post();
}

void addSaleInvoice(db::Database& database, const SampleTaxDocument& sample) {
    FakOdpro invoice(database);
    fill(invoice, sample);
}

// Goes to a table of its own, so a note and an invoice may both have the default number
// "0000000007".
void addCreditNote(db::Database& database, const SampleTaxDocument& sample) {
    Dobropisy note(database);
    fill(note, sample);
}

// Writes the journal row alone. Neither the stock nor the note's header changes, so a test that
// compares them must give matching totals itself. Count and values keep the sign they are given.
void addCreditRow(db::Database& database, const SampleCreditRow& sample) {
    Denik journal(database);
    journal.append();
    journal.DEN_DAT = sample.posted;
    journal.DEN_DOK = sample.note;
    journal.DEN_KAV = sample.card;
    journal.DEN_IND = sample.variant;
    journal.DEN_OPE = sample.operation;
    journal.DEN_KUS = sample.count;
    journal.DEN_HPC = sample.saleValue;
    journal.DEN_HNC = sample.stockValue;
    journal.DEN_DAN = sample.vat;
    journal.post();
}

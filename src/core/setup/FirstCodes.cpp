/*
 * Fills the code lists of a database with the rows that a user would otherwise have to type before
 * the first item, document or customer. addFirstCodes runs four groups, which append and post
 * their rows, most of them through addCode. Nothing looks for rows already there, so it is meant
 * for lists that are still empty.
 */
#include "core/setup/FirstRows.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Partners.h"
#include "core/tables/Prices.h"

namespace {

// Codes that several rows share are named once: a customer default must match the code of a row
// added to its list.
constexpr auto unclassified = "000";
constexpr auto ordinaryType = "001";
constexpr auto bankTransfer = "2";
constexpr auto ownTransport = "1";
constexpr int usualDueDays = 14;

/// Every code list begins with its code and its name; `more` are the fields after them.
template <class CodeList>
void addCode(db::Database& database, const QString& code, const QString& name, const db::Values& more = {}) {
    CodeList list(database);
    list.append();
    // Values are assigned by position, so `more` must follow the order of the list's fields and
    // must not have more values than there are fields left.
    auto field = list.fields().begin();
    for (const db::Value& value : db::Values{code, name} + more)
        (*field++)->setValue(value);
    list.post();
}

void addPriceLists(db::Database& database) {
    const QString saleLists = "ABE";
    Ceniky list(database);
    for (const QChar letter : QString("ABCDEFG")) {
        // Each list serves either sale or rent: "A" gets CEN_FAK true and CEN_NAJ false, "C" the
        // reverse.
        const bool isForSale = saleLists.contains(letter);
        list.append();
        list.CEN_KOD = letter;
        list.CEN_NAC = QString(isForSale ? "Prodejní ceník " : "Ceník pronájmu ") + letter;
        list.CEN_DPH = false;
        list.CEN_FAK = isForSale;
        list.CEN_UCE = false;
        list.CEN_NAJ = !isForSale;
        list.post();
    }
}

void addItemCodes(db::Database& database) {
    addCode<MjeJed>(database, "ks", "kus");
    addCode<SortiDruh>(database, unclassified, "Nezařazeno");
    addCode<SortiSkup>(database, unclassified, "Nezařazeno");
    addCode<SortiPodSkp>(database, unclassified, "Nezařazeno");
    addCode<SortiVyrobce>(database, unclassified, "Neuveden");
}

void addDocumentCodes(db::Database& database) {
    // An imported receipt takes over the type of its issue slip, so the two share their code.
    addCode<TypVydeje>(database, "001", "Převod na jiný sklad", {TypVydeje::ofIssueSlips});
    addCode<TypVydeje>(database, "001", "Převod z jiného skladu", {TypVydeje::ofReceipts});
    addCode<InveTyp>(database, "001", "Částečná inventura");
    addCode<InveTyp>(database, "002", "Úplná inventura");
    addCode<TypPlatby>(database, "001", "Úhrada");
}

void addCustomerCodes(db::Database& database) {
    addCode<FormaUhrady>(database, "1", "Hotově");
    addCode<FormaUhrady>(database, bankTransfer, "Převodním příkazem");
    addCode<FormaDopravy>(database, ownTransport, "Vlastní doprava");
    addCode<TypOdberatele>(database, ordinaryType, "Běžný odběratel");
    addCode<TypSlevOdb>(database, ordinaryType, "Bez množstevní slevy");

    // The defaults point at rows added elsewhere here: the types, payment and transport just
    // above, and the price lists "A", for sale, and "C", for rent, from addPriceLists. Changing
    // one of those codes means changing it here as well.
    Maska defaults(database);
    defaults.append();
    defaults.EXT_TY1 = ordinaryType;
    defaults.EXT_TY2 = ordinaryType;
    defaults.EXT_SPL = usualDueDays;
    defaults.EXT_CEN = "A";
    defaults.EXT_CEP = "C";
    defaults.EXT_FUH = bankTransfer;
    defaults.EXT_FDO = ownTransport;
    defaults.post();
}

} // namespace

void addFirstCodes(db::Database& database) {
    addPriceLists(database);
    addItemCodes(database);
    addDocumentCodes(database);
    addCustomerCodes(database);
}

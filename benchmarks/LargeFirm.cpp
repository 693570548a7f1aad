/*
 * Fills benchmark databases with an invented rental firm. Filler plans cards, customers and
 * branches in memory, then goes through the documents in order of date, writing each one while it
 * keeps count of what every branch has borrowed and what the firm owns. The balances are written
 * last, from those same counts, so that they agree with the documents. A generator with a fixed
 * seed makes the firm come out the same each time, as long as the order of the draws does not
 * change. The firm of a single branch is not invented but copied, row by row, out of the large
 * one.
 */
#include "LargeFirm.h"

#include "catalogue/Operations.h"
#include "catalogue/Prices.h"
#include "core/setup/NewDatabase.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Counters.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "core/users/Login.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Walk.h"
#include "platform/system/Machine.h"
#include "platform/text/Strings.h"
#include "rental/RentalDocuments.h"
#include "support/firm/Audit.h"

#include <array>
#include <random>

namespace largeFirm {
namespace {

// The division is in whole numbers, so the documents add up to exactly the wanted movements only
// if rentalDocuments divides them.
constexpr int linesPerDocument = movements / rentalDocuments;
constexpr int bigBranchEvery = movements / bigBranch.movements; ///< documents
constexpr int groups = cards / cardsOfGroup;
constexpr int saleEvery = 50; ///< documents that take pieces back
constexpr int mostPiecesOnLine = 40;
constexpr int openingStock = 5'000;
constexpr int firstCard = 100'001;
constexpr int firstCustomer = 2; ///< after the repair account
constexpr int vatRate = 21;
constexpr auto variant = "01";
constexpr auto saleList = "A";
constexpr auto rentList = "C";
constexpr auto initials = "SP";
constexpr auto supplierCode = "002002"; ///< from the customers' counter
constexpr auto supplierName = "Ocel Kladno";

constexpr std::array itemKinds{"Rám lešení", "Podlážka", "Zábradlí", "Stojka", "Nosník", "Žebřík", "Bednicí díl"};
constexpr std::array firmKinds{"Stavby", "Zemní práce", "Střechy", "Fasády", "Čisté mosty"};
constexpr std::array towns{"Praha", "Brno", "Plzeň", "Cheb", "Žatec", "Třebíč", "Ústí nad Labem"};

template <std::size_t size>
QString inTurn(const std::array<const char*, size>& words, int index) {
    // The index wraps round: 8 in a list of seven words gives the second word. It must not be
    // negative.
    return words[index % size];
}

/// A cursor whose rows go in by the batch. Its table has no indexes until `insert` finishes.
template <class Table>
struct Batch : Table {
    // Rows are appended and filled like those of the plain table, but go in by insert.add()
    // instead of post(), and insert.finish() must follow the last one.
    explicit Batch(db::Database& database) : Table(database) { insert.deferIndexes(); }

    db::BulkInsert insert{*this};
};

// A card as planned in memory. Deliveries and sales change owned, rental movements change lent,
// and both reach the database only in addItems. A stock price of 400 gives a sale price of 600 and
// a day's rent of 2.
struct Item {
    QString card;
    QString name;
    double stockPrice;
    double owned = openingStock;
    double lent = 0;

    double salePrice() const { return stockPrice * 1.5; }
    double dayPrice() const { return stockPrice / 200; }
};

// Points into Filler's items_, so that all branches lending the same card change the same balance.
struct Loan {
    Item* item;
    int count = 0;
};

// A branch with the cards it deals in. The number of its documents so far decides both the kind of
// the next one and the cards on it.
struct Site {
    QString customer;
    QString branch;
    QString name;
    std::vector<Loan> loans;
    int documents = 0;
};

/// How much a firm holds besides its cards, which every firm has all of.
struct Size {
    int customers;
    int branches;
    int rentalDocuments;
    int journalRows;
};

constexpr Size large{customers, branches, rentalDocuments, journalRows};
// Customers, branches, documents and journal rows shrink by one factor, so an ordinary branch has
// about as many documents in either firm. Only the first branch, which gets a fixed share of all
// documents, has fewer.
constexpr int smallerBy = branches / fewerBranches;
constexpr Size smaller{customers / smallerBy, fewerBranches, rentalDocuments / smallerBy, journalRows / smallerBy};

/// Lives through the two years in memory, writing each document as it comes and the balances at the end.
class Filler {
public:
    Filler(db::Database& database, const Size& size) : database_(database), size_(size) {}

    void run() {
        // The counters stay in edit for the whole run: each document raises them in memory, and
        // the post at the end stores them once.
        counters_.edit();
        // Items come before partners, because the branches' loans point at them.
        planItems();
        addPartners();
        for (int document = 0, others = 0; document < size_.rentalDocuments; ++document) {
            // Spreads the documents evenly and never steps back a day: of 1,000 documents over 730
            // days, number 500 falls on day 365. The product is taken in 64 bits, as it may
            // outgrow an int.
            today_ = firstDay.addDays(qint64(document) * days / size_.rentalDocuments);
            // Every bigBranchEvery-th document, from the first, goes to the big branch, and the
            // rest go round the others. The counter of the others moves only when one of them is
            // served, so none is passed over. There must be at least two branches, or the
            // remainder would be by zero.
            addRentalDocument(sites_[document % bigBranchEvery == 0 ? 0 : 1 + others++ % (size_.branches - 1)]);
            // The share of journal rows that should exist by now. Sales write some of them, and a
            // delivery fills the gap once it fits whole: with ten lines a document and 12 rows
            // written, it waits at 21 due and comes at 22.
            const qint64 journalRowsDue = qint64(document + 1) * size_.journalRows / size_.rentalDocuments;
            if (journalRows_ + linesPerDocument <= journalRowsDue) addDelivery();
        }
        // A further batch among the members must join this list, since finishing is what gives its
        // table the indexes back.
        for (db::BulkInsert* rows : {&contracts_.insert, &returns_.insert, &sales_.insert, &deliveries_.insert,
                                     &moves_.insert, &journal_.insert})
            rows->finish();
        addRentalStates();
        addItems();
        counters_.post();
    }

private:
    // From 0 to limit - 1; the limit must be above zero. A plain remainder gives the same number
    // with every standard library, which std::uniform_int_distribution does not promise.
    int below(int limit) { return int(random_() % limit); }

    void planItems() {
        for (int index = 0; index < cards; ++index)
            items_.push_back(
                {card(index), inTurn(itemKinds, index) + ' ' + QString::number(index + 1), 200.0 + 10 * below(200)});
    }

    void addPartners() {
        Batch<Odberatele> customer(database_);
        Batch<OdbPob> branch(database_);
        for (int index = 0; index < size_.customers; ++index) {
            // The difference of two running totals, so that the branches add up exactly whatever
            // the remainder: 8 branches among 3 customers come out as 2, 3 and 3.
            const int ownBranches =
                (index + 1) * size_.branches / size_.customers - index * size_.branches / size_.customers;
            customer.append();
            customer.EXT_KOD = text::zeroPadded(firstCustomer + index, customer.EXT_KOD.size());
            customer.EXT_NAC = inTurn(firmKinds, index) + ' ' + QString::number(index + 1) + " s.r.o.";
            customer.EXT_MES = inTurn(towns, index);
            customer.EXT_CIS = ownBranches;
            customer.EXT_CEN = saleList;
            customer.EXT_CEP = rentList;
            for (int number = 1; number <= ownBranches; ++number)
                addBranch(branch, customer.EXT_KOD, number);
            customer.insert.add();
        }
        customer.insert.finish();
        branch.insert.finish();

        Dodavatele supplier(database_);
        supplier.append();
        supplier.DOD_KOD = supplierCode;
        supplier.DOD_FIR = supplierName;
        supplier.post();
        // The supplier took its code from this counter, so the next code has to follow it.
        // Customers are numbered from 2, so up to 2,000 of them stay below 2002.
        counters_.CIS_ODB = QString(supplierCode).toInt();
    }

    void addBranch(Batch<OdbPob>& branch, const QString& customer, int number) {
        const int index = int(sites_.size());
        branch.append();
        branch.POS_HLA = customer;
        branch.POS_KOD = text::zeroPadded(number, branch.POS_KOD.size());
        branch.POS_MES = inTurn(towns, index);
        branch.POS_FIR = "Stavba " + branch.POS_MES.get() + ' ' + QString::number(index + 1);
        branch.POS_CEP = rentList;

        Site& site = sites_.emplace_back(Site{customer, branch.POS_KOD, branch.POS_FIR});
        // The branch's cards are neighbours from a random start, going round at the end: of 1,000
        // cards, a start at 998 gives 998, 999, 0, 1. They are all different while the branch has
        // no more cards than the firm.
        const int first = below(cards);
        for (int offset = 0; offset < (index == 0 ? bigBranch : smallBranch).cards; ++offset)
            site.loans.push_back({&items_[(first + offset) % cards]});
        branch.insert.add();
    }

    /// A branch borrows ten of its cards, gives back or buys a part of them, and goes on to the next ten.
    void addRentalDocument(Site& site) {
        // Two documents in a row share a round and so the same cards. With 30 cards and ten lines,
        // the rounds start at 0, 10, 20 and again at 0. The branch's number of cards must be a
        // multiple of linesPerDocument, or the last span would run past the end.
        const int round = site.documents / 2;
        const auto loans =
            std::span(site.loans).subspan(round * linesPerDocument % site.loans.size(), linesPerDocument);
        // Even documents lend; odd ones give back or, once in about fifty, buy. Since the contract
        // just before lent at least one piece of each of these cards, no count falls below zero
        // and below(loan.count) never gets a zero.
        if (site.documents++ % 2 == 0)
            addContractOrReturn(contracts_, counters_.CIS_PUJ, RentalDocument::Contract, site, loans);
        else if (below(saleEvery) != 0)
            addContractOrReturn(returns_, counters_.CIS_VRA, RentalDocument::Return, site, loans);
        else
            addSale(site, loans);
    }

    template <class Header>
    void addContractOrReturn(Batch<Header>& header, db::Text& counter, RentalDocument kind, const Site& site,
                             std::span<Loan> loans) {
        beginDocument(header, counter, site);
        header.HLA_CEN = rentList;
        header.HLA_DVS = today_;
        header.HLA_MAN = true;
        // A contract lends 1 to 40 pieces of a card. A return takes back at least one and at most
        // all: of 7 lent, 1 to 7.
        for (Loan& loan : loans)
            addMovement(header, kind, loan,
                        kind == RentalDocument::Contract ? 1 + below(mostPiecesOnLine) : -1 - below(loan.count));
        header.insert.add();
    }

    void addSale(const Site& site, std::span<Loan> loans) {
        beginDocument(sales_, counters_.CIS_FAO, site);
        sales_.HLA_CEN = saleList;
        sales_.HLA_DVS = today_;
        sales_.HLA_DZP = today_;
        for (Loan& loan : loans) {
            // The customer buys a piece it has on loan, so the loan and the stock owned both fall
            // by one, and what lies in the warehouse stays the same.
            addMovement(sales_, RentalDocument::Sale, loan, -1);
            addJournalRow(sales_, JournalOperation::sale, *loan.item, -1);
            sales_.HLA_Z22 += loan.item->salePrice();
        }
        // Tax is taken once from the whole sum, after the last line has been added.
        sales_.HLA_D22 = vatOn(sales_.HLA_Z22, vatRate);
        sales_.HLA_CUH = sales_.HLA_Z22 + sales_.HLA_D22;
        sales_.insert.add();
    }

    void addDelivery() {
        beginDocument(deliveries_, counters_.CIS_PPD);
        deliveries_.HLA_ODB = supplierCode;
        deliveries_.HLA_NAC = supplierName;
        deliveries_.HLA_DDO = today_;
        const int first = below(cards);
        for (int line = 0; line < linesPerDocument; ++line) {
            Item& item = items_[(first + line) % cards];
            const int count = 1 + below(mostPiecesOnLine);
            addJournalRow(deliveries_, JournalOperation::delivery, item, count);
            deliveries_.HLA_NCA += count * item.stockPrice;
            deliveries_.HLA_PCA += count * item.salePrice();
        }
        deliveries_.insert.add();
    }

    // The counter holds the last number used, without leading zeros: 41 becomes 42 there, while
    // the document gets 42 padded to the width of its field.
    void beginDocument(DocumentHeader& header, db::Text& counter) {
        const qint64 number = counter.get().toLongLong() + 1;
        counter = QString::number(number);
        header.append();
        header.HLA_DO1 = text::zeroPadded(number, header.HLA_DO1.size());
        header.HLA_DAT = today_;
    }

    void beginDocument(CustomerHeader& header, db::Text& counter, const Site& site) {
        beginDocument(header, counter);
        header.HLA_ODB = site.customer;
        header.HLA_ODP = site.branch;
        header.HLA_NAC = site.name;
        header.HLA_REF = initials;
    }

    void addMovement(const CustomerHeader& header, RentalDocument kind, Loan& loan, int count) {
        // The balances change first, because the row stores the loan as it stands after the
        // movement: 12 lent and 5 returned give ZAP_KUS -5 and ZAP_STA 7.
        loan.count += count;
        loan.item->lent += count;
        moves_.append();
        moves_.ZAP_DAT = today_;
        moves_.ZAP_SKU = today_;
        moves_.ZAP_OPE = operationOf(kind);
        moves_.ZAP_DOK = header.HLA_DO1;
        moves_.ZAP_EXT = header.HLA_ODB;
        moves_.ZAP_POS = header.HLA_ODP;
        moves_.ZAP_KAV = loan.item->card;
        moves_.ZAP_KUS = count;
        moves_.ZAP_STA = loan.count;
        moves_.insert.add();
    }

    void addJournalRow(const DocumentHeader& header, const QString& operation, Item& item, int count) {
        // Changed before the row is filled, as DEN_ZAS is the stock after the operation. A sale
        // passes -1, which makes the row's two amounts negative as well.
        item.owned += count;
        journal_.append();
        journal_.DEN_DAT = today_;
        journal_.DEN_DOK = header.HLA_DO1;
        journal_.DEN_KAV = item.card;
        journal_.DEN_IND = variant;
        journal_.DEN_OPE = operation;
        journal_.DEN_KUS = count;
        journal_.DEN_HPC = count * item.salePrice();
        journal_.DEN_HNC = count * item.stockPrice;
        journal_.DEN_DAN = vatRate;
        journal_.DEN_ZAS = item.owned;
        journal_.DEN_REF = initials;
        journal_.insert.add();
        ++journalRows_;
    }

    // Runs after the last document, when the loans are final. Each card of a branch gets its row,
    // even one with nothing on loan.
    void addRentalStates() {
        Batch<SkladPujc> state(database_);
        for (const Site& site : sites_) {
            for (const Loan& loan : site.loans) {
                state.append();
                state.SKL_EXT = site.customer;
                state.SKL_POS = site.branch;
                state.SKL_FIR = site.name;
                state.SKL_KAV = loan.item->card;
                state.SKL_NAC = loan.item->name;
                state.SKL_POC = 0;
                state.SKL_STA = loan.count;
                state.insert.add();
            }
        }
        state.insert.finish();
    }

    /// The groups take the cards in turn, and charge no handling.
    void addGroups() {
        SortiSkup group(database_);
        for (int index = 0; index < groups; ++index) {
            group.append();
            group.SSK_SKU = groupOf(index);
            group.SSK_NAC = inTurn(itemKinds, index) + " " + QString::number(index + 1);
            group.post();
        }
    }

    void addItems() {
        addGroups();
        Batch<Sortiment> item(database_);
        Batch<Sklad> lot(database_);
        for (int index = 0; index < cards; ++index) {
            const Item& planned = items_[index];
            item.append();
            item.SOR_KAV = planned.card;
            item.SOR_NAC = planned.name;
            item.SOR_SKL = true;
            // With 50 groups, cards 0, 50 and 100 fall into the first one.
            item.SOR_SKU = groupOf(index % groups);
            item.SOR_DAN = vatRate;
            item.SOR_HMO = 1 + below(30);
            item.SOR_PC1 = planned.salePrice();
            item.SOR_PC3 = planned.dayPrice();
            item.SOR_MAJ = planned.owned;
            item.SOR_PUJ = planned.lent;
            item.insert.add();

            lot.append();
            lot.SKL_KAV = planned.card;
            lot.SKL_IND = variant;
            lot.SKL_SNC = planned.stockPrice;
            lot.SKL_POP = openingStock;
            // The opening stock plus deliveries less sales, the same figure as in the card's last
            // journal row.
            lot.SKL_STP = planned.owned;
            lot.insert.add();
        }
        item.insert.finish();
        lot.insert.finish();
    }

    db::Database& database_;
    Size size_;
    Ciselnik counters_{database_};
    Batch<Pujcky> contracts_{database_};
    Batch<ZapVratky> returns_{database_};
    Batch<FakOdpro> sales_{database_};
    Batch<DodavkyPujc> deliveries_{database_};
    Batch<ZapujDen> moves_{database_};
    Batch<DenikPujc> journal_{database_};

    std::mt19937 random_; ///< the standard fixes its sequence
    // Must not grow once branches are planned: a reallocation would leave their loans pointing at
    // freed memory.
    std::vector<Item> items_;
    std::vector<Site> sites_; ///< the big branch comes first
    QDate today_;
    int journalRows_ = 0;
};

/// Copies the rows whose key begins with the values, and calls `then` on each.
template <class Table, class... Key>
void copyRows(db::Database& from, db::Database& to, const std::function<void(const Table&)>& then, const char* index,
              const Key&... key) {
    constexpr auto rowIdEnding = "_RAD";
    Table source(from), copy(to);
    for (const Table& row : db::each(source, *source.index(index), key...)) {
        copy.append();
        // Computed fields and row ids are not carried over; the others are matched by name, which
        // works because both cursors are of one table type.
        for (const db::Field* field : row.fields())
            if (field->isStored() && !field->name().endsWith(rowIdEnding))
                copy.field(field->name())->setValue(field->value());
        copy.post();
        // Runs while the source still stands on this row, so it can use the row's values as the
        // key of a further copy. Callers with nothing to add pass an empty function.
        if (then) then(row);
    }
}

/// A firm that has nothing but this branch of the large one.
void fillWithBranch(db::Database& alone, db::Database& large, const Branch& branch) {
    // The branch has one state row for each of its cards, so no card is copied twice.
    const auto copyItem = [&](const SkladPujc& state) { copyRows<Sortiment>(large, alone, {}, "KAV", state.SKL_KAV); };
    const auto copyLines = [&](const CustomerHeader& header) {
        copyRows<ZapujDen>(large, alone, {}, "DOK", header.HLA_DO1);
    };
    fillNewDatabase(alone, {.alias = alone.settings().shop, .firm = "Malé bednění s.r.o.", .administrator = "SPRAVCE"});
    copyRows<Odberatele>(large, alone, {}, "KOD", branch.customer);
    copyRows<OdbPob>(large, alone, {}, "KOD", branch.customer, branch.code);
    copyRows<SkladPujc>(large, alone, copyItem, "KAV", branch.customer, branch.code);
    copyRows<Pujcky>(large, alone, copyLines, "ODB", branch.customer, branch.code);
    copyRows<ZapVratky>(large, alone, copyLines, "ODB", branch.customer, branch.code);
    copyRows<FakOdpro>(large, alone, copyLines, "ODB", branch.customer, branch.code);
}

} // namespace

// Index 0 is card 100001. Branches and other benchmarks name cards by this index.
QString card(int index) {
    return QString::number(firstCard + index);
}

// Index 0 gives L01 and index 9 gives L10.
QString groupOf(int index) {
    return 'L' + text::zeroPadded(index + 1, 2);
}

db::Settings database(const bench::Site& site) {
    return site.keptDatabase(alias, [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop,
                               .firm = "Velké bednění a.s.",
                               .administrator = loginNameOf(sys::GetWinUserName())});
        Filler(made, large).run();
        // The audit compares what was filled in before anything is measured on it, and its first
        // finding stops the benchmark with that text.
        if (const QStringList findings = audit(made); !findings.isEmpty()) throw Error(findings.first());
    });
}

db::Settings fewerBranchesFirm(const bench::Site& site) {
    return site.keptDatabase("firm500", [](db::Database& made) {
        fillNewDatabase(made, {.alias = made.settings().shop,
                               .firm = "Střední bednění s.r.o.",
                               .administrator = loginNameOf(sys::GetWinUserName())});
        Filler(made, smaller).run();
        if (const QStringList findings = audit(made); !findings.isEmpty()) throw Error(findings.first());
    });
}

db::Settings smallBranchAlone(const bench::Site& site) {
    return site.keptDatabase("branch", [&](db::Database& made) {
        // Asking for the large firm here makes sure that it exists before the branch is copied out
        // of it.
        db::Database large(database(site));
        fillWithBranch(made, large, smallBranch);
    });
}

} // namespace largeFirm

#include "BranchMovements.h"
#include "LargeFirm.h"
#include "PlainHistory.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "invoicing/RentInvoice.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "platform/text/Strings.h"

#include <QFile>

namespace {

/// A station that has issued an invoice for all the rent of a branch, and computes it again and again.
class Invoicing {
public:
    Invoicing(const db::Settings& settings, const largeFirm::Branch& branch) {
        station_.database.open(settings);
        station_.configuration.personalFolder = sys::GetPersonalFolder();
        invoice_.append();
        presetRentInvoice(invoice_);
        invoice_.HLA_ODB = branch.customer;
        invoice_.HLA_ODP = branch.code;
        invoice_.HLA_CEN = "C";
        invoice_.HLA_MAN = true;
        invoice_.HLA_ODD = largeFirm::firstDay;
        invoice_.HLA_DOD = largeFirm::firstDay.addDays(largeFirm::days);
        FakturaNajem(station_, invoice_);
    }

    /// The period grows by a day, so that there is always something to store.
    void compute() {
        invoice_.edit();
        invoice_.HLA_DOD = invoice_.HLA_DOD.get().addDays(1);
        FakturaNajem(station_, invoice_);
        if (invoice_.HLA_CUH <= 0) throw Error("The invoice is empty");
    }

    const FakNajem& invoice() const { return invoice_; }

private:
    Station station_;
    FakNajem invoice_{station_.database};
};

/// Stores an invoice's prices and its header in one transaction of plain statements.
class PlainInvoice {
public:
    PlainInvoice(const bench::PlainClient& plain, const QString& number, int cards)
        : plain_(plain), number_(number), forget_(plain.prepare("DELETE FROM fnc0001 WHERE fnc_do1_key = ?")),
          store_(plain.prepare("INSERT INTO fnc0001 (fnc_do1, fnc_do1_key, fnc_kav, fnc_kav_key, fnc_pc1, fnc_sle,"
                               " fnc_int, fnc_int_key) VALUES " +
                               QStringList(cards, "(?, ?, ?, ?, ?, 0, FALSE, 0)").join(", "))),
          total_(plain.prepare("UPDATE fan0001 SET hla_cuh = hla_cuh + 1 WHERE hla_do1_key = ?")) {
        for (int card = 0; card < cards; ++card)
            prices_ << number << number << largeFirm::card(card) << largeFirm::card(card) << 1.5;
    }

    void store() {
        plain_.execute("BEGIN");
        forget_.run({number_});
        store_.run(prices_);
        total_.run({number_});
        plain_.execute("COMMIT");
    }

private:
    const bench::PlainClient& plain_;
    QString number_;
    bench::PlainStatement forget_, store_, total_;
    QVariantList prices_;
};

void writePlainly(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) throw Error(file.errorString());
}

/// The branch's two history files, as the invoice writes them, from its movements: one by card and document, one in
/// the order of rent.
void writeHistories(const std::vector<QVariantList>& movements, const largeFirm::Branch& branch) {
    const History history = plainHistory(movements);
    History byDocument = history;
    std::ranges::stable_sort(byDocument, {}, [](const HistoryRow& row) { return std::tie(row.card, row.document); });
    const QString name = QString(branch.customer) + '_' + branch.code + ".txt";
    writePlainly(files::path(sys::GetPersonalFolder(), "Historie" + name),
                 text::toWindows1250(historyText(byDocument)));
    writePlainly(files::path(sys::GetPersonalFolder(), "HistPujcky_" + name),
                 text::toWindows1250(historyText(history)));
}

/// The big branch's invoice, against reading its movements, storing its prices, and making and writing its two files.
const bench::Benchmark invoice("invoice", [](const bench::Site& site) {
    const db::Settings settings = largeFirm::database(site);
    const largeFirm::Branch& branch = largeFirm::bigBranch;
    Invoicing ours(settings, branch);

    const bench::PlainClient plain(settings);
    BranchMovements movements(plain, branch);
    PlainInvoice plainInvoice(plain, ours.invoice().HLA_DO1, branch.cards);
    return bench::race([&] { ours.compute(); },
                       [&] {
                           const std::vector<QVariantList> rows = movements.read();
                           plainInvoice.store();
                           writeHistories(rows, branch);
                       });
});

/// A small branch's invoice in the large firm, against the same invoice where the branch is alone.
const bench::Benchmark invoiceScale("invoice-scale", [](const bench::Site& site) {
    const db::Settings large = largeFirm::database(site);
    const db::Settings alone = largeFirm::smallBranchAlone(site);
    Invoicing inLarge(large, largeFirm::smallBranch), inSmall(alone, largeFirm::smallBranch);
    if (inLarge.invoice().HLA_PCA != inSmall.invoice().HLA_PCA) throw Error("The two invoices differ");
    constexpr int rounds = 30;
    return bench::race([&] { inLarge.compute(); }, [&] { inSmall.compute(); }, rounds);
});

} // namespace

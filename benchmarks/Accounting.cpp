/*
 * Times the accounting batch of one month against a floor that builds the same text from plain
 * query rows. The benchmark first puts the invoices into the large firm's database if they are not
 * there, then makes both batches once and compares their bytes before any timing starts. The floor
 * prepares a query for each invoice table, and for each row it keeps writes one line for an
 * internal invoice or two for an external one. Both kinds end in the same line writer, which
 * numbers the lines across all the tables.
 */
#include "LargeFirm.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "exchange/AccountingBatch.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/files/Files.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace bench {
namespace {

constexpr int months = 24;
// Must equal the first number made below, or the search for it would miss and the invoices would
// be added again.
constexpr auto firstNumber = "U000000001";

/// An external rent invoice for every branch in each month of the two years, added once and kept with the firm.
void keepInvoices(db::Database& database) {
    FakNajem invoice(database);
    // All the invoices are added in one transaction that is committed at the end, so finding the
    // first one stands for the whole set.
    if (invoice.find(invoice.DO1, QString(firstNumber))) return;
    db::Transaction transaction(database);
    OdbPob branches(database);
    std::vector<std::pair<QString, QString>> codes;
    for (const OdbPob& branch : db::each(branches))
        codes.emplace_back(branch.POS_HLA, branch.POS_KOD);
    db::BulkInsert bulk(invoice);
    int number = 0;
    for (int month = 0; month < months; ++month) {
        const QDate issued = largeFirm::firstDay.addMonths(month).addDays(14);
        for (const auto& [customer, code] : codes) {
            invoice.append();
            // The number runs on from month to month. Padded with zeros it is ten characters long,
            // as wide as the number column of the batch, and sorts as text in the order of its
            // value.
            invoice.HLA_DO1 = "U" + QString::number(++number).rightJustified(9, '0');
            invoice.HLA_ODB = customer;
            invoice.HLA_ODP = code;
            invoice.HLA_DAT = issued;
            invoice.HLA_DVS = issued;
            invoice.HLA_DSP = issued.addDays(14);
            // The base runs from 1000 to 1099. Invoice 150 gets 1050, tax 220.50 and a total of
            // 1270.50. The next two amounts read the fields just set, so the order matters.
            invoice.HLA_Z22 = 1000 + number % 100;
            invoice.HLA_D22 = invoice.HLA_Z22 * 0.21;
            invoice.HLA_CUH = invoice.HLA_Z22 + invoice.HLA_D22;
            bulk.add();
        }
    }
    bulk.finish();
    transaction.commit();
}

/// A fixed-width field: cut, or filled with blanks on the right (`left`) or on the left.
QString left(const QString& value, int width) {
    return value.leftJustified(width, ' ', true);
}

// Blanks around the value are dropped before it is aligned, which `left` does not do: " 12 " at
// width 8 becomes six blanks and "12". A value that is too long keeps its beginning.
QString right(const QString& value, int width) {
    return value.trimmed().rightJustified(width, ' ', true);
}

// A missing or invalid date still fills its column, with 30 December 1899.
QString dayOf(const QVariant& value) {
    const QDate day = value.toDate();
    return text::date(day.isValid() ? day : QDate(1899, 12, 30));
}

/// One half of a line: the amount, its account, its text and the marks that follow them.
struct Half {
    double amount;
    const char* account;
    // `text`, `job`, `marks` and `part` go into the line as they are, so the caller must bring
    // them at full width. The account, `company` and `account2` are padded by `writeHalf`, and an
    // empty company becomes 32 blanks.
    QString text, job, marks, company, account2;
    const char* part;
};

void writeHalf(QString& line, const Half& half) {
    line += text::fixed(half.amount, 2, 17, text::Mark::Point);
    line += '+';
    line += left(half.account, 15);
    line += half.text;
    line += half.job;
    line += QLatin1StringView("        ");
    line += half.marks;
    line += left(half.company, 32);
    line += left(half.account2, 8);
    line += QLatin1StringView("        ");
    line += QLatin1StringView(half.part);
}

/// One prepared query a kind, for the month's invoices with their customers and branches, and the batch's text written
/// from their rows.
class PlainBatch {
public:
    PlainBatch(const db::Settings& settings, const Configuration& configuration)
        : sql_(settings), internal_(configuration.internalRentAccount), external_(configuration.externalRentAccount) {
        // The order matters: `write` finds the tax account by a table's position and takes the
        // last table as the general one.
        for (const char* table : {"fai0001", "fmi0001", "fan0001", "fma0001", "fal0001"}) {
            const bool isGeneral = QString(table) == "fal0001";
            // Two NULL columns stand in for the tables other than the general one, so that every
            // query gives thirteen columns and a row is read the same way whatever its kind. The
            // outer joins keep an invoice without a customer or branch, and `write` decides
            // whether to drop it.
            queries_.push_back(sql_.prepare(
                QString("SELECT hla_do1, hla_dvs, hla_dsp, hla_cuh, hla_z22, hla_d22, ext_kod, ext_ico, pos_kod,"
                        " pos_zak, pos_po1, %2 FROM %1 LEFT JOIN ext0001 ON ext_kod = hla_odb"
                        " LEFT JOIN exp0001 ON pos_hla = hla_odb AND pos_kod = hla_odp"
                        " WHERE hla_dvs >= ? AND hla_dvs <= ? ORDER BY hla_do1_key, hla_do1")
                    .arg(table, isGeneral ? "hla_typ, hla_do5" : "NULL, NULL")));
        }
    }

    QByteArray write(const Period& period) {
        text_.clear();
        lines_ = 0;
        // Runs parallel to the list of tables. A null account marks a kind that is written as
        // internal.
        const char* const taxAccounts[] = {nullptr, nullptr, "343102", "342102", nullptr};
        for (size_t kind = 0; kind < queries_.size(); ++kind) {
            PlainStatement& query = queries_[kind];
            query.execute({period.from, period.to});
            while (query.next()) {
                QVariantList row;
                for (int column = 0; column < 13; ++column)
                    row << query.value(column);
                // No branch matched if `pos_kod` is null, and no customer if `ext_kod` is.
                // External invoices need both, internal ones only the branch. A skipped row takes
                // no line number.
                if (row[8].isNull() || (taxAccounts[kind] && row[6].isNull())) continue;
                if (taxAccounts[kind])
                    writeExternal(row, taxAccounts[kind]);
                else
                    writeInternal(row, kind == queries_.size() - 1);
            }
        }
        return text::toWindows1250(text_);
    }

private:
    void writeInternal(const QVariantList& row, bool isGeneral) {
        const QString type = row[11].toString(), job = row[9].toString();
        const char* const account = !isGeneral ? "818101" : type == "2" ? "801101" : type == "3" ? "811101" : "818101";
        // The general table brings its own second code in `hla_do5`; for the others it comes from
        // the branch. The text of the second half is 30 characters: 7 + 8 + 7 + 8.
        const QString second = isGeneral ? row[12].toString() : row[10].toString();
        line(row, "  .  .    ", "204",
             {row[3].toDouble(), account, monthOf(row), right(job, 8), "    ", {}, right(second, 8), "   1"},
             {row[3].toDouble(),
              "902101",
              "K tizi " + left(job, 8) + " k.pol." + left(isGeneral ? second.trimmed() : second, 8),
              "060990  ",
              "    ",
              {},
              left(internal_, 8),
              "   1"},
             QString(10, ' '));
    }

    void writeExternal(const QVariantList& row, const char* taxAccount) {
        const QString company = left(row[7].toString(), 8), number = left(row[0].toString().trimmed(), 10);
        const double base = row[4].toDouble(), tax = row[5].toDouble();
        const QString month = monthOf(row), due = dayOf(row[2]);
        // The first line sets the total against the base, the second sets zero against the tax. A
        // base of 1050 with tax 220.50 gives 1270.50 and 1050, then 0 and 220.50. The total is
        // added up here, not read from `hla_cuh`.
        line(row, due, "501", {base + tax, "311101", month, "060990  ", "  32", company, {}, "   1"},
             {base, "602101", month, "060990  ", "03  ", {}, left(external_, 8), "   1"}, number);
        line(row, due, "501", {0, "311101", month, "060990  ", "  32", company, {}, "   2"},
             {tax, taxAccount, month, "060990  ", "53  ", {}, {}, "   2"}, number);
    }

    // Also 30 characters, like the other text of a half: 20 before the month, 7 for the month and
    // year, and 3 blanks.
    static QString monthOf(const QVariantList& row) {
        return "Brelinda bedneni za " + row[1].toDate().toString("MM.yyyy") + "   ";
    }

    void line(const QVariantList& row, const QString& due, const char* kind, const Half& first, const Half& second,
              const QString& number) {
        // The break goes before each line but the first, so the text does not end with one and n
        // lines hold n - 1 breaks.
        if (lines_ > 0) text_ += QLatin1StringView("\r\n");
        text_ += dayOf(row[1]);
        text_ += due;
        text_ += QLatin1StringView(kind);
        text_ += QString::number(++lines_).rightJustified(6);
        text_ += QLatin1StringView("   1     ");
        text_ += right(row[0].toString(), 10);
        writeHalf(text_, first);
        writeHalf(text_, second);
        text_ += QString(68, ' ');
        text_ += number;
        text_ += QLatin1StringView("    BEDNENI_D6  ");
        text_ += QString(46, ' ');
    }

    // Declared before `queries_`, so the statements prepared on it are destroyed first.
    const PlainClient sql_;
    QString internal_, external_;
    std::vector<PlainStatement> queries_;
    QString text_;
    qint64 lines_ = 0;
};

/// The batch of one month, written to its file, by the routine. Floor: a prepared query a kind for the month's
/// invoices with their customers and branches, and the same bytes made from their rows and written.
const Benchmark accounting("accounting", [](const Site& site) {
    const db::Settings settings = largeFirm::database(site);
    Station station;
    station.database.open(settings);
    keepInvoices(station.database);
    const QDate first = largeFirm::firstDay.addMonths(13);
    // Both ends belong to the period. If the firm's first day were 1 January, this would be 1
    // February to the last day of February in the next year.
    const Period month{first, first.addMonths(1).addDays(-1)};
    const QString path = site.folder + "/UNIX.DAV";
    PlainBatch plain(settings, station.configuration);
    const QByteArray bytes = accountingBatch(station, 1, month).bytes;
    // A month with too little in it would make the times meaningless, so it stops the benchmark
    // before the race.
    if (bytes.count("\r\n") < largeFirm::branches) throw Error("The month has too few invoices");
    if (plain.write(month) != bytes) throw Error("The floor's batch differs from ours");
    return race([&] { files::replace(path, accountingBatch(station, 1, month).bytes); },
                [&] { files::replace(path, plain.write(month)); },
                25); // the file waits for the disk, which other work on the machine shares
});

} // namespace
} // namespace bench

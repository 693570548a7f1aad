/*
 * Turns a period's invoices into fixed-width text lines and saves them as one file.
 * accountingBatch goes through invoiceKinds in order, lets each kind query its own invoices, and
 * hands those that can be written to a single Writer, which numbers the lines across the kinds.
 * Writer composes a line from a head, two Half values and a tail; a piece of the wrong width would
 * shift every column after it. exportucto adds the file dialog and the messages.
 */
#include "exchange/AccountingBatch.h"

#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Shop.h"
#include "platform/files/FileDialogs.h"
#include "platform/files/Files.h"
#include "platform/system/Messages.h"
#include "platform/text/Dates.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <functional>
#include <vector>

namespace {

constexpr int codeWidth = 8;
constexpr int batchWidth = 4;
/// What an empty date counts as.
const QDate zeroDate{1899, 12, 30};

/// Without the blanks and control characters at either end.
QString stripped(const QString& value) {
    qsizetype first = 0;
    qsizetype last = value.size();
    while (first < last && value[first] <= QChar(' '))
        ++first;
    while (last > first && value[last - 1] <= QChar(' '))
        --last;
    return value.mid(first, last - first);
}

// Pads on the right or cuts the end off, so the result has exactly `width` characters: at width 8,
// "12" gets six blanks and "123456789" loses its 9.
QString left(const QString& value, int width) {
    return value.leftJustified(width, ' ', true);
}

// Strips first, so that stored blanks do not keep a value off the right edge: " 123 " at width 8
// becomes five blanks and 123. A longer value loses its end.
QString right(const QString& value, int width) {
    return stripped(value).rightJustified(width, ' ', true);
}

QString blanks(int width) {
    return QString(width, ' ');
}

/// Six digits and nine blanks.
QString account(const char* digits) {
    return left(QString::fromLatin1(digits), 15);
}

/// Right-aligned; a wider one is written whole.
QString digits(qint64 number, int width) {
    return QString::number(number).rightJustified(width);
}

QString amountText(double value) {
    return text::fixed(value, 2, 17, text::Mark::Point);
}

QString dayOf(QDate day) {
    return text::date(day.isValid() ? day : zeroDate);
}

/// A line's half: columns 49 to 183, or 184 to 318.
struct Half {
    // Whoever fills a Half must give account 15 characters, text 30 and part 4, as these have no
    // default. The other texts default to blanks of their full width, so a field left out still
    // takes its place.
    double amount = 0;
    QString account;
    QString text;
    QString job = blanks(8);
    QString idMark = blanks(2); ///< of the first half; the second half's mark stands before it
    QString kindMark = blanks(2);
    QString company = blanks(32);
    QString account2 = blanks(8);
    QString part;

    // Either half comes to 135 characters: 17 for the amount, 1 for the plus, then 15, 30, 8, 8
    // blanks, 4 for the mark with its two blanks, 32, 8, 8 blanks and 4.
    void writeTo(QString& line, bool isFirst) const {
        line += amountText(amount);
        line += '+';
        line += account;
        line += text;
        line += job;
        line += QLatin1StringView("        ");
        if (isFirst) line += QLatin1StringView("  ");
        line += isFirst ? idMark : kindMark;
        if (!isFirst) line += QLatin1StringView("  ");
        line += company;
        line += account2;
        line += QLatin1StringView("        ");
        line += part;
    }
};

/// One invoice with its customer and branch, as the batch needs it.
struct Invoice {
    QString number;
    QDate issued;
    QDate due;
    double total = 0;
    double base22 = 0;
    double tax22 = 0;
    bool hasCustomer = false;
    QString companyId;
    bool hasBranch = false;
    QString job;
    QString rentAccount;
    QString type;     ///< general invoices
    QString proforma; ///< general invoices
};

/// What sets a kind of invoice apart in the batch.
struct InvoiceKind {
    /// Two external lines, or one internal line.
    bool isExternal = false;
    /// Of the internal line; none for general invoices, whose type chooses it.
    const char* firstAccount = nullptr;
    /// Of the second external line.
    const char* taxAccount = nullptr;
    std::vector<Invoice> (*issuedIn)(db::Database& database, const Period& period);
};

// The configured account codes, already checked against codeWidth. `internal` goes into the second
// half of internal lines, `external` into the second half of the first external line.
struct Accounts {
    QString internal;
    QString external;
};

class Writer {
public:
    Writer(int batch, Accounts accounts) : batch_(batch), accounts_(std::move(accounts)) {}

    // An internal invoice gives one line with its total in both halves. The two lines of an
    // external one balance only together: with a base of 1000 and a tax of 220, the first holds
    // 1220 and 1000, the second 0 and 220.
    void write(const InvoiceKind& kind, const Invoice& invoice) {
        const QString month = QStringLiteral("Brelinda bedneni za ") + invoice.issued.toString("MM.yyyy") + "   ";
        if (!kind.isExternal) {
            const bool isGeneral = !kind.firstAccount;
            const Half first{.amount = invoice.total,
                             .account = isGeneral ? generalAccount(invoice.type) : account(kind.firstAccount),
                             .text = month,
                             .job = right(invoice.job, 8),
                             .account2 = right(isGeneral ? invoice.proforma : invoice.rentAccount, 8),
                             .part = "   1"};
            const Half second{.amount = invoice.total,
                              .account = account("902101"),
                              .text = "K tizi " + left(invoice.job, 8) + " k.pol." +
                                      left(isGeneral ? stripped(invoice.proforma) : invoice.rentAccount, 8),
                              .job = "060990  ",
                              .account2 = left(accounts_.internal, codeWidth),
                              .part = "   1"};
            // An internal line shows only the points of an empty due date and leaves the number's
            // place in the tail blank; the number still stands in the head.
            line(invoice, "  .  .    ", "204", first, second, blanks(10));
            return;
        }
        const QString company = left(invoice.companyId, 8) + blanks(24);
        const QString number = left(stripped(invoice.number), 10);
        const QString due = dayOf(invoice.due);
        // The amount is the sum of base and tax, not total, so that it agrees with the second
        // halves of both lines even where total differs.
        line(invoice, due, "501",
             {.amount = invoice.base22 + invoice.tax22,
              .account = account("311101"),
              .text = month,
              .job = "060990  ",
              .idMark = "32",
              .company = company,
              .part = "   1"},
             {.amount = invoice.base22,
              .account = account("602101"),
              .text = month,
              .job = "060990  ",
              .kindMark = "03",
              .account2 = left(accounts_.external, codeWidth),
              .part = "   1"},
             number);
        line(invoice, due, "501",
             {.amount = 0,
              .account = account("311101"),
              .text = month,
              .job = "060990  ",
              .idMark = "32",
              .company = company,
              .part = "   2"},
             {.amount = invoice.tax22,
              .account = account(kind.taxAccount),
              .text = month,
              .job = "060990  ",
              .kindMark = "53",
              .part = "   2"},
             number);
    }

    // Windows-1250 takes one byte for a character, so columns counted in characters keep their
    // places in the file.
    QByteArray bytes() const { return text::toWindows1250(text_); }

private:
    /// Of another or an empty type, the first, so that the line keeps its width.
    static QString generalAccount(const QString& type) {
        if (type == "2") return account("801101");
        if (type == "3") return account("811101");
        return account("818101");
    }

    void line(const Invoice& invoice, const QString& due, const char* kind, const Half& first, const Half& second,
              const QString& number) {
        // The line end goes before every line but the first, so the text does not finish with one.
        if (lineNumber_ > 1) text_ += QLatin1StringView("\r\n");
        // The head fills columns 1 to 48: two dates of 10, the kind's 3, the line number's 6, the
        // batch's 4, 5 blanks and the invoice number's 10.
        text_ += dayOf(invoice.issued);
        text_ += due;
        text_ += QLatin1StringView(kind);
        text_ += digits(lineNumber_, 6);
        text_ += batchText_;
        text_ += QLatin1StringView("     ");
        text_ += right(invoice.number, 10);
        first.writeTo(text_, true);
        second.writeTo(text_, false);
        text_ += blanks68_;
        text_ += number;
        text_ += QLatin1StringView("    BEDNENI_D6  ");
        text_ += blanks46_;
        ++lineNumber_;
    }

    // Must stay declared before batchText_, whose initializer reads it.
    int batch_;
    QString batchText_ = digits(batch_, batchWidth);
    QString blanks68_ = blanks(68);
    QString blanks46_ = blanks(46);
    Accounts accounts_;
    qint64 lineNumber_ = 1;
    QString text_;
};

/// In the order of their numbers, as text, with their customers and branches, in one query.
std::vector<Invoice> issuedIn(db::Database& database, const InvoiceHeader& header, const db::Sql& generalFields,
                              const Period& period) {
    const Odberatele customers(database);
    const OdbPob branches(database);
    std::vector<Invoice> invoices;
    // An empty start reaches back to 30 December 1899; an empty end stops at that same day.
    const QDate from = period.from.isValid() ? period.from : zeroDate;
    const QDate to = period.to.isValid() ? period.to : zeroDate;
    // The record is read by position: 0 to 5 come from the header, 6 and 7 from the customer, 8 to
    // 10 from the branch, 11 and 12 from generalFields, so the field list and the reads must
    // change together. The left joins keep an invoice without a customer or branch; its joined key
    // is then null, which lets the caller name it.
    for (const db::Record& record :
         database.select(db::Sql("SELECT")
                         << db::list(header.HLA_DO1, header.HLA_DVS, header.HLA_DSP, header.HLA_CUH, header.HLA_Z22,
                                     header.HLA_D22, customers.EXT_KOD, customers.EXT_ICO, branches.POS_KOD,
                                     branches.POS_ZAK, branches.POS_PO1)
                         << "," << generalFields << "FROM" << header << "LEFT JOIN" << customers << "ON"
                         << customers.EXT_KOD.joins(header.HLA_ODB) << "LEFT JOIN" << branches << "ON"
                         << branches.POS_HLA.joins(header.HLA_ODB) << "AND" << branches.POS_KOD.joins(header.HLA_ODP)
                         << "WHERE" << header.HLA_DVS.atLeast(from) << "AND" << header.HLA_DVS.atMost(to) << "ORDER BY"
                         << db::list(header.HLA_DO1.key(), header.HLA_DO1)))
        invoices.push_back({.number = record.text(0),
                            .issued = record.date(1),
                            .due = record.date(2),
                            .total = record.number(3),
                            .base22 = record.number(4),
                            .tax22 = record.number(5),
                            .hasCustomer = !record.isNull(6),
                            .companyId = record.text(7),
                            .hasBranch = !record.isNull(8),
                            .job = record.text(9),
                            .rentAccount = record.text(10),
                            .type = record.text(11),
                            .proforma = record.text(12)});
    return invoices;
}

template <class Header>
std::vector<Invoice> issuedIn(db::Database& database, const Period& period) {
    // The two nulls hold the places of columns 11 and 12, so that one reading loop serves every
    // kind.
    return issuedIn(database, Header(database), db::Sql("NULL, NULL"), period);
}

std::vector<Invoice> generalIssuedIn(db::Database& database, const Period& period) {
    const FakVolHla general(database);
    return issuedIn(database, general, db::list(general.HLA_TYP, general.HLA_DO5), period);
}

/// In the order of the batch.
const InvoiceKind invoiceKinds[] = {
    {.firstAccount = "818101", .issuedIn = issuedIn<FakNajemInt>},
    {.firstAccount = "818101", .issuedIn = issuedIn<FakZakInt>},
    {.isExternal = true, .taxAccount = "343102", .issuedIn = issuedIn<FakNajem>},
    {.isExternal = true, .taxAccount = "342102", .issuedIn = issuedIn<FakZakazky>},
    {.issuedIn = generalIssuedIn},
};

// Refuses a longer code because `left` would otherwise cut it silently to another code. `key`
// names the setting in the message.
QString checkedCode(const QString& code, const char* key) {
    if (code.size() > codeWidth)
        throw Error("Účetní kód " + code + " (" + key +
                    ") je delší než 8 znaků, a proto nebyla dávka pro účetnictví vytvořena.");
    return code;
}

} // namespace

bool isBatchNumber(qint64 number) {
    // A minus sign takes a column too: 9999 and -999 fit, 10000 and -1000 do not.
    return QString::number(number).size() <= batchWidth;
}

// `batch` must have passed isBatchNumber: digits does not cut, so 10000 would push every later
// column one place to the right.
AccountingBatch accountingBatch(Station& station, int batch, const Period& period) {
    Writer writer(batch, {checkedCode(station.configuration.internalRentAccount, "UctKodInt"),
                          checkedCode(station.configuration.externalRentAccount, "UctKodExt")});
    AccountingBatch result;
    // Internal lines do not use companyId, so a missing customer keeps out only external invoices;
    // a missing branch keeps out any.
    for (const InvoiceKind& kind : invoiceKinds)
        for (const Invoice& invoice : kind.issuedIn(station.database, period))
            if (invoice.hasBranch && (invoice.hasCustomer || !kind.isExternal))
                writer.write(kind, invoice);
            else
                result.leftOut << stripped(invoice.number);
    result.bytes = writer.bytes();
    return result;
}

// The batch is built whole before the file is touched, so an Error while building leaves an
// existing file as it was. After an Error only its own message appears, while a cancelled dialog
// and a finished export both finish with `ended`.
void exportucto(Station& station, int batch, const Period& period) {
    constexpr auto ended = "Export dat ukončen.";
    const std::optional<QString> path = files::chooseFileToSave({.title = "Export do účetnictví",
                                                                 .start = "UNIX.DAV",
                                                                 .types = {{"Soubory DAV", {"DAV"}}},
                                                                 .asksToReplace = false});
    if (!path) return sys::showMessage(ended);
    try {
        const AccountingBatch made = accountingBatch(station, batch, period);
        files::replace(*path, made.bytes);
        if (!made.leftOut.isEmpty())
            sys::showMessage("Tyto faktury nemají v číselníku odběratele nebo pobočku, a proto nejsou v dávce: " +
                             made.leftOut.join(", "));
    } catch (const Error& error) {
        return sys::showMessage(messageOf(error));
    }
    sys::showMessage(ended);
}

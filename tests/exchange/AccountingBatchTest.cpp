/*
 * Checks the fixed-width file that hands a period's invoices to accounting, column by column, and
 * the export that saves it. The fixture stores one customer with one branch and invoices of five
 * tables; accountingBatch turns them into bytes and a list of the numbers left out, and exportucto
 * writes those bytes to the file chosen in a dialog. A batch is built whole before the file is
 * touched, so an error in it leaves the earlier file in place.
 */
#include "exchange/AccountingBatch.h"

#include "core/tables/Invoices.h"
#include "core/tables/Shop.h"
#include "platform/files/Files.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

#include <QFile>

namespace {

using testing::ElementsAre;

// Matches a message that contains the part, for messages whose full wording does not matter to the
// test.
auto naming(const QString& part) {
    return testing::Truly([part](const QString& message) { return message.contains(part); });
}

// Both end days belong to the period: the samples of 1 and 31 March are exported, those of 29
// February and 1 April are not.
const Period march{{2024, 3, 1}, {2024, 3, 31}};
// The month comes from the period, and the text is padded with blanks to its column of 30
// characters.
const QString month = "Brelinda bedneni za 03.2024   ";

// The values of one invoice. An invalid due date leaves the field of the invoice unset, and the
// branch defaults to the one that the fixture creates.
struct Sample {
    QString number;
    QDate issued;
    QString branch = "001";
    QDate due;
    double total = 0;
    double base22 = 0;
    double tax22 = 0;
};

struct Expected {
    // Counted from 0, unlike the columns.
    int line;
    int first; ///< columns counted from 1
    // The last column still belongs to the text, so 24 to 29 is six characters.
    int last;
    QString text;
};

struct Accounting : FirmOnBothEngines {
    Accounting() {
        addCustomer(database);
        Odberatele customer(database);
        customer.findForUpdate(customer.KOD, QString("0000002"));
        customer.EXT_ICO = "12345678";
        customer.post();
        OdbPob branch(database);
        branch.findForUpdate(branch.KOD, QString("0000002"), QString("001"));
        branch.POS_ZAK = " ZAK-1234567890"; // fifteen characters, the first of them a blank
        branch.POS_PO1 = "PO1";
        branch.post();
    }

    // Fills a new row without posting it, so that a caller can set further fields first, as
    // general() does with the type. The returned reference is to the caller's own object and must
    // not outlive it.
    template <class Header>
    Header& add(Header&& invoice, const Sample& sample) {
        invoice.append();
        invoice.HLA_DO1 = sample.number;
        invoice.HLA_ODB = "0000002";
        invoice.HLA_ODP = sample.branch;
        invoice.HLA_DAT = sample.issued;
        invoice.HLA_DVS = sample.issued;
        // An invoice left without a due date appears in the batch with 30.12.1899 in that column,
        // as N1 shows.
        if (sample.due.isValid()) invoice.HLA_DSP = sample.due;
        invoice.HLA_CUH = sample.total;
        invoice.HLA_Z22 = sample.base22;
        invoice.HLA_D22 = sample.tax22;
        return invoice;
    }

    template <class Header>
    void post(Header&& invoice, const Sample& sample) {
        add(invoice, sample).post();
    }

    void general(const QString& number, const QString& type, const QString& proforma = {}) {
        FakVolHla invoice(database);
        add(invoice, {.number = number, .issued = {2024, 3, 15}, .total = 500});
        invoice.HLA_TYP = type;
        invoice.HLA_DO5 = proforma;
        invoice.post();
    }

    /// Each kind, in an order that is not the batch's.
    void addEachKind() {
        // The four differ in type, and the type picks the account expected in columns 67 to 81:
        // 818101 for "1" and also for an empty type, 801101 for "2", 811101 for "3".
        general("G1", "1");
        general("G2", "2", " PF1");
        general("G3", "3");
        general("G4", "");
        post(FakZakazky(database),
             {.number = "M1", .issued = {2024, 3, 5}, .due = {2024, 3, 20}, .base22 = 100, .tax22 = 21});
        post(FakNajem(database), {.number = "N1", .issued = {2024, 3, 10}, .base22 = 1000, .tax22 = 210});
        // The customer has no branch 009, so this invoice is left out of the batch and its number
        // is reported instead.
        post(FakZakInt(database), {.number = "J1", .issued = {2024, 3, 2}, .branch = "009", .total = 10});
        // The numbers 99 and 100 fall on the last and the first day of the period; 101 and 98 lie
        // one day outside it.
        post(FakNajemInt(database), {.number = "99", .issued = march.to, .total = 99});
        post(FakNajemInt(database), {.number = "100", .issued = march.from, .total = 1234.5});
        post(FakNajemInt(database), {.number = "101", .issued = {2024, 4, 1}, .total = 1});
        post(FakNajemInt(database), {.number = "98", .issued = {2024, 2, 29}, .total = 1});
    }

    // The lines are joined by CR LF with none after the last, so the number of parts is the number
    // of lines.
    static QStringList linesOf(const QByteArray& bytes) { return QString::fromLatin1(bytes).split("\r\n"); }
};

TEST_P(Accounting, WritesEachKindInItsColumnsInTheOrderOfKindsAndNumbers) {
    addEachKind();
    const AccountingBatch batch = accountingBatch(station, 42, march);
    EXPECT_THAT(batch.leftOut, ElementsAre("J1"));
    const QStringList lines = linesOf(batch.bytes);
    // Two internal rent invoices give one line each, N1 and M1 two each because their tax has a
    // line of its own, and the four general ones one each: 2 + 2 + 2 + 4 = 10.
    ASSERT_EQ(lines.size(), 10);
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 458) << line.toStdString();
    EXPECT_FALSE(batch.bytes.endsWith("\n"));

    // The first eight characters of the order as stored, with its leading blank. The order's own
    // column drops that blank before cutting and so shows one character more of the number,
    // ZAK-1234.
    const QString stored = " ZAK-123";
    // Samples of the lines, in the order of the batch. For N1 the first line carries the total,
    // 1000 + 210 = 1210.00, against the base of 1000.00, and the second carries the tax of 210.00.
    const std::vector<Expected> expected{
        // the internal rent invoice "100", which as text comes before "99"
        {0, 1, 48, "01.03.2024  .  .    204     1  42            100"},
        {0, 49, 111, "          1234.50+818101         " + month},
        {0, 112, 183, "ZAK-1234" + QString(44, ' ') + "     PO1" + QString(8, ' ') + "   1"},
        {0, 184, 246, "          1234.50+902101         K tizi " + stored + " k.pol.PO1     "},
        {0, 247, 318, "060990  " + QString(44, ' ') + "2301    " + QString(8, ' ') + "   1"},
        {0, 319, 458, QString(82, ' ') + "BEDNENI_D6  " + QString(46, ' ')},
        {1, 1, 48, "31.03.2024  .  .    204     2  42             99"},
        // the external rent invoice, without a due date
        {2, 1, 48, "10.03.202430.12.1899501     3  42             N1"},
        {2, 49, 183,
         "          1210.00+311101         " + month + "060990  " + QString(10, ' ') + "3212345678" +
             QString(24 + 16, ' ') + "   1"},
        {2, 184, 318,
         "          1000.00+602101         " + month + "060990  " + QString(8, ' ') + "03" + QString(34, ' ') +
             "2302    " + QString(8, ' ') + "   1"},
        {2, 319, 458, QString(68, ' ') + "N1        " + QString(4, ' ') + "BEDNENI_D6  " + QString(46, ' ')},
        {3, 24, 29, "     4"},
        {3, 49, 65, "             0.00"},
        {3, 180, 200, "   2           210.00"},
        {3, 202, 216, "343102         "},
        {3, 263, 264, "53"},
        {3, 299, 318, QString(16, ' ') + "   2"},
        // the external job invoice
        {4, 1, 48, "05.03.202420.03.2024501     5  42             M1"},
        {5, 202, 216, "342102         "},
        // the general invoices by their types
        {6, 39, 81, "        G1" + QString(11, ' ') + "500.00+818101         "},
        {7, 67, 81, "801101         "},
        {7, 164, 171, "     PF1"},
        {7, 217, 246, "K tizi " + stored + " k.pol.PF1     "},
        {8, 67, 81, "811101         "},
        {9, 24, 29, "    10"},
        {9, 67, 81, "818101         "},
    };
    // Columns 24 to 29 become mid(23, 6).
    for (const Expected& cells : expected)
        EXPECT_EQ(lines[cells.line].mid(cells.first - 1, cells.last - cells.first + 1), cells.text)
            << "line " << cells.line << ", columns " << cells.first << " to " << cells.last;
}

TEST_P(Accounting, WritesNothingForAnEmptyRangeAndRefusesAnAccountCodeWiderThanItsColumn) {
    addEachKind();
    // A period whose end comes before its start is taken as empty, not as an error.
    EXPECT_TRUE(accountingBatch(station, 1, {march.to, march.from}).bytes.isEmpty());
    EXPECT_TRUE(accountingBatch(station, 1, {{2025, 1, 1}, {2025, 1, 31}}).bytes.isEmpty());
    // The batch number fills columns 30 to 33, aligned to the right.
    EXPECT_EQ(linesOf(accountingBatch(station, 0, march).bytes)[0].mid(29, 4), "   0");

    // Nine characters for a column of eight. Cutting the code would name another account, so the
    // whole batch is refused.
    station.configuration.externalRentAccount = "230212345";
    EXPECT_THROW(accountingBatch(station, 1, march), Error);
}

TEST_P(Accounting, ReplacesTheFileOnlyWithAWholeBatch) {
    addEachKind();
    AnsweredFileDialogs dialogs;
    const QString path = folder() + "/UNIX.DAV";
    files::replace(path, "earlier");
    dialogs.answer = path;

    // The batch fails on this account before anything is written, hence the old contents below.
    station.configuration.internalRentAccount = "230112345";
    exportucto(station, 7, march);
    EXPECT_THAT(messages.take(), ElementsAre(naming("230112345")));
    EXPECT_EQ(files::read(path), "earlier");

    station.configuration.internalRentAccount = "2301";
    exportucto(station, 7, march);
    // The dialog is told not to ask about replacing an existing file, and it offers the usual file
    // name.
    EXPECT_FALSE(dialogs.asked.asksToReplace);
    EXPECT_EQ(dialogs.asked.start, "UNIX.DAV");
    // The export completes in spite of the invoice left out, which is named before the closing
    // message.
    EXPECT_THAT(messages.take(), ElementsAre(naming("J1"), "Export dat ukončen."));
    EXPECT_EQ(files::read(path), accountingBatch(station, 7, march).bytes);

    dialogs.answer = folder() + "/UNIX.DAV/UNIX.DAV"; // below a file: no folder to write in
    exportucto(station, 7, march);
    EXPECT_THAT(messages.take(), ElementsAre(testing::Not("Export dat ukončen.")));
    // The failed write went to another path, so the batch saved before must still be there.
    EXPECT_EQ(files::read(path), accountingBatch(station, 7, march).bytes);

    // A dialog closed without a file writes nothing and does not name J1, yet the closing message
    // still comes.
    dialogs.answer.reset();
    exportucto(station, 7, march);
    EXPECT_THAT(messages.take(), ElementsAre("Export dat ukončen."));
}

ON_BOTH_ENGINES(Accounting);

// The sign takes one of the four characters, so -999 is the lowest number that fits, while -1000
// needs five.
TEST(BatchNumber, FitsFourCharacters) {
    for (const qint64 number : {0, 1, 9999, -999})
        EXPECT_TRUE(isBatchNumber(number)) << number;
    for (const qint64 number : {10000, -1000})
        EXPECT_FALSE(isBatchNumber(number)) << number;
}

} // namespace

#include "exchange/MasterData.h"

#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

QByteArray lines(const QStringList& lines) {
    return text::toWindows1250(lines.join("\r\n"));
}

void expectWellFormed(const QByteArray& bytes) {
    QXmlStreamReader reader(text::fromWindows1250(bytes));
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

struct MasterData : FirmTest {
    void editCard(const QString& card, const std::function<void(Sortiment&)>& change) {
        Sortiment item(database);
        ASSERT_TRUE(item.findForUpdate(item.KAV, card));
        change(item);
        item.post();
    }

    void rent(const QString& customer, const QString& branch, const QString& card, double pieces) {
        SkladPujc rented(database);
        rented.append();
        rented.SKL_EXT = customer;
        rented.SKL_POS = branch;
        rented.SKL_KAV = card;
        rented.SKL_IND = "01";
        rented.SKL_STA = pieces;
        rented.post();
    }
};

const QString card1 =
    R"(      <KARTA KAV="100001" NAC="Deska 2&amp;#x2E;5 &amp;#xE8;" PC1="1000" PC2="1000" PC3="2" PC4="2" )"
    R"(PC5="1000" PC6="2,5" PC7="2" DAN="21" SKL="Ano" OLD="Ne" SKU="000" VYR="000" MJE="ks" HMO="10" )"
    R"(BAL="4" DRU="000" PSK="000" EAN="" POZ="a&amp;#x26;b &quot;x&quot;" KOM="True" PLO="" )"
    R"(PPO="15.03.2024" MIN="" SLE="" KDO="" OTV="">)";

TEST_F(MasterData, WritesTheItemsWithTheDiscardedCardsThatStillHoldPieces) {
    addItem(database, {.card = "100001", .name = "Deska 2.5 č"});
    editCard("100001", [](Sortiment& item) {
        item.SOR_OLD = false;
        item.SOR_PC6 = 2.5;
        item.SOR_BAL = 4;
        item.SOR_POZ = "a&b \"x\"";
        item.SOR_KOM = true;
        item.SOR_PPO = QDate(2024, 3, 15);
    });
    addVariant(database, {.card = "100001", .variant = "A01", .stockPrice = 12.5});
    for (const char* card : {"100002", "100003", "100004", "100005"}) {
        addItem(database, {.card = card, .name = "Karta"});
        editCard(card, [](Sortiment& item) { item.SOR_OLD = true; });
    }
    addVariant(database, {.card = "100003", .variant = "02", .owned = 5});
    rent("0000002", "001", "100004", 3);
    {
        // A damage line holds no reservation, but a reservation line does.
        PujcBlokPol lines(database);
        for (const auto& [card, kind] : {std::pair{"100002", BookingLineKind::damage}, {"100005", 0}}) {
            lines.append();
            lines.BLO_DOK = "0000000007";
            lines.BLO_KAV = card;
            lines.BLO_KUS = 2;
            lines.BLO_TYP = kind;
            lines.post();
        }
    }
    addItem(database, {.card = "ZA0001", .name = "Za"});

    auto discarded = [](const QString& card) {
        return QStringList{
            "    <POLOZKA>",
            R"(      <KARTA KAV=")" + card +
                R"(" NAC="Karta" PC1="1000" PC2="1000" PC3="2" PC4="2" PC5="1000" PC6="2" PC7="2" DAN="21" )"
                R"(SKL="Ano" OLD="Ano" SKU="000" VYR="000" MJE="ks" HMO="10" BAL="" DRU="000" PSK="000" EAN="" )"
                R"(POZ="" KOM="False" PLO="" PPO="30.12.1899" MIN="" SLE="" KDO="" OTV="">)",
            "      </KARTA>",
            "      <VARIANTY>",
        };
    };
    auto variant = [](const QString& card, const QString& code, const QString& price) {
        return QStringList{R"(        <VARIANTA KAV=")" + card + R"(" IND=")" + code +
                               R"(" MEN="" KUR="" POZ="" SNC=")" + price + R"(">)",
                           "        </VARIANTA>"};
    };
    const QStringList closing{"      </VARIANTY>", "    </POLOZKA>"};

    QStringList expected{
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
        R"(<DOKLAD TYP="Sor"  VERZE="1.00" >)",
        R"(  <HLAVICKA DOKLAD="0000000000" POCET_POLOZEK="6">)",
        "  </HLAVICKA>",
        "  <POLOZKY>",
        "    <POLOZKA>",
        card1,
        "      </KARTA>",
        "      <VARIANTY>",
    };
    expected << variant("100001", "01", "600") << variant("100001", "A01", "12,5") << closing;
    expected << discarded("100003") << variant("100003", "01", "600") << variant("100003", "02", "600") << closing;
    expected << discarded("100004") << variant("100004", "01", "600") << closing;
    expected << discarded("100005") << variant("100005", "01", "600") << closing;
    QStringList last = discarded("ZA0001");
    last[1].replace(R"(NAC="Karta")", R"(NAC="Za")").replace(R"(OLD="Ano")", R"(OLD="")");
    expected << last << variant("ZA0001", "01", "600") << closing;
    expected << "  </POLOZKY>"
             << "</DOKLAD>";

    const QByteArray written = itemsDocument(station, " Export sortimentu při převodu roku");
    EXPECT_EQ(written, lines(expected));
    expectWellFormed(written);
}

TEST_F(MasterData, WritesTheCustomersWithTheHiddenOnesThatStillHoldPieces) {
    {
        db::Transaction transaction(database);
        Odberatele customers(database);
        OdbPob branches(database);
        customers.removeAll();
        branches.removeAll();
        transaction.commit();
    }
    addCustomer(database, {.code = "0000002", .name = "Stavby Nováková"});
    addBranch(database, {.customer = "0000002", .code = "A01", .name = "Praha 1"});
    addBranch(database, {.customer = "0000002", .code = "002", .name = "Skryta"});
    addCustomer(database, {.code = "0000003", .name = "Skryty"});
    addCustomer(database, {.code = "0000004", .name = "Pujcuje"});
    addCustomer(database, {.code = "0000005", .name = "Nula"});
    {
        db::Transaction transaction(database);
        Odberatele customer(database);
        OdbPob branch(database);
        for (const auto& [code, hidden, counter] :
             {std::tuple{"0000002", "N", 1}, {"0000003", "A", 1}, {"0000004", "A", 1}, {"0000005", "N", 0}}) {
            ASSERT_TRUE(customer.findForUpdate(customer.KOD, code));
            customer.EXT_OLD = hidden;
            customer.EXT_CIS = counter;
            customer.EXT_POR = QDate(2024, 1, 2);
            customer.EXT_POZ = "Poznámka.";
            customer.post();
        }
        for (bool more = branch.first(); more; more = branch.next()) {
            branch.edit();
            branch.POS_POC = QDate(2024, 1, 3);
            branch.POS_OLD = branch.POS_KOD == "002" ? "A" : "";
            branch.post();
        }
        ASSERT_TRUE(branch.findForUpdate(branch.KOD, "0000004", "001"));
        branch.POS_OLD = "A";
        branch.post();
        transaction.commit();
    }
    rent("0000004", "001", "100001", 3);

    auto customer = [](const QString& code, const QString& name, const QString& hidden, const QString& counter) {
        return R"(    <ODBERATEL KOD=")" + code + R"(" CIS=")" + counter + R"(" POB="" ICO="" ALI="" DIC="" NAC=")" +
               name +
               R"(" ULI="" MES="" PSC="" UCE="" BAN="" TEL="" FAX="" EML="" MOB="" WWW="" POR="02.01.2024" )"
               R"(AKT="30.12.1899" VLA="" POZ="Pozn&amp;#xE1;mka&amp;#x2E;" TYP="" SPL="14" CEN="A" TY1="001" )"
               R"(TY2="001" FUH="2" FDO="1" OLD=")" +
               hidden + R"(" KO1="" KO2="" UVM="" DLU="" SLE="0" KAL="A" STR="" CEP="C">)";
    };
    auto branch = [](const QString& customer, const QString& code, const QString& name, const QString& hidden) {
        return QStringList{R"(    <POBOCKA HLA=")" + customer + R"(" KOD=")" + code + R"(" FIR=")" + name +
                               R"(" ULI="" MES="" PSC="" KO1="" TE1="" FA1="" EM1="" REF="" POC="03.01.2024" )"
                               R"(ZME="30.12.1899" UVM="" SPL="" CEN="" TY1="" TY2="" FUH="" FDO="" OLD=")" +
                               hidden + R"(" POB="" DLU="" STR="" CEP="" ZAK="" PO1="" SML="" SLE="0">)",
                           "    </POBOCKA>"};
    };
    QStringList expected{
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
        R"(<DOKLAD TYP="Odb"  VERZE="1.00" >)",
        R"(  <HLAVICKA DOKLAD="0000000000" POCET_POLOZEK="4">)",
        "  </HLAVICKA>",
        "  <POLOZKY>",
        customer("0000002", "Stavby Nov&amp;#xE1;kov&amp;#xE1;", "N", "1"),
        "    </ODBERATEL>",
    };
    expected << branch("0000002", "001", "Stavby Nov&amp;#xE1;kov&amp;#xE1;", "")
             << branch("0000002", "A01", "Praha 1", "");
    expected << customer("0000004", "Pujcuje", "A", "1") << "    </ODBERATEL>"
             << branch("0000004", "001", "Pujcuje", "A");
    expected << "  </POLOZKY>"
             << "</DOKLAD>";

    const QByteArray written = customersDocument(station, " Export odběratelů při převodu roku");
    EXPECT_EQ(written, lines(expected));
    expectWellFormed(written);
}

struct TransferFile : MasterData {
    AnsweredFileDialogs fileDialogs;
    QTemporaryDir files;
    QString folder() const { return files.path(); }
};

TEST_F(TransferFile, OffersItsNameInTheImportFolderAndReplacesAFileWithoutAsking) {
    station.configuration.importFolder = folder();
    const QString path = QDir(folder()).filePath("Sortiment.XML");
    files::replace(path, "earlier");
    fileDialogs.answer = path;

    ExportSortimentu(station);

    EXPECT_EQ(fileDialogs.asked.start, QDir(folder()).filePath("ExportSortimentuPriPrevoduRoku"));
    ASSERT_EQ(fileDialogs.asked.types.size(), 1);
    EXPECT_EQ(fileDialogs.asked.types[0].name, "CRM Data exchange (*.xml)");
    EXPECT_EQ(fileDialogs.asked.types[0].extensions, QStringList{"XML"});
    EXPECT_FALSE(fileDialogs.asked.asksToReplace);
    EXPECT_EQ(files::read(path), itemsDocument(station, {}));
    EXPECT_THAT(messages.take(), testing::IsEmpty());
}

TEST_F(TransferFile, ShowsAFailureAndLeavesTheEarlierFileWhole) {
    const QString path = QDir(folder()).filePath("Odberatele.XML");
    files::replace(path, "earlier");
    fileDialogs.answer = path;
    database.setStatementHook([](const QString&) { throw Error("Databáze neodpovídá."); });
    ExportOdberatelu(station);
    database.setStatementHook({});
    EXPECT_EQ(files::read(path), "earlier");
    EXPECT_THAT(messages.take(), testing::ElementsAre("Databáze neodpovídá."));

    fileDialogs.answer = QDir(folder()).filePath("chybi/Odberatele.XML");
    ExportOdberatelu(station);
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_FALSE(QFile::exists(*fileDialogs.answer));
}

TEST_F(TransferFile, WritesNothingWhenCancelled) {
    station.configuration.importFolder = folder();
    ExportSortimentu(station);
    EXPECT_TRUE(QDir(folder()).isEmpty());
}

} // namespace

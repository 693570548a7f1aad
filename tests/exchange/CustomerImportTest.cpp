/*
 * Checks the import of customers and their branches from an XML exchange file. Files are built as
 * text, or written by the export, and passed to import(); the tests then compare its result, the
 * messages and the stored rows. An existing key keeps its row, a value that cannot be read falls
 * back to a default or stays empty, and a damaged file changes nothing at all.
 */
#include "ExchangeFiles.h"

#include "core/tables/Counters.h"
#include "core/tables/Partners.h"
#include "exchange/MasterData.h"
#include "platform/db/Walk.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"

#include <QRegularExpression>
#include <QStringEncoder>

namespace {

// The type "Odb" marks the document as one of customers. The version is a parameter so that a test
// can ask for one the import does not accept.
QByteArray customersFile(const QString& elements, const QString& version = "1.00") {
    return exchangeFile("Odb", elements, version);
}

struct CustomerImport : ImportTest {

    /// Every customer and branch, field by field.
    QStringList partners() {
        QStringList lines;
        Odberatele customer(database);
        OdbPob branch(database);
        for (db::Table* table : std::initializer_list<db::Table*>{&customer, &branch})
            for (const db::Table& row : db::each(*table)) {
                QString line;
                // ROWID is left out because a row imported again may get another one, and fields
                // that are not stored have no value of their own to compare.
                for (const db::Field* field : row.fields())
                    if (field->isStored() && field->name() != "ROWID")
                        line += field->name() + '=' + field->asText() + ' ';
                lines << line;
            }
        // Sorted, so that the order in which rows were inserted does not matter when two lists are
        // compared.
        lines.sort();
        return lines;
    }
};

TEST_P(CustomerImport, BringsBackWhatTheExportWroteAndRaisesTheCounterPastTheCodes) {
    addCustomer(database, {.code = "0000102", .name = "Stavby Novák, s.r.o. \"Žluťoučký\""});
    addBranch(database, {.customer = "0000102", .code = "002", .name = "Stavba Sever <&>"});
    addCustomer(database, {.code = "0000417", .name = "Kůň & syn"});
    {
        Odberatele customer(database);
        ASSERT_TRUE(customer.findForUpdate(customer.KOD, "0000417"));
        customer.EXT_VLA = "ŽA";
        customer.EXT_TY1 = "Ř.1";
        // The blanks at both ends are there to be lost: the expected text is changed to match
        // after the import.
        customer.EXT_POZ = "  s mezerami  ";
        customer.EXT_POR = QDate(2023, 1, 2);
        customer.EXT_UCE = "123/0800";
        customer.post();
    }
    // What comes back as the file's fallbacks: 0 for an empty guarded number, "N" for a branch never hidden.
    QStringList before = partners();
    // The pattern needs a blank right after the equals sign, so only empty values change:
    // "EXT_DLU= " becomes "EXT_DLU=0 ", while "EXT_DLU=14 " stays.
    before.replaceInStrings(QRegularExpression("((EXT|POS)_(UVM|DLU|SLE)|POS_SPL)= "), "\\1=0 ");
    before.replaceInStrings("POS_OLD= ", "POS_OLD=N ");
    // The export must run before the rows are deleted, and its bytes are then the sole source of
    // what the import restores.
    const QByteArray file = customersDocument(station, "Export");
    database.execute(db::Sql("DELETE FROM") << OdbPob(database));
    database.execute(db::Sql("DELETE FROM") << Odberatele(database));

    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList());
    // A note is free text, whose blanks at either end the file does not keep.
    before.replaceInStrings("EXT_POZ=  s mezerami  ", "EXT_POZ=s mezerami");
    EXPECT_EQ(partners(), before);
    // The highest imported code is 0000417. A counter left below 417 could hand out a code that is
    // already taken.
    EXPECT_GE(Ciselnik(database).CIS_ODB.value().toLongLong(), 417);

    // A second time, every key is there already, and nothing changes.
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(partners(), before);
}

TEST_P(CustomerImport, ReadsEachValueAsItsAttributeSaysAndLeavesOutAnElementThatCannotBeStored) {
    addCustomer(database, {.code = "0000009", .name = "Stávající"});
    // The elements cover the ways a value or a whole element can fail. 0000009 and the second
    // branch 001 have keys already present and are passed over silently. 0000011 has a CIS that
    // does not fit and the next customer has no code, so neither is stored and each gives a
    // message. The last branch belongs to a customer that does not exist and is stored all the
    // same.
    const QByteArray file = customersFile(
        R"(<ODBERATEL KOD="0000009" NAC="Nový název" />)"
        R"(<ODBERATEL KOD="0000010" CIS="x" NAC="  Jméno&#x2E;  " UVM="" DLU="a" SLE="2,5" SPL="" OLD="a" )"
        R"(POR="30.12.1899" AKT="1.2.2024" TYP="ABC" POB=" 01 " />)"
        R"(<ODBERATEL KOD="0000011" CIS="99999" />)"
        R"(<ODBERATEL NAC="Bez kódu" />)"
        R"(<POBOCKA HLA="0000010" KOD="001" FIR="Sklad" OLD="A" SPL="2,5" />)"
        R"(<POBOCKA HLA="0000010" KOD="002" />)"
        R"(<POBOCKA HLA="0000010" KOD="001" FIR="Podruhé" />)"
        R"(<POBOCKA HLA="9999999" KOD="003" />)");
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    // The unreadable CIS costs only that value: customer 0000010 is still stored, with CIS empty.
    EXPECT_EQ(messages.take(), QStringList({"Problem s dekodovanim Element=ODBERATEL Name=CIS Hodnota x",
                                            "Problem se zápisem ODBERATEL", "Problem se zápisem ODBERATEL"}));

    Odberatele customer(database);
    ASSERT_TRUE(customer.find(customer.KOD, "0000009"));
    // The import adds and does not update: the name "Nový název" from the file is ignored.
    EXPECT_EQ(customer.EXT_NAC.asText(), "Stávající");
    ASSERT_TRUE(customer.find(customer.KOD, "0000010"));
    EXPECT_TRUE(customer.EXT_CIS.isEmpty());
    // The character reference is decoded to a full stop and the blanks around the name are
    // dropped.
    EXPECT_EQ(customer.EXT_NAC.asText(), "Jméno.");
    // Both an empty and an unreadable number become 0 here, whereas the empty SPL of the same
    // element stays empty.
    EXPECT_EQ(customer.EXT_UVM.value().toDouble(), 0);
    EXPECT_EQ(customer.EXT_DLU.value().toDouble(), 0);
    // A decimal comma is accepted.
    EXPECT_EQ(customer.EXT_SLE.value().toDouble(), 2.5);
    EXPECT_TRUE(customer.EXT_SPL.isEmpty());
    // The flag is read with its case: "a" falls back to "N", while the branch below keeps its "A".
    EXPECT_EQ(customer.EXT_OLD.asText(), "N");
    // 30.12.1899 is the date written for an empty one, so it comes back as empty.
    EXPECT_TRUE(customer.EXT_POR.isEmpty());
    EXPECT_EQ(customer.EXT_AKT.value().toDate(), QDate(2024, 2, 1));
    EXPECT_EQ(customer.EXT_TYP.asText(), "ABC");
    // Unlike the name, this value keeps its blanks.
    EXPECT_EQ(customer.EXT_POB.asText(), " 01 ");
    EXPECT_FALSE(customer.find(customer.KOD, "0000011"));

    OdbPob branch(database);
    ASSERT_TRUE(branch.find(branch.KOD, "0000010", "001"));
    EXPECT_EQ(branch.POS_FIR.asText(), "Sklad");
    EXPECT_EQ(branch.POS_OLD.asText(), "A");
    // For this field "2,5" is not a readable number and gives the fallback 0, although the
    // customer's SLE takes the same text as 2.5.
    EXPECT_EQ(branch.POS_SPL.value().toDouble(), 0);
    ASSERT_TRUE(branch.find(branch.KOD, "0000010", "002"));
    EXPECT_EQ(branch.POS_OLD.asText(), "N");
    EXPECT_TRUE(branch.POS_FIR.isEmpty()) << "nothing passes from one element to the next";
    EXPECT_TRUE(branch.find(branch.KOD, "9999999", "003"));
}

TEST_P(CustomerImport, AWholeDocumentOrNothing) {
    // A branch stands between two customers, so an import stopped part way would leave rows of one
    // table or of both behind.
    const QByteArray file = customersFile(R"(<ODBERATEL KOD="0000010" NAC="První" />)"
                                          R"(<POBOCKA HLA="0000010" KOD="001" FIR="Sklad" />)"
                                          R"(<ODBERATEL KOD="0000011" NAC="Druhý" />)");
    expectAllOrNothing(database, [&] { return import(file) == ImportEnd::ReadToEnd; });
}

TEST_P(CustomerImport, AFileThatIsNotWholeChangesNothing) {
    const QString customer = R"(<ODBERATEL KOD="0000010" NAC="První" />)";
    const QByteArray whole = customersFile(customer);
    // The same document without an XML declaration and with a placeholder for its type, which the
    // cases below fill in or take out.
    const QByteArray typed =
        text::toWindows1250("<DOKLAD TYP=\"%1\" VERZE=\"1.00\"><POLOZKY>" + customer + "</POLOZKY></DOKLAD>");
    // The type must be exact: "odb" is refused where "Odb" is read. A complete document followed
    // by the start of a second one is refused as a whole, so its customer must not stay in the
    // database.
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"cut short", whole.left(whole.size() - 12)},
        {"a broken tag", QByteArray(whole).replace("</POLOZKY>", "</POLOZKY")},
        {"an unknown type", QByteArray(typed).replace("%1", "odb")},
        {"no type", QByteArray(typed).replace("TYP=\"%1\"", "")},
        {"no document", text::toWindows1250("<ODBERATEL KOD=\"0000010\" />")},
        {"a document in another",
         QByteArray(typed).replace("%1", "Odb").replace("<POLOZKY>", "<POLOZKY><DOKLAD TYP=\"Odb\" VERZE=\"1.00\"/>")},
        {"an attribute given twice", QByteArray(whole).replace("NAC=", "KOD=\"0000012\" NAC=")},
        {"entities of its own",
         "<?xml version=\"1.0\"?><!DOCTYPE DOKLAD [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>" +
             QByteArray(typed).replace("%1", "Odb").replace("První", "&b;")},
        {"an external entity", "<?xml version=\"1.0\"?><!DOCTYPE DOKLAD [<!ENTITY x SYSTEM \"/etc/passwd\">]>" +
                                   QByteArray(typed).replace("%1", "Odb").replace("První", "&x;")},
        {"an encoding that cannot be read", QByteArray(whole).replace("encoding=\"UTF-8\"", "encoding=\"x-neznámé\"")},
        {"a second document cut short", whole + "<DOKLAD TYP=\"Odb\">"},
    };
    // The full contents are compared after each case, not just the customers, so that a changed
    // counter would show too.
    const QStringList before = contentsOf(database);
    for (const auto& [what, bytes] : cases) {
        EXPECT_EQ(import(bytes), ImportEnd::Damaged) << what;
        EXPECT_EQ(messages.take(), QStringList("Soubor poškozen, nebo špatný formát.")) << what;
        EXPECT_EQ(contentsOf(database), before) << what;
    }
    // A file that does not exist gives the same result and message as a damaged one.
    EXPECT_EQ(importExchangeFile(station, folder.filePath("není.xml")), ImportEnd::Damaged);
    EXPECT_EQ(messages.take(), QStringList("Soubor poškozen, nebo špatný formát."));

    // A whole file of another version is not damaged: it is read to its end, but its customer is
    // skipped with a message.
    EXPECT_EQ(import(customersFile(customer, "2.00")), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList("Neplatný formát dat nebo jiná verze exportu ;"));
    EXPECT_EQ(contentsOf(database), before);
    EXPECT_THAT(audit(database), testing::IsEmpty());
}

TEST_P(CustomerImport, TakesTheEncodingThatTheFileHasAndCutsWhatIsTooLong) {
    const QString name = "Žluťoučký kůň";
    const QString customer = "<ODBERATEL KOD=\"%1\" NAC=\"" + name + "\" ULI=\"%2\" />";
    // Without a declaration of its own, so that each case can put a true one, a false one or none
    // in front.
    const auto file = [&](const QString& code, const QString& street = {}) {
        return "<DOKLAD TYP=\"Odb\" VERZE=\"1.00\"><POLOZKY>" + customer.arg(code, street) + "</POLOZKY></DOKLAD>";
    };
    QStringEncoder toLatin2("ISO-8859-2");
    // The first file declares UTF-8 but holds Windows-1250 bytes, and its name must still come out
    // right. The third has no declaration, only a byte order mark, which is enough to keep the Ω
    // that Windows-1250 lacks. The last two carry streets of ten million characters and of two
    // million character references, both cut to the 40 that the column holds.
    const struct {
        const char* code;
        QByteArray bytes;
        QString street;
    } cases[] = {
        {"0000101", text::toWindows1250(R"(<?xml version="1.0" encoding="UTF-8"?>)" + file("0000101")), {}},
        {"0000102", (R"(<?xml version="1.0" encoding="UTF-8"?>)" + file("0000102")).toUtf8(), {}},
        {"0000103", "\xEF\xBB\xBF" + file("0000103", "Ωmega").toUtf8(), "Ωmega"},
        {"0000104", QByteArray(toLatin2(R"(<?xml version="1.0" encoding="ISO-8859-2"?>)" + file("0000104"))), {}},
        {"0000105", text::toWindows1250(file("0000105", QString(10'000'000, 'x'))), QString(40, 'x')},
        {"0000106", text::toWindows1250(file("0000106", QString(2'000'000, '.').replace(".", "&#x2E;"))),
         QString(40, '.')},
    };
    // Each case has its own code, since a repeated key would be passed over and leave the previous
    // row to be checked.
    for (const auto& [code, bytes, street] : cases) {
        EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd) << code;
        Odberatele row(database);
        ASSERT_TRUE(row.find(row.KOD, code)) << code;
        EXPECT_EQ(row.EXT_NAC.asText(), name) << code;
        EXPECT_EQ(row.EXT_ULI.asText(), street) << code;
    }
    // Valid UTF-8 with a character that Windows-1250 lacks is taken for Windows-1250 bytes.
    EXPECT_EQ(import(file("0000107", "Ωmega").toUtf8()), ImportEnd::ReadToEnd);
    Odberatele row(database);
    ASSERT_TRUE(row.find(row.KOD, "0000107"));
    // The two UTF-8 bytes of Ω are expected as two separate Windows-1250 characters.
    EXPECT_EQ(row.EXT_ULI.asText(), text::fromWindows1250(QByteArray("Ωmega")));
    EXPECT_EQ(messages.take(), QStringList());
}

ON_BOTH_ENGINES(CustomerImport);

} // namespace

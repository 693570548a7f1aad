/*
 * Checks how an import limits repeated failure boxes: a message is shown for its first twenty
 * occurrences, later ones are only counted, and one summary lists the counts. Each test builds XML
 * with many identical faults, imports it and compares the whole ordered list of messages, then
 * looks at the rows written. The XML comes in through an answered file dialog or as bytes handed
 * straight to the import.
 */
#include "ExchangeFiles.h"

#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"
#include "support/print/Printed.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString keptBack = "Tato hlášení se po 20 zobrazeních už neukazovala:";

struct RepeatedFailureBoxes : ImportTest {};

TEST_P(RepeatedFailureBoxes, AFileOfOneFailureShowsItTwentyTimesAndThenHowManyMoreCameAndStillImportsTheRest) {
    QString elements;
    // A card without KAV cannot be written, so this gives 1000 equal failures: 20 shown and 980
    // counted. The valid card after them proves that reading goes on past the limit.
    for (int card = 0; card < 1000; ++card)
        elements += R"(<KARTA NAC="Bez čísla" />)";
    elements += R"(<KARTA KAV="100001" NAC="Rám" />)";
    const QByteArray bytes = exchangeFile("Sor", elements);
    const QString path = folder.filePath("karty.xml");
    files::replace(path, bytes);
    AnsweredFileDialogs dialogs;
    dialogs.answer = path;

    runTransferImport(station);
    QStringList shown(20, "Problem se zápisem KARTA");
    shown << keptBack + "\n„Problem se zápisem KARTA“ ještě 980krát";
    // The summary comes before the closing box, which the direct import further down does not add.
    EXPECT_EQ(messages.take(), shown + QStringList("Import dokončen !"));
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_NAC"}), ElementsAre("100001|Rám"));

    // Each file counts afresh.
    EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), shown);
}

TEST_P(RepeatedFailureBoxes, EachDocumentStillEndsWithItsBoxWhileItsFailuresAreCountedInTheOrderShown) {
    // Thirty contracts of a customer that the database lacks, each lending a card that it lacks too.
    QString documents;
    for (int document = 0; document < 30; ++document)
        documents += R"(<DOKLAD TYP="Zap" VERZE="1.00"><HLAVICKA ODBERATEL="0000009" PROVOZOVNA="001" VYSTAVENO="x" />)"
                     R"(<POLOZKY><POLOZKA KARTA="999999" KUSY="1" /></POLOZKY></DOKLAD>)";
    EXPECT_EQ(
        import(text::toWindows1250("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ZAPUJCKY>" + documents + "</ZAPUJCKY>")),
        ImportEnd::ReadToEnd);

    const QString unreadable = "Problem s dekodovanim Element=HLAVICKA Name=VYSTAVENO Hodnota x";
    const QString noCustomer = "Odběratel 0000009001 nenalezen ";
    const QString noCard = "Karta 999999 není v sortimentu ";
    const QString end = "Konec dokladu 0000009/001";
    QStringList shown;
    for (int document = 0; document < 30; ++document) {
        // Counting goes by message text, so each of the three failures has its own twenty. The end
        // box is not a failure and appears all 30 times.
        if (document < 20) shown << unreadable << noCustomer << noCard;
        shown << end;
    }
    // The texts stand in the order they first appeared, each with 30 - 20 = 10 more, and lose
    // their trailing space inside the quotes.
    shown << keptBack + "\n„" + unreadable +
                 "“ ještě 10krát\n„Odběratel 0000009001 nenalezen“ ještě 10krát"
                 "\n„Karta 999999 není v sortimentu“ ještě 10krát";
    EXPECT_EQ(messages.take(), shown);
    EXPECT_EQ(Pujcky(database).count(), 30);
    EXPECT_THAT(audit(database), IsEmpty());
}

ON_BOTH_ENGINES(RepeatedFailureBoxes);

} // namespace

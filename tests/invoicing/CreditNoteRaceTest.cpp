// Two stations, each a process of its own, take back out of the shop the one piece that is left there, each by
// lowering a line of its own credit note, at the same moment.

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/NumberSeries.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "invoicing/CreditNoteLines.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"

#include <QFile>
#include <QThread>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

const QString card = "100001";

struct CreditNoteRace : testing::TestWithParam<db::Engine>, Installation {
    CreditNoteRace() : Installation(GetParam()) {}

    /// A credit note that took one piece back.
    QString creditNote(Station& station) const {
        Dobropisy header(station.database);
        header.append();
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        header.HLA_CEN = "A";
        numberDocument(header, &Ciselnik::CIS_DOB);
        DocumentLines line;
        CreditNoteLines lines(station, header);
        lines.start(line);
        line.DOK_KAV = card;
        line.DOK_IND = "01";
        line.DOK_KUS = 1;
        line.DOK_PC1 = 100;
        line.DOK_DAN = 21;
        EXPECT_TRUE(lines.add(line));
        header.post();
        return header.HLA_DO1;
    }

    // Leaves an empty file as a sign of arrival, then polls until both files exist; files serve
    // because separate processes share no variables. One station has to pass "A" and the other
    // "B", or neither gets past the loop.
    void meet(const QString& own) const {
        QFile(folder() + "/lowering" + own).open(QIODevice::WriteOnly);
        while (!QFile::exists(folder() + "/loweringA") || !QFile::exists(folder() + "/loweringB"))
            QThread::usleep(100);
    }
};
ON_BOTH_ENGINES(CreditNoteRace);

TEST_P(CreditNoteRace, OnlyOneTakesOutTheLastPieceAndTheOtherIsTold) {
    QStringList numbers;
    {
        // This connection ends with the block, before the two children open their own.
        const auto station = connect();
        addItem(station->database, {.card = card});
        addCustomer(station->database);
        // Each note brings one piece into the shop. After the sale below 1 is left, while the two
        // notes together could take out 2.
        numbers << creditNote(*station) << creditNote(*station);
        // One of the two pieces is sold again.
        ASSERT_TRUE(ZapisPohybuVar(*station, {card, "01", "0000000099", JournalOperation::sale, 100, 21, -1}));
    }
    const auto clerk = [&](const QString& name, const QString& number) {
        // The name and number are copied because the parameters are references, and the one to the
        // name ends before the child need be done with it.
        return [&, name, number](const Child::Report& report) {
            RecordedMessages messages;
            const auto station = connect();
            Dobropisy header(station->database);
            header.find(header.DO1, number);
            header.edit();
            DocumentLines line;
            // Loading and editing come before the meeting, so that only the two corrections
            // compete.
            GetDobropis(*station, line, number, PriceMode::WithoutVat, &header);
            line.first();
            line.edit();
            line.DOK_KUS = 0;
            CreditNoteLines lines(*station, header);
            meet(name);
            // Slow statements make the two transactions overlap.
            station->database.setStatementHook([](const QString&) { QThread::msleep(5); });
            // The 1 is the count creditNote stored; with 0 typed, the correction takes one piece
            // out of the shop.
            report(lines.correct(line, 1) ? "posted" : messages.take().join('|'));
        };
    };
    Child first(clerk("A", numbers[0])), second(clerk("B", numbers[1]));
    EXPECT_TRUE(first.finish() && second.finish());
    // Either station may win, so the order is left open. The loser is told of 0 pieces, which
    // means its check has to see the winner's posting and not the stock as it was at the meeting.
    EXPECT_THAT(first.lines() + second.lines(), UnorderedElementsAre("posted", "Na skladě je pouze 0 kusů !"));
    EXPECT_THAT(audit(connect()->database), IsEmpty());
}

} // namespace

// Two stations, each a process of its own, close the same stocktaking: the second while the first is still inside
// its transaction.

#include "catalogue/Stocktaking.h"
#include "core/NumberSeries.h"
#include "core/tables/Stocktaking.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

#include <QFile>
#include <QThread>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr auto frame = "100001";
constexpr auto bolt = "100002";

struct StocktakingRace : testing::TestWithParam<db::Engine>, Installation {
    StocktakingRace() : Installation(GetParam()) {}

    /// Frames short by 3 in two variants and one bolt too many.
    QString countedStocktaking() const {
        const auto station = connect();
        addItem(station->database, {.owned = 2});
        addVariant(station->database, {.variant = "02", .stockPrice = 500, .owned = 8});
        addItem(station->database, {.card = bolt, .name = "Šroub", .owned = 3, .salePrice = 10});
        InveHlavPujc header(station->database);
        header.append();
        numberDocument(header, &Ciselnik::CIS_ISP);
        StocktakingLines lines(*station, header);
        EXPECT_TRUE(lines.enter(frame) && lines.count(frame, 7, Counting::Adds));
        EXPECT_TRUE(lines.enter(bolt) && lines.count(bolt, 4, Counting::Adds));
        return header.HLA_DO1;
    }

    QString flag() const { return folder() + "/closing"; }
};
ON_BOTH_ENGINES(StocktakingRace);

TEST_P(StocktakingRace, TheSecondClosingWaitsForTheFirstAndPostsNothing) {
    const QString number = countedStocktaking();
    const auto clerk = [&](bool isFirst) {
        return [&, isFirst](const Child::Report& report) {
            RecordedMessages messages;
            const auto station = connect();
            // As a window holds it: read and in edit before the other station closes it.
            InveHlavPujc header(station->database);
            header.find(header.DO1, number);
            header.edit();
            StocktakingLines lines(*station, header);
            if (isFirst) {
                // The first holds its transaction open, all written, just before its COMMIT.
                station->database.setStatementHook([&](const QString& sql) {
                    if (sql != "COMMIT" || QFile::exists(flag())) return;
                    QFile(flag()).open(QIODevice::WriteOnly);
                    QThread::msleep(1000);
                });
            } else {
                while (!QFile::exists(flag()))
                    QThread::usleep(100);
            }
            report(lines.close(StocktakingClosing::Post) ? "closed" : messages.take().join('|'));
        };
    };
    Child first(clerk(true)), second(clerk(false));
    EXPECT_TRUE(first.finish() && second.finish());
    EXPECT_THAT(first.lines(), ElementsAre("closed"));
    EXPECT_THAT(second.lines(), ElementsAre("Inventura je již uzavřena."));

    const auto station = connect();
    EXPECT_THAT(rowsOf(DenikPujc(station->database), {"DEN_KAV", "DEN_IND", "DEN_OPE", "DEN_KUS"}),
                UnorderedElementsAre("100001|01|010|-2", "100001|02|010|-1", "100002|01|010|1"));
    EXPECT_THAT(rowsOf(InveHlavPujc(station->database), {"HLA_NCA", "HLA_EDT"}), ElementsAre("-1100|Ano"));
    EXPECT_THAT(audit(station->database), IsEmpty());
}

} // namespace

// Two stations, each a process of its own, confirm a line for the same single piece at the same moment.

#include "core/NumberSeries.h"
#include "rental/RentalLines.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"

#include <QFile>
#include <QThread>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Both stations and the firm's set-up use this one card. It is owned once, so a second confirmed
// line would exceed what exists.
const QString frame = "100001";

struct LastPiece : testing::TestWithParam<db::Engine>, Installation {
    LastPiece() : Installation(GetParam()) {}

    /// Neither station goes on before both have come here.
    void meet(Series series, const QString& own) const {
        // The flag names join the series and the station, as in "/lendingA". The test runs both
        // races in one folder, so with a shared name the files left by the first race would end
        // the second wait at once.
        const QString flag = folder() + (series == &Ciselnik::CIS_PUJ ? "/lending" : "/returning");
        QFile(flag + own).open(QIODevice::WriteOnly);
        while (!QFile::exists(flag + "A") || !QFile::exists(flag + "B"))
            QThread::usleep(100);
    }

    /// What became of the two lines.
    template <class Header, class Lines>
    QStringList race(Series series, auto... options) const {
        // The inner lambda copies the name because the parameter of the outer one is gone by the
        // time the child runs it. The series and the options outlive both children and are taken
        // by reference.
        const auto clerk = [&](const QString& name) {
            return [&, name](const Child::Report& report) {
                RecordedMessages messages;
                const auto station = connect();
                Header header(station->database);
                header.append();
                header.HLA_ODB = "0000002";
                header.HLA_ODP = "001";
                header.HLA_DVS = sys::today();
                numberDocument(header, series);

                Lines lines(*station, header, options...);
                DocumentLines line;
                line.append();
                line.DOK_KAV = frame;
                line.DOK_KUS = 1;
                // The stations meet only once their headers are numbered and their lines filled,
                // so that little but the posting itself is left to compete.
                meet(series, name);
                // Slow statements make the two transactions overlap.
                station->database.setStatementHook([](const QString&) { QThread::msleep(5); });
                report(lines.add(line) ? "posted" : messages.take().join('|'));
            };
        };
        // Both children exist before either is waited for. Finishing the first before creating the
        // second would leave it waiting in meet().
        Child first(clerk("A")), second(clerk("B"));
        EXPECT_TRUE(first.finish() && second.finish());
        EXPECT_THAT(audit(connect()->database), IsEmpty());
        return first.lines() + second.lines();
    }
};
ON_BOTH_ENGINES(LastPiece);

TEST_P(LastPiece, IsLentOnceAndReturnedOnceAndTheLoserIsTold) {
    addItem(connect()->database, {.card = frame, .owned = 1});
    addCustomer(connect()->database);

    EXPECT_THAT((race<Pujcky, ContractLines>(&Ciselnik::CIS_PUJ)),
                UnorderedElementsAre("posted", "Na skladě Brelinda je pouze volných0 kusů !"));
    // The second race needs the outcome of the first: exactly one piece is out, so only one of the
    // two returns can be accepted.
    EXPECT_THAT((race<ZapVratky, ReturnLines>(&Ciselnik::CIS_VRA, /*isNew=*/true)),
                UnorderedElementsAre("posted", "Vracíte více než bylo půjčeno"));
}

} // namespace

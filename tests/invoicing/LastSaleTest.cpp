// Two stations, each a process of its own, sell the same last pieces at the same moment.

#include "core/NumberSeries.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "invoicing/SaleLines.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"

#include <QFile>
#include <QThread>

using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

const QString frame = "100001";

struct LastSale : testing::TestWithParam<db::Engine>, Installation {
    LastSale() : Installation(GetParam()) {}

    /// Neither station goes on before both have come here.
    void meet(const QString& race, const QString& own) const {
        // The race's name is part of the flag because the files stay in the folder: under a shared
        // name the second race would find the flags of the first and not wait at all.
        const QString flag = folder() + '/' + race;
        QFile(flag + own).open(QIODevice::WriteOnly);
        while (!QFile::exists(flag + "A") || !QFile::exists(flag + "B"))
            QThread::usleep(100);
    }

    /// Each station sells one piece to its customer's first branch, at list price or from variant "02" by mark-up.
    QStringList race(const QString& name, const QString& customerA, const QString& customerB, const QString& variant) {
        const auto clerk = [&](const QString& own, const QString& customer) {
            // The station's name and customer are copied, as they arrive by reference to
            // temporaries; the rest outlives both children and can be captured by reference.
            return [&, own, customer](const Child::Report& report) {
                RecordedMessages messages;
                const auto station = connect();
                FakOdpro invoice(station->database);
                invoice.append();
                invoice.HLA_ODB = customer;
                invoice.HLA_ODP = "001";
                invoice.HLA_CEN = "E";
                invoice.HLA_DVS = sys::today();
                // Numbering is done before the meeting, so the stations do not queue for a number
                // during the race.
                numberDocument(invoice, &Ciselnik::CIS_FAO);

                SaleLines lines(*station, invoice);
                DocumentLines line;
                lines.start(line);
                line.DOK_KAV = frame;
                line.DOK_IND = variant;
                line.DOK_PC1 = 900;
                line.DOK_DAN = 21;
                line.DOK_KUS = 1;
                // The line is complete by now, and only its posting is left to compete.
                meet(name, own);
                // Slow statements make the two transactions overlap.
                station->database.setStatementHook([](const QString&) { QThread::msleep(5); });
                // The parent learns of a refusal only through this report, so the messages stand
                // in for the result.
                report(lines.add(line) ? "posted" : messages.take().join('|'));
            };
        };
        Child first(clerk("A", customerA)), second(clerk("B", customerB));
        EXPECT_TRUE(first.finish() && second.finish());
        // Checked after both have finished: stocks and journal must agree, whichever station won.
        EXPECT_THAT(audit(connect()->database), IsEmpty());
        return first.lines() + second.lines();
    }
};
ON_BOTH_ENGINES(LastSale);

TEST_P(LastSale, TheBranchsLastPieceAndTheVariantsLastPieceAreSoldOnce) {
    {
        const auto station = connect();
        addItem(station->database, {.card = frame, .owned = 3});
        addVariant(station->database, {.card = frame, .variant = "02", .owned = 1});
        addCustomer(station->database);
        addCustomer(station->database, {.code = "0000003", .name = "Lešení Král"});
        Odberatele customer(station->database);
        customer.find(customer.KOD, "0000003");
        customer.edit();
        // The mark "B" makes this customer buy by mark-up, so its sales draw on the variant;
        // customer 0000002 stays without it and buys at list price.
        customer.EXT_KAL = "B";
        customer.post();
        // One piece goes out on rent, and the first race is for that piece. The card owns 3, yet
        // the second sale must be refused.
        addRentalDocument(*station, {.lines = {{frame, 1}}});
    }
    EXPECT_THAT(race("rented", "0000002", "0000002", {}), UnorderedElementsAre("posted", "Nepotvrzen zápis do karty"));
    // Variant "02" owns a single piece, so the loser is told that 0 are left.
    EXPECT_THAT(race("variant", "0000003", "0000003", "02"),
                UnorderedElementsAre("posted", "Na skladě Brelinda je pouze 0 kusů !"));
}

} // namespace

/*
 * Lets separate processes post to one database at the same time, or be killed while posting, and
 * compares what they reported with what is stored. Office builds the firm and reads the postings
 * back. lend() and deliver() post one piece and return the very text under which postings() lists
 * it, so a report can be compared with the tables directly. A child reports a posting after the
 * posting call has returned or its transaction has been committed.
 */
#include "StockFirm.h"

#include "catalogue/Availability.h"
#include "catalogue/LinePosting.h"
#include "core/NumberSeries.h"
#include "core/tables/RentalHeaders.h"
#include "platform/db/Transaction.h"
#include "support/Child.h"

#include <csignal>
#include <list>

using testing::IsSupersetOf;
using testing::UnorderedElementsAreArray;

namespace {

const QStringList cards{"100001", "100002", "100003"};
constexpr int piecesOwned = 100;

/// A firm that no station is connected to between the steps of a test, so that the test may fork.
struct Office : Installation {
    // The station is a local, so its connection is gone when the constructor ends; a forked child
    // must not inherit an open one.
    explicit Office(db::Engine engine) : Installation(engine) {
        const auto station = connect();
        for (const QString& card : cards)
            addItem(station->database, {.card = card, .owned = piecesOwned});
    }

    /// "card document" of each rental movement and each row of the rental-store journal.
    QStringList postings() const {
        const auto station = connect();
        // Sits in the reader, so every test that looks at the postings checks the balance as well.
        EXPECT_BALANCED(station->database);
        return rowsOf(ZapujDen(station->database), {"ZAP_KAV", "ZAP_DOK"}) +
               rowsOf(DenikPujc(station->database), {"DEN_KAV", "DEN_DOK"});
    }
};

// Turns a refusal into an exception, so that lend() and deliver() cannot return a line for a piece
// that was not posted.
void require(bool posted) {
    if (!posted) throw Error(postingRefused);
}

// Each posts one piece and tells how Office::postings() lists it.

QString lend(Station& station, const QString& card, const QString& document) {
    RentalMovement movement = lending(1, card);
    movement.document = document;
    require(ZapisPohybuZap(station, movement));
    return card + '|' + document;
}

QString deliver(Station& station, const QString& card, const QString& document) {
    require(ZapisPohybuVarPuj(station, {card, "01", document, JournalOperation::delivery, 100, 21, 1}));
    return card + '|' + document;
}

struct Crash : testing::TestWithParam<db::Engine>, Office {
    Crash() : Office(GetParam()) {}
};
ON_BOTH_ENGINES(Crash);

TEST_P(Crash, AProcessKilledBeforeAnyStatementLeavesExactlyWhatItConfirmed) {
    QStringList confirmed;
    bool survived = false;
    // Child 1 dies before its first statement, child 2 before its second, and so on, until a child
    // needs fewer statements than `doomed` and lives to the end.
    for (int doomed = 1; !survived && doomed < 100; ++doomed) {
        Child child([&](const Child::Report& confirm) {
            const auto station = connect();
            station->database.setStatementHook([doomed, seen = 0](const QString&) mutable {
                if (++seen == doomed) std::raise(SIGKILL);
            });
            // The argument is evaluated first, so the line goes out after the posting has
            // returned. The number in "Z1" or "D1" tells which child left a row.
            confirm(lend(*station, frame, "Z" + QString::number(doomed)));
            confirm(deliver(*station, frame, "D" + QString::number(doomed)));
        });
        survived = child.finish();
        // The database is kept between rounds, so the expected list has to grow with it.
        confirmed += child.lines();
        ASSERT_THAT(postings(), UnorderedElementsAreArray(confirmed)) << "killed before statement " << doomed;
    }
    // Fails if the loop ran out at 99 with the last child still being killed, as then not every
    // statement was tried.
    EXPECT_TRUE(survived);
}

TEST_P(Crash, AProcessKilledAtFullSpeedLosesNothingItConfirmed) {
    constexpr int postingsBeforeTheKill = 40;
    Child child([&](const Child::Report& confirm) {
        const auto station = connect();
        // Has no end of its own; the kill stops it. Even numbers deliver and odd ones lend: 0
        // delivers the first card, 1 lends the second, 3 lends the first.
        for (int n = 0;; ++n)
            confirm((n % 2 ? lend : deliver)(*station, cards[n % cards.size()], QString::number(n)));
    });
    child.waitForLines(postingsBeforeTheKill);
    child.kill();
    child.finish();

    ASSERT_GE(child.lines().size(), postingsBeforeTheKill);
    // A superset, not equality: the kill may fall between a posting and its report, which leaves a
    // stored row nobody confirmed.
    EXPECT_THAT(postings(), IsSupersetOf(child.lines()));
}

struct EightStations : testing::Test, Office {
    EightStations() : Office(db::Engine::PostgreSQL) {}

    /// Runs `work` in eight processes at once and collects what they report.
    QStringList race(const std::function<void(Station&, int clerk, const Child::Report&)>& work) {
        // A list builds each child in place and does not move it when the next is added. The
        // children are all started before the first is waited for, otherwise they would run one
        // after another.
        std::list<Child> children;
        for (int clerk = 0; clerk < stations; ++clerk)
            children.emplace_back([&](const Child::Report& report) { work(*connect(), clerk, report); });
        QStringList lines;
        for (Child& child : children) {
            EXPECT_TRUE(child.finish());
            lines += child.lines();
        }
        return lines;
    }

    static constexpr int stations = 8;
    static constexpr int rounds = 20;
};

TEST_F(EightStations, LoseNoPostingAndRepeatNoNumber) {
    const QStringList confirmed = race([](Station& station, int clerk, const Child::Report& confirm) {
        for (int round = 0; round < rounds; ++round) {
            Pujcky contract(station.database);
            contract.append();
            numberDocument(contract, &Ciselnik::CIS_PUJ);
            // In round 0 clerk 0 names cards 2 and 1 to the lock below, clerk 1 names 3 and 2,
            // clerk 2 names 1 and 3. Locked in the order named, they could wait for one another in
            // a ring.
            const QString one = cards[(clerk + round) % cards.size()];
            const QString another = cards[(clerk + round + 1) % cards.size()];
            confirm(lend(station, one, contract.HLA_DO1));
            confirm(deliver(station, another, contract.HLA_DO1));

            // Two cards in one transaction, which the clerks name in different orders.
            db::Transaction transaction(station.database);
            LockedCards locked = lockItemCards(station.database, {another, one});
            const QStringList both{lend(station, another, contract.HLA_DO1), deliver(station, one, contract.HLA_DO1)};
            transaction.commit();
            // Reported after the commit, since until then both postings can still be lost. The
            // line break makes it two lines.
            confirm(both.join('\n'));
        }
    });

    QStringList stored = postings();
    stored.sort();
    QStringList expected = confirmed;
    expected.sort();
    // 8 clerks times 20 rounds times 4 postings is 640 rows, under 160 contract numbers.
    EXPECT_EQ(stored.size(), stations * rounds * 4);
    EXPECT_EQ(stored, expected);

    QStringList numbers = rowsOf(Pujcky(connect()->database), {"HLA_DO1"});
    EXPECT_EQ(numbers.size(), stations * rounds);
    EXPECT_EQ(numbers.removeDuplicates(), 0);
}

TEST_F(EightStations, CannotLendMoreThanIsFree) {
    const QStringList lent = race([](Station& station, int, const Child::Report& confirm) {
        for (int round = 0; round < rounds; ++round) {
            db::Transaction transaction(station.database);
            Sortiment item(station.database);
            // The card is read for update inside the transaction, so that no other clerk can take
            // the last free piece between the check and the posting.
            if (!item.findForUpdate(item.KAV, frame) || !checkFreePieces(item, 1)) return;
            const QString posting = lend(station, frame, firstNumber);
            transaction.commit();
            confirm(posting);
        }
    });

    // The 160 attempts exceed the 100 pieces. The lists need no sorting below, as each line has
    // the same card and document.
    EXPECT_EQ(lent.size(), piecesOwned);
    EXPECT_EQ(postings(), lent);
}

} // namespace

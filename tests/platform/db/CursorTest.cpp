/*
 * Puts the Parcels cursor through values, orders, ranges, edits and bulk inserts on SQLite, on
 * PostgreSQL and in memory, expecting the same behaviour of all three. Place owns the cursor
 * together with its database, if it has one, and the fixture hands a fresh one to each test. The
 * random run at the end drives three cursors with equal sequences of actions and compares them
 * after every step, which also covers combinations that the named tests leave out.
 */
#include "Parcels.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"

#include <random>

namespace {

/// A cursor on one of the engines, or in memory.
struct Place {
    explicit Place(std::optional<db::Engine> engine) {
        if (engine) depot.emplace(*engine);
        parcels = depot ? std::make_unique<Parcels>(depot->database) : std::make_unique<Parcels>(db::InMemory);
    }

    // Declared before the cursor, so the database is destroyed after the cursor that works on it.
    std::optional<Depot> depot;
    std::unique_ptr<Parcels> parcels;
};

struct CursorTest : testing::TestWithParam<std::optional<db::Engine>> {
    Place place{GetParam()};
    Parcels& parcels = *place.parcels;

    // Gives the codes in no order and mixed case, with two pairs of equal sites. By character,
    // site "01" sorts after "003". The cursor ends on the last row added, "C".
    void addSix() {
        for (const auto& [code, site] :
             {std::pair{"d", "002"}, {"B", "001"}, {"f", "01"}, {"A", "002"}, {"e", "001"}, {"C", "003"}})
            parcels.add(code, site);
    }
};

INSTANTIATE_TEST_SUITE_P(, CursorTest, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL, std::nullopt),
                         [](const auto& info) {
                             return QString("SQLite PostgreSQL Memory").split(" ")[info.index].toStdString();
                         });

TEST_P(CursorTest, KeepsValuesAsTheyWereGiven) {
    const QDateTime stamp(QDate(2024, 7, 1), QTime(23, 59, 58));
    parcels.append();
    // The code keeps 6 characters, so "x-cut" is dropped. The search at the end is cut the same
    // way and ignores case.
    parcels.code = " ž'\\?:x-cut";
    parcels.weight = -1234.56 * 1000.1;
    parcels.pieces = 2;
    parcels.paid = false;
    parcels.day = QDate(2024, 2, 29);
    parcels.time = stamp.time();
    parcels.stamp = stamp;
    parcels.post();
    parcels.add("empty");

    ASSERT_TRUE(parcels.first());
    EXPECT_EQ(parcels.code.get(), " ž'\\?:");
    // The load is not assigned above: it follows from weight and pieces, and uses the full weight,
    // not the two decimals displayed.
    EXPECT_EQ(parcels.load.get(), -1234.56 * 1000.1 * 2);
    EXPECT_EQ(parcels.weight.displayText(), "-1 234 683,46");
    EXPECT_EQ(parcels.paid.asText(), "Ne");
    EXPECT_EQ(parcels.day.asText(), "29.02.2024");
    EXPECT_EQ(parcels.time.get(), stamp.time());
    EXPECT_EQ(parcels.stamp.get(), stamp);

    ASSERT_TRUE(parcels.next());
    for (const db::Field* field : std::span(parcels.fields()).subspan(2, 8))
        EXPECT_EQ(field->displayText(), "") << field->name();
    EXPECT_EQ(parcels.weight.get(), 0);
    // Unset fields match a key of an empty string and zeros, although they display as nothing.
    EXPECT_TRUE(parcels.find(parcels.MAX, "", 0, 0));
    EXPECT_TRUE(parcels.find(parcels.KOD, " Ž'\\?:longer"));
}

TEST_P(CursorTest, RefusesWhatAFieldCannotHold) {
    EXPECT_THROW(parcels.code = "not in edit", Error);
    parcels.append();
    // One more than a signed 16-bit number can hold.
    EXPECT_THROW(parcels.pieces = 32768, Error);
    EXPECT_THROW(parcels.weight = std::numeric_limits<double>::infinity(), Error);
    EXPECT_THROW(parcels.weight.setText("1x"), Error);
    EXPECT_THROW(parcels.day.setText("30.2.2024"), Error);
    EXPECT_THROW(parcels.next(), Error) << "a move must neither store nor drop the row";
}

TEST_P(CursorTest, OrdersCodesByCharacterAndTiesByInsertion) {
    addSix();
    EXPECT_EQ(parcels.all(parcels.code), "d B f A e C");
    ASSERT_TRUE(parcels.open("do1"));
    EXPECT_EQ(parcels.all(parcels.code), "A B C d e f");
    parcels.use(parcels.POS);
    EXPECT_EQ(parcels.all(parcels.code), "B e d A C f");
    parcels.use(parcels.STA);
    // The exact reverse of the order above, ties included: "A" was added after "d" and now comes
    // first.
    EXPECT_EQ(parcels.all(parcels.code), "f C A d e B");
    EXPECT_FALSE(parcels.open("none"));
}

TEST_P(CursorTest, OrdersRowsFilledByTheFirstPartOfTheOrderRead) {
    struct Parcel {
        const char* code;
        const char* site;
        int day;
        double weight;
        int pieces;
    };
    // In order by site, and within a site in none of the orders read; the last two tie in both.
    for (const Parcel& parcel : {Parcel{"a1", "A", 3, 1, 2},
                                 {"a2", "A", 1, 3, 1},
                                 {"a3", "A", 2, 3, 0},
                                 {"b1", "B", 2, 2, 1},
                                 {"b2", "B", 1, 5, 1},
                                 {"c1", "C", 1, 0, 0},
                                 {"c2", "C", 1, 0, 0}}) {
        parcels.append();
        parcels.code = parcel.code;
        parcels.site = parcel.site;
        parcels.day = QDate(2024, 1, parcel.day);
        parcels.weight = parcel.weight;
        parcels.pieces = parcel.pieces;
        parcels.post();
    }
    parcels.use(parcels.POS);
    EXPECT_EQ(parcels.all(parcels.code), "a2 a3 a1 b2 b1 c1 c2");
    // Within a site the heavier parcel comes first, and equal weights go by fewer pieces: a3 and
    // a2 both weigh 3, with 0 and 1 pieces.
    parcels.use(parcels.MAX);
    EXPECT_EQ(parcels.all(parcels.code), "a3 a2 a1 b2 b1 c1 c2");
}

TEST_P(CursorTest, OrdersNamesByTheCzechAlphabet) {
    const QStringList names{"Cibule", "cukr",  "Čáp",      "Hrad", "chata", "Ivan",
                            "Novak",  "Novák", "Novakova", "Rys",  "Řez",   "Žula"};
    // Adding the names from last to first keeps insertion order from passing for the right one. In
    // Czech, "ch" follows "h" and "č" follows "c", while the accent of "Novák" just breaks the tie
    // with "Novak".
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        parcels.add(QString::number(name - names.rbegin()), "", *name);
    parcels.use(parcels.NAC);
    EXPECT_EQ(parcels.all(parcels.label), names.join(' '));
    parcels.findNearest(parcels.NAC, "ř");
    EXPECT_EQ(parcels.label.get(), "Řez");
}

TEST_P(CursorTest, RangesAndFiltersBindMovesAndSearches) {
    addSix();
    parcels.setRangeBetween(parcels.POS, {"002"}, {"999"});
    EXPECT_EQ(parcels.all(parcels.code), "d A C f");
    EXPECT_FALSE(parcels.find(parcels.POS, "001"));
    EXPECT_EQ(parcels.code.get(), "f") << "a failed search stays";

    parcels.setRange(parcels.POS, "001");
    EXPECT_EQ(parcels.count(), 2);
    EXPECT_TRUE(parcels.findNearest(parcels.POS, "002"));
    EXPECT_EQ(parcels.code.get(), "e") << "past the end is the last row";
    // Changing the order lifts the range but keeps the current row.
    parcels.use(parcels.KOD);
    EXPECT_EQ(parcels.code.get(), "e");
    EXPECT_EQ(parcels.count(), 6);

    parcels.setFilter([&] { return parcels.site == "002"; });
    EXPECT_EQ(parcels.all(parcels.code), "A d");
    EXPECT_FALSE(parcels.locate(parcels.code, "B"));
    // Unlike a search by key, locate() tells upper case from lower.
    EXPECT_FALSE(parcels.locate(parcels.code, "a"));
    EXPECT_TRUE(parcels.locate(parcels.code, "A"));
    // Removes just the rows that pass the filter, "A" and "d"; the others are still there once it
    // is cleared.
    parcels.removeAll();
    EXPECT_FALSE(parcels.hasRow());
    parcels.clearFilter();
    EXPECT_EQ(parcels.all(parcels.code), "B C e f");
}

TEST_P(CursorTest, EditsInABufferAndNeverReusesAnId) {
    EXPECT_THROW(parcels.edit(), db::RowMissing);
    addSix();
    const db::Bookmark newest = parcels.bookmark();
    parcels.edit();
    parcels.code = "a";
    // A second edit() keeps what was typed, so the post meets the existing "A" and fails. The
    // failure keeps the buffer too, until cancel() brings back "C".
    parcels.edit();
    EXPECT_THROW(parcels.post(), db::DuplicateKey);
    EXPECT_EQ(parcels.code.get(), "a");
    parcels.cancel();
    EXPECT_EQ(parcels.code.get(), "C");
    EXPECT_THROW(parcels.add("D"), db::DuplicateKey);
    parcels.cancel();

    parcels.remove();
    EXPECT_EQ(parcels.code.get(), "e");
    parcels.add("g");
    // The row with the highest id was just removed. Giving its id to "g" would make the old
    // bookmark lead to another parcel.
    EXPECT_GT(parcels.serial.get(), newest);
    EXPECT_FALSE(parcels.goTo(newest));
}

TEST_P(CursorTest, WalksLongRunsOfEqualKeysBothWays) {
    constexpr int rows = 1500;
    db::BulkInsert bulk(parcels);
    for (int row = 0; row < rows; ++row) {
        parcels.append();
        parcels.code = QString::number(row);
        // Makes runs of 500 and 1000 equal keys. Pieces rise in insertion order, so within a run
        // they must come out sorted.
        parcels.site = row % 3 ? "002" : "001";
        parcels.pieces = row;
        bulk.add();
    }
    bulk.finish();

    QList<qint64> forward, backward;
    for (auto& parcel : db::each(parcels, parcels.POS))
        forward << parcel.pieces;
    for (bool onRow = parcels.last(); onRow; onRow = parcels.prior())
        backward.prepend(parcels.pieces);
    ASSERT_EQ(forward.size(), rows);
    EXPECT_EQ(forward, backward);
    EXPECT_TRUE(std::is_sorted(forward.begin(), forward.begin() + rows / 3));
    EXPECT_TRUE(std::is_sorted(forward.begin() + rows / 3, forward.end()));
}

/// Does one random thing to a cursor and tells what came of it.
class Monkey {
public:
    explicit Monkey(Parcels& parcels) : parcels_(parcels) {}

    // A failure becomes part of the outcome, so refusals must agree between engines as well. The
    // code, label and weight of the current row are added to show where the cursor stands.
    QString act() {
        QString outcome;
        try {
            outcome = QString::number(perform());
        } catch (const db::Failure& failure) {
            // A failed post leaves the row in edit, which would make the moves of later steps
            // throw.
            parcels_.cancel();
            outcome = messageOf(failure);
        }
        return outcome + '|' + parcels_.code + '|' + parcels_.label + '|' + parcels_.weight.asText();
    }

private:
    int below(int limit) { return int(random_() % limit); }

    db::Value valueFor(const db::Field& field) {
        static const QStringList sites{"", "001", "01", "a", "A", "č"},
            labels{"ch", "c", "Čí", "čI", "h", "é", "E", ""};
        // With 300 possible codes some repeat, which brings duplicate keys into the run.
        if (&field == &parcels_.code) return QString::number(below(300), 16);
        if (&field == &parcels_.site) return sites[below(6)];
        if (&field == &parcels_.label) return labels[below(8)];
        // A quarter of the days and numbers are empty; the rest take one of three values, so ties
        // are common.
        if (below(4) == 0) return {};
        return &field == &parcels_.day ? db::Value(QDate(2024, 1, 1 + below(3))) : db::Value(below(3) - 1);
    }

    db::Values keyFor(const db::Index& index) {
        db::Values key;
        for (const db::KeyField& part : index.fields())
            if (part.field != &parcels_.serial) key << valueFor(*part.field);
        // Keeps the first few parts of the key, possibly none, since searches and ranges accept
        // partial keys.
        return key.first(below(int(key.size()) + 1));
    }

    void fillAndPost() {
        for (const char* name : {"PAR_KOD", "PAR_POS", "PAR_NAC", "PAR_HMO", "PAR_KUS", "PAR_DAT"})
            if (below(4)) parcels_.field(name)->setValue(valueFor(*parcels_.field(name)));
        parcels_.post();
    }

    /// The rows of a range are exactly those of the whole order that a bookmark reaches.
    void checkRange(const db::Index& index, const db::Values& from, const db::Values& to) {
        parcels_.setRange(index);
        // Reads at most 1000 rows; a longer table would leave its end out of the comparison.
        const db::Rows whole = parcels_.neighbours(nullptr, db::Direction::Forward, 1000);
        parcels_.setRangeBetween(index, from, to);
        QStringList reached;
        for (const db::Row& row : whole)
            if (parcels_.goTo(row.id)) reached << parcels_.code;
        EXPECT_EQ(parcels_.all(parcels_.code), reached.join(' '));
        EXPECT_EQ(parcels_.count(), reached.size());
    }

    qint64 perform() {
        const db::Index& other = *parcels_.index(QStringList{"KOD", "NAC", "POS", "MAX", "STA"}[below(5)]);
        // Stays with the current order two times out of three. The draw is skipped when there is
        // no current order, so cursors that differ in this also drift apart in later draws.
        const db::Index& index = parcels_.currentIndex() && below(3) ? *parcels_.currentIndex() : other;
        // Both keys are drawn even where the chosen action needs neither.
        const db::Values key = keyFor(index), otherKey = keyFor(index);
        // Appending takes three of the 20 numbers and removing one, so the table tends to grow.
        // Actions without a result of their own report the row count instead.
        switch (below(20)) {
        case 0: return parcels_.first();
        case 1: return parcels_.last();
        case 2:
        case 3: return parcels_.next();
        case 4:
        case 5: return parcels_.prior();
        case 6: return parcels_.findKey(index, key);
        case 7: return parcels_.findNearestKey(index, key);
        case 8: parcels_.use(other); break;
        case 9: parcels_.setRangeBetween(index, key, key); break;
        case 10: checkRange(index, key, otherKey); break;
        case 11: parcels_.clearRange(); break;
        case 12: parcels_.setFilter([this] { return parcels_.weight > 0; }); break;
        case 13: parcels_.clearFilter(); break;
        case 14: parcels_.remove(); break;
        case 15: parcels_.refresh(); break;
        case 16: parcels_.edit(), fillAndPost(); break;
        default: parcels_.append(), fillAndPost();
        }
        return parcels_.count();
    }

    Parcels& parcels_;
    // The same seed in every Monkey gives the same draws; the standard fixes the numbers of
    // mt19937, so a failing step can be repeated.
    std::mt19937 random_{20240315};
};

TEST(CursorRandomRun, GivesTheSameRowsEverywhere) {
    Place places[] = {Place(std::nullopt), Place(db::Engine::SQLite), Place(db::Engine::PostgreSQL)};
    // Keeps the whole SQLite run in one transaction. It is declared after the places, so it ends
    // before its database closes.
    const db::Transaction sparesTheDisk(places[1].depot->database);
    Monkey inMemory(*places[0].parcels), onSQLite(*places[1].parcels), onPostgreSQL(*places[2].parcels);
    for (int step = 0; step < 2500; ++step) {
        const QString expected = inMemory.act();
        // The cursor in memory acts first and sets the expected outcome. The run stops at the
        // first difference, because later steps would start from unlike states.
        ASSERT_EQ(onSQLite.act(), expected) << "step " << step;
        ASSERT_EQ(onPostgreSQL.act(), expected) << "step " << step;
    }
}

} // namespace

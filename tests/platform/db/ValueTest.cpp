/*
 * Checks the helpers beneath the fields and indexes: turning engine values into dates, lowering
 * and quoting names, comparing values and building index keys. Where it can, a test takes its
 * expected result from a slower, plainer way, such as QString::toLower or Value's own ==, and
 * demands that the helper agree.
 */
#include "platform/db/Value.h"
#include "platform/db/Table.h"
#include "platform/db/engine/Schema.h"
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

namespace {

TEST(Value, DatesAsTheEnginesGiveThemBecomeDatesAndNothingElseDoes) {
    // 2024-02-30 has the right shape but is no day, so it gives no date, while a time after a
    // valid date is simply dropped.
    const struct {
        db::Value given;
        QDate expected;
    } cases[] = {
        {QString("2024-12-31"), QDate(2024, 12, 31)},
        {QString("0001-01-01"), QDate(1, 1, 1)},
        {QString("2024-02-30"), QDate()},
        {QString("2024-1x-01"), QDate()},
        {QString("2024-12-31T10:00:00"), QDate(2024, 12, 31)},
        {QString(""), QDate()},
        {QDate(2020, 2, 29), QDate(2020, 2, 29)},
        {db::Value(), QDate()},
    };
    for (const auto& [given, expected] : cases) {
        const db::Value date = db::normalized(db::Type::Date, given);
        EXPECT_EQ(date.toDate(), expected) << given.toString().toStdString();
        // What is no date has to become null, not an invalid date that passes for a value.
        EXPECT_EQ(date.isNull(), !expected.isValid()) << given.toString().toStdString();
    }
}

TEST(Value, NamesAreLoweredAsUnicodeLowersThemAndQuotedWhole) {
    // The names include an empty one and letters beyond ASCII, where a shortcut for plain letters
    // would differ from Unicode's rules.
    for (const QString name : {"SOR_KOD", "odbpob_0001", "Mixed-Case_9", "", "ŽLUŤOUČKÝ_KŮŇ", "Aé"}) {
        EXPECT_EQ(db::lowered(name), name.toLower()) << name.toStdString();
        EXPECT_EQ(db::quoted(name), '"' + name.toLower() + '"') << name.toStdString();
    }
}

TEST(Value, ComparedInPlaceAsTheyCompareAsVariants) {
    // All 17 values are compared with each other, 289 pairs in both orders. Among them are NaN,
    // both zeros, null beside empty text, and equal numbers of different types.
    const std::vector<db::Value> values{db::Value(),
                                        QString(),
                                        QString(""),
                                        QString("ab"),
                                        QString("AB"),
                                        0.0,
                                        -0.0,
                                        2.5,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        qint64(0),
                                        qint64(2),
                                        false,
                                        true,
                                        QDate(2024, 12, 31),
                                        QDate(),
                                        QTime(10, 0),
                                        QDateTime(QDate(2024, 12, 31), QTime(10, 0))};
    for (const db::Value& a : values)
        for (const db::Value& b : values)
            EXPECT_EQ(db::isSameValue(a, b), a == b)
                << a.toString().toStdString() << " / " << b.toString().toStdString();
}

TEST(Value, KeysOfTextsAreInCapitalsAndFittedAsTheirColumnsAre) {
    struct Codes : db::Table {
        // In memory, so a schema can be had without any database.
        Codes() : Table(db::InMemory) {}
        db::Text code{this, "KOD", 4};
        db::Index KOD{this, "KOD", {code}};
        db::Index NAC{this, "NAC", {code}, db::CzechOrder};
    } codes;
    const db::Schema schema(codes);
    // Both keys take the first field and differ in the flag for Czech order.
    const db::Key plain{0, false}, czech{0, true};
    for (const QString& text : {QString("AB12"), QString("ab12"), QString("Ab"), QString("AZz"), QString("ČAS"),
                                QString("čas"), QString("ABCDEF"), QString(), QString("A") + QChar::Null + "b"}) {
        const QString fitted = db::fitted(db::Type::Text, 4, text).toString();
        // One cell serves both keys of a text, so the second call must overwrite all that the
        // first left there.
        db::KeyCell cell;
        schema.keyOf(plain, text, cell);
        EXPECT_EQ(cell.text, fitted.toUpper()) << text.toStdString();
        // The form that returns a value must give the same key as the one that fills a cell.
        EXPECT_EQ(schema.keyOf(plain, text).toString(), fitted.toUpper()) << text.toStdString();
        schema.keyOf(czech, text, cell);
        // The sort key comes from the text fitted to 4 places, not from the whole one. Otherwise a
        // long text would be sought under a key that its stored row does not have.
        EXPECT_EQ(cell.text, text::czechSortKey(fitted)) << text.toStdString();
    }
}

} // namespace

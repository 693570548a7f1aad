#include "platform/db/Value.h"
#include "platform/db/engine/Schema.h"

#include <gtest/gtest.h>

namespace {

TEST(Value, DatesAsTheEnginesGiveThemBecomeDatesAndNothingElseDoes) {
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
        EXPECT_EQ(date.isNull(), !expected.isValid()) << given.toString().toStdString();
    }
}

TEST(Value, NamesAreLoweredAsUnicodeLowersThemAndQuotedWhole) {
    for (const QString name : {"SOR_KOD", "odbpob_0001", "Mixed-Case_9", "", "ŽLUŤOUČKÝ_KŮŇ", "Aé"}) {
        EXPECT_EQ(db::lowered(name), name.toLower()) << name.toStdString();
        EXPECT_EQ(db::quoted(name), '"' + name.toLower() + '"') << name.toStdString();
    }
}

} // namespace

/*
 * Supplies the rental tests with a stocked firm and audits its books when the fixture is
 * destroyed. RentalTest uses the default engine, RentalOnBothEngines the one given as the test
 * parameter.
 */
#pragma once

#include "core/tables/Stock.h"
#include "support/firm/Audit.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"

inline const QString frame = "100001";
inline const QString plank = "100002";

/// A firm that owns 10 frames and 100 planks, and whose books must balance at the end of the test.
struct RentalFirm : Firm {
    explicit RentalFirm(db::Engine engine = db::Engine::SQLite) : Firm(engine) {
        addItem(database, {.card = frame, .name = "Rám", .owned = 10, .rentPrice = 2.5, .weight = 12.5});
        addItem(database, {.card = plank, .name = "Podlážka", .owned = 100});
    }

    ~RentalFirm() {
        if (booksBalance) {
            EXPECT_THAT(audit(database), testing::IsEmpty());
        }
    }

    // Each call moves the same record, so a reference kept from an earlier call then shows the
    // card asked for last.
    Sortiment& item(const QString& card) {
        EXPECT_TRUE(item_.find(item_.KAV, card));
        return item_;
    }

    // A test that sets stock by hand has to clear this, or the audit in the destructor would
    // report the difference.
    bool booksBalance = true;

private:
    Sortiment item_{database};
};

struct RentalTest : testing::Test, RentalFirm {};

struct RentalOnBothEngines : testing::TestWithParam<db::Engine>, RentalFirm {
    RentalOnBothEngines() : RentalFirm(GetParam()) {}
};

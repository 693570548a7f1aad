// Every other test relies on the audit to notice books that do not balance.

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Bookings.h"
#include "platform/db/Transaction.h"
#include "rental/RentalFirm.h"
#include "support/firm/Rows.h"

namespace {

struct Audit : RentalOnBothEngines {};
ON_BOTH_ENGINES(Audit);

TEST_P(Audit, NoticesEveryBalanceThatIsWrongAndEveryRowThatIsLost) {
    addItem(database, {.card = "SLUZBA", .isStockItem = false});
    // The frame goes through twice, so its journals hold more than one movement, and the service
    // adds a card that is no stock item.
    for (const QString& card : {frame, frame, QString("SLUZBA")}) {
        ASSERT_TRUE(ZapisPohybuVarPuj(station, {card, "01", "1", JournalOperation::delivery, 100, 21, 0.1}));
        ASSERT_TRUE(ZapisPohybuVar(station, {card, "01", "1", JournalOperation::creditNote, 100, 21, 2}));
    }
    addRentalDocument(station, {.lines = {{frame, 3}, {frame, 1}}});
    addReservation(database, {.lines = {{frame, 2}}});
    // The books must balance before anything is damaged, or the findings below would prove
    // nothing.
    ASSERT_THAT(audit(database), testing::IsEmpty());

    Sortiment item(database);
    Sklad variant(database);
    SkladPujc state(database);
    Denik shop(database);
    DenikPujc store(database);
    ZapujDen moves(database);
    PujcBlokPol lines(database);
    for (const db::Number* field :
         {&item.SOR_STA, &item.SOR_MAJ, &item.SOR_PUJ, &item.SOR_PBL, &variant.SKL_POC, &variant.SKL_STA,
          &variant.SKL_POP, &variant.SKL_STP, &state.SKL_STA, &shop.DEN_KUS, &shop.DEN_ZAS, &store.DEN_KUS,
          &store.DEN_ZAS, &moves.ZAP_KUS, &moves.ZAP_STA, &lines.BLO_KUS}) {
        // Nothing commits this transaction, so the damage ends with the loop body and each field
        // is wrong on its own.
        const db::Transaction neverCommitted(database);
        overwrite(*field, 77);
        // Some finding has to name the damaged card; a report that merely says something is wrong
        // does not pass.
        EXPECT_THAT(audit(database),
                    testing::Contains(testing::Truly([](const QString& finding) { return finding.contains(frame); })))
            << field->table().name() << '.' << field->name();
    }
    for (db::Table* table : std::initializer_list<db::Table*>{&variant, &state, &shop, &store, &moves, &lines}) {
        const db::Transaction neverCommitted(database);
        table->remove();
        // For a lost row any finding will do, whether or not it names the card.
        EXPECT_FALSE(audit(database).isEmpty()) << table->name();
    }
}

} // namespace

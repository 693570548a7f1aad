/*
 * Checks the document kinds against a newly made database: the rights they name must be defined
 * there and granted to the administrators, and the counters they name must hold a number.
 * everyDescription() calls the function of each kind and reduces its result to a Named, whatever
 * its type, and one test walks through that list. What a Named leaves empty is not checked.
 */
#include "core/setup/NewDatabase.h"
#include "core/tables/Users.h"
#include "core/users/Grants.h"
#include "support/firm/Firm.h"
#include "windows/invoicing/CreditNoteKind.h"
#include "windows/invoicing/GeneralInvoiceKind.h"
#include "windows/invoicing/RentInvoiceKind.h"
#include "windows/invoicing/SaleKind.h"
#include "windows/offers/Offers.h"
#include "windows/rental/BookingKind.h"
#include "windows/rental/RentalKind.h"
#include "windows/warehouse/StockDocumentKind.h"
#include "windows/warehouse/WarehouseKind.h"

#include <optional>

namespace {

/// What a description of a document kind asks of the database.
struct Named {
    QString kind;
    // Empty for a kind that is open to all or whose description is not asked for rights.
    std::optional<DocumentRights> rights;
    // A pointer to a member of Ciselnik, to be applied to its row.
    std::optional<Series> series;
};

/// Every description of every family. A new kind goes here too.
std::vector<Named> everyDescription() {
    std::vector<Named> named;
    // Only the first entry spells out std::pair: the type of the list is deduced from it, and the
    // other braces are converted to it.
    for (const auto& [name, make] : {std::pair{"contract", &contractKind},
                                     {"return", &returnKind},
                                     {"reservation", &reservationKind},
                                     {"damage protocol", &damageKind},
                                     {"sale invoice", &saleKind},
                                     {"credit note", &creditNoteKind},
                                     {"general invoice", &generalInvoiceKind}}) {
        const CustomerDocumentKind kind = make();
        named.push_back({name, kind.isOpenToAll ? std::nullopt : std::optional(kind.rights), kind.series});
    }
    for (const auto& [name, make] : {std::pair{"issue slip", &issueSlipKind},
                                     {"receipt", &receiptKind},
                                     {"delivery", &deliveryKind},
                                     {"return to a supplier", &supplierReturnKind}}) {
        const WarehouseKind kind = make();
        named.push_back({name, kind.rights, kind.rules.series});
    }
    for (const auto& [name, make] :
         {std::pair{"stocktaking", &stocktakingKind}, {"repricing", &repricingKind}, {"offer", &offerKind}})
        named.push_back({name, std::nullopt, make().series});
    for (const auto& [name, make] : {std::pair{"external rent invoice", &externalRentInvoiceKind},
                                     {"internal rent invoice", &internalRentInvoiceKind}})
        named.push_back({name, make().rights, std::nullopt});
    return named;
}

using DocumentKinds = FirmTest;

} // namespace

TEST_F(DocumentKinds, EveryRightAndSeriesThatADescriptionNamesIsInANewDatabase) {
    const auto isDefined = [this](Right right) {
        UziPopPrav definition(database);
        return definition.find(definition.KEY, codeOf(right));
    };
    const RightsOwner administrators = RightsOwner::ofGroup(administratorsGroup);
    Ciselnik counters(database);
    // Without the row of counters no series could be read, so the test stops here.
    ASSERT_TRUE(counters.first());

    for (const Named& named : everyDescription()) {
        SCOPED_TRACE(named.kind.toStdString());
        if (named.rights)
            for (const Right right : {named.rights->today, named.rights->older}) {
                EXPECT_TRUE(isDefined(right)) << "right " << codeOf(right).toStdString();
                EXPECT_TRUE(grantOf(database, administrators, codeOf(right)).isGranted)
                    << "right " << codeOf(right).toStdString();
            }
        // In `.**` the second star unpacks the optional and `.*` picks the counter. toLongLong
        // clears the flag for an empty text, so a counter left empty fails too.
        if (named.series) {
            bool isNumber = false;
            (counters.**named.series).get().toLongLong(&isNumber);
            EXPECT_TRUE(isNumber) << "series " << (counters.**named.series).name().toStdString();
        }
    }
}

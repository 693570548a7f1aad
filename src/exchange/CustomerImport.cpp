/*
 * Sorts the elements of a customer document into two collections of missing rows, ODBERATEL for
 * customers and POBOCKA for branches, and ignores other names. Both are completed in finish, which
 * then moves the customer number series past the highest code taken in.
 */
#include "exchange/CustomerImport.h"

#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "exchange/MasterData.h"
#include "platform/text/Numbers.h"

namespace {

class CustomerSteps : public DocumentSteps {
public:
    explicit CustomerSteps(db::Database& database) : database_(database), customer_(database), branch_(database) {}

    // An element writes nothing that it would have to take back: its row waits for the document's end.
    bool nestsElements() const override { return false; }

    void end(const Captured& element) override {
        if (element.name() == u"ODBERATEL") {
            QString code;
            if (customers_.append(element, [&] { code = customer_.EXT_KOD; })) keepAbove(code);
        } else if (element.name() == u"POBOCKA") {
            branches_.append(element);
        }
    }

    void finish() override {
        customers_.finish();
        branches_.finish();
        if (highestCode_ > 0) keepCustomerCodesAbove(database_, highestCode_);
    }

private:
    // Codes that are not whole numbers do not count: of "12", "A7" and "30", highestCode_ becomes
    // 30. It stays 0 when no numeric code came, and finish then leaves the series alone.
    void keepAbove(const QString& code) {
        if (const auto number = text::parseInteger(code)) highestCode_ = std::max(highestCode_, *number);
    }

    db::Database& database_;
    Odberatele customer_;
    OdbPob branch_;
    // Members are built in the order of declaration, so the tables must precede these rows, and
    // the rows the MissingRows made from them.
    const AttributeRow customerRow_{customer_, customerAttributes};
    const AttributeRow branchRow_{branch_, branchAttributes};
    MissingRows customers_{customerRow_, customer_.KOD};
    MissingRows branches_{branchRow_, branch_.KOD};
    qint64 highestCode_ = 0;
};

} // namespace

std::unique_ptr<DocumentSteps> customerSteps(Station& station, const ImportTarget&) {
    return std::make_unique<CustomerSteps>(station.database);
}

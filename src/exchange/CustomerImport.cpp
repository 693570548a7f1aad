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

    // Each element appends one row at most, and that last.
    bool nestsElements() const override { return false; }

    void end(const Captured& element) override {
        if (element.name() == u"ODBERATEL") {
            if (appendMissing(customerRow_, element, {"KOD"})) keepAbove(customer_.EXT_KOD);
        } else if (element.name() == u"POBOCKA") {
            appendMissing(branchRow_, element, {"HLA", "KOD"});
        }
    }

    void finish() override {
        if (highestCode_ > 0) keepCustomerCodesAbove(database_, highestCode_);
    }

private:
    void keepAbove(const db::Text& code) {
        if (const auto number = text::parseInteger(code.value().toString()))
            highestCode_ = std::max(highestCode_, *number);
    }

    db::Database& database_;
    Odberatele customer_;
    OdbPob branch_;
    const AttributeRow customerRow_{customer_, customerAttributes};
    const AttributeRow branchRow_{branch_, branchAttributes};
    qint64 highestCode_ = 0;
};

} // namespace

std::unique_ptr<DocumentSteps> customerSteps(Station& station) {
    return std::make_unique<CustomerSteps>(station.database);
}

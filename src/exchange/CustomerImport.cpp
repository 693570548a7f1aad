#include "exchange/CustomerImport.h"

#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "exchange/MasterData.h"
#include "platform/db/Errors.h"
#include "platform/text/Numbers.h"

namespace {

class CustomerSteps : public DocumentSteps {
public:
    explicit CustomerSteps(db::Database& database) : database_(database), customer_(database), branch_(database) {}

    void end(const Captured& element) override {
        if (element.name() == u"ODBERATEL") {
            if (add(customer_, customerAttributes, element, {"KOD"})) keepAbove(customer_.EXT_KOD);
        } else if (element.name() == u"POBOCKA") {
            add(branch_, branchAttributes, element, {"HLA", "KOD"});
        }
    }

    void finish() override {
        if (highestCode_ > 0) keepCustomerCodesAbove(database_, highestCode_);
    }

private:
    /// Appends the row unless its key is there already. False when it was.
    static bool add(db::Table& row, Attributes attributes, const Captured& element,
                    std::initializer_list<const char*> key) {
        for (const char* part : key)
            if (element.text(part).isEmpty()) throw ElementLeftOut();
        row.append();
        try {
            readAttributes(row, attributes, element);
            row.post();
            return true;
        } catch (const db::DuplicateKey&) {
            row.cancel();
            return false;
        } catch (...) {
            row.cancel();
            throw;
        }
    }

    void keepAbove(const db::Text& code) {
        if (const auto number = text::parseInteger(code.value().toString()))
            highestCode_ = std::max(highestCode_, *number);
    }

    db::Database& database_;
    Odberatele customer_;
    OdbPob branch_;
    qint64 highestCode_ = 0;
};

} // namespace

std::unique_ptr<DocumentSteps> customerSteps(Station& station) {
    return std::make_unique<CustomerSteps>(station.database);
}

#include "exchange/ItemImport.h"

#include "core/Station.h"
#include "core/tables/Stock.h"
#include "exchange/MasterData.h"

namespace {

/// Read where another program gives it; our own files carry no volume.
const Attribute volume[] = {{"OBJ", "SOR_OBJ", Form::Field}};

class ItemSteps : public DocumentSteps {
public:
    explicit ItemSteps(db::Database& database) : item_(database), variant_(database) {}

    // An element writes nothing that it would have to take back: its row waits for the document's end.
    bool nestsElements() const override { return false; }

    void end(const Captured& element) override {
        if (element.name() == u"KARTA") {
            cards_.append(element, [&] { volume_.read(element); });
        } else if (element.name() == u"VARIANTA") {
            // Quantities do not travel: the stock of the new year arrives by its own documents.
            variants_.append(element, [this] {
                variant_.SKL_POC = 0.0;
                variant_.SKL_STA = 0.0;
            });
        }
    }

    void finish() override {
        cards_.finish();
        variants_.finish();
    }

private:
    Sortiment item_;
    Sklad variant_;
    const AttributeRow card_{item_, cardAttributes};
    const AttributeRow volume_{item_, volume};
    const AttributeRow variantRow_{variant_, variantAttributes};
    MissingRows cards_{card_, item_.KAV};
    MissingRows variants_{variantRow_, variant_.KAV};
};

} // namespace

std::unique_ptr<DocumentSteps> itemSteps(Station& station, const ImportTarget&) {
    return std::make_unique<ItemSteps>(station.database);
}

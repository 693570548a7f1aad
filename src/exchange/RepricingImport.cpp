#include "exchange/RepricingImport.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Repricing.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "platform/db/Errors.h"
#include "platform/system/Messages.h"

namespace {

constexpr const char* prices[priceListCount] = {"PC1", "PC2", "PC3", "PC4", "PC5", "PC6", "PC7"};

/// The length without the blanks that pad it.
qsizetype significantLength(const QString& text) {
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return length;
}

/// Appends a new repricing and numbers it in its series; when no number can be taken, the repricing goes.
void startRepricing(PrecHlav& header) {
    header.append();
    try {
        numberDocument(header.PRH_DO1, header.PRH_DAT, &Ciselnik::CIS_PRC);
    } catch (...) {
        header.cancel();
        throw;
    }
}

class RepricingSteps : public DocumentSteps {
public:
    RepricingSteps(Station& station, PrecHlav* lent) : station_(station), lent_(lent) {}

    void begin(const ReadDocument&, LockedCards& cards) override {
        cards_ = &cards;
        if (lent_) return;
        startRepricing(own_.emplace(station_.database));
    }

    void end(const Captured& element) override {
        // What the repricing does not use is read all the same, so that a value that cannot be read is told.
        if (element.name() == u"HLAVICKA") {
            element.date("VYSTAVENO");
            header().PRH_DO2 = element.text("DOKLAD");
            header().post();
            header().edit();
        } else if (element.name() == u"POLOZKA") {
            reprice(element);
        } else if (element.name() == u"VARIANTA") {
            element.number("CNE");
            element.number("PO2");
        }
    }

private:
    PrecHlav& header() { return lent_ ? *lent_ : *own_; }

    void reprice(const Captured& element) {
        const QString card = element.text("KARTA");
        if (card.isEmpty()) throw ElementLeftOut();
        std::array<std::optional<double>, priceListCount> given;
        for (int list = 0; list < priceListCount; ++list)
            given[list] = element.number(prices[list]);
        for (const char* unused : {"DPH", "HMOTNOST", "OBJEM"})
            element.number(unused);
        element.whole("BALENI");

        // A number longer than a card's names none, though the lookup would cut it to another card's.
        if (significantLength(card) > cardWidth) return;
        const Sortiment* item = cards_->find(card);
        if (!item) return;
        // A price that the element lacks, or that cannot be read, stays as it is.
        Prices next = pricesOf(*item);
        for (int list = 0; list < priceListCount; ++list)
            next[list] = given[list].value_or(next[list]);
        // The writers answer a failure of the database with a no, which on a card that exists means nothing else:
        // the document cannot come whole.
        if (!PrecenKartu(station_, header(), *cards_, card, next))
            throw db::Failure("Karta " + card + " se nepřecenila.");
    }

    Station& station_;
    PrecHlav* lent_;
    std::optional<PrecHlav> own_;
    LockedCards* cards_ = nullptr; ///< those of the document's lines
};

} // namespace

std::unique_ptr<DocumentSteps> repricingSteps(Station& station, const ImportTarget& target) {
    return std::make_unique<RepricingSteps>(station, target.repricing);
}

void importRepricingFile(Station& station, PrecHlav& header) {
    if (const std::optional<QString> path = chooseImportFile(station)) {
        startRepricing(header);
        const ImportEnd end = importExchangeFile(station, *path, {.repricing = &header});
        // What a document that was rolled back had added to the header in memory goes with it.
        header.cancel();
        header.refresh();
        if (end != ImportEnd::ReadToEnd) return;
    }
    sys::showMessage("Import přecenění dokončen.");
}

#include "exchange/WarehouseImport.h"

#include "catalogue/LinePosting.h"
#include "catalogue/Postings.h"
#include "catalogue/Variants.h"
#include "catalogue/WarehouseLine.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "exchange/RepeatedFailures.h"
#include "platform/db/Errors.h"
#include "platform/system/Clock.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <limits>

namespace {

constexpr qsizetype variantWidth = 3;

/// What a line of the file asks for.
struct ImportedLine {
    QString card;
    QString variant;
    std::optional<double> count;
    bool isCountUnreadable = false; ///< the user has been told
    std::optional<double> stockPrice;
};

/// "00" or "000" asks for a new variant of the card.
bool asksForNewVariant(const QString& variant) {
    const QString index = text::trimmedOfControls(variant);
    return index == u"00" || index == u"000";
}

/// The card, and its variant where the line names one, as the messages name them.
QString cardOf(const ImportedLine& line) {
    return line.variant.isEmpty() ? line.card : line.card + "/" + line.variant;
}

/// The card's next variant, in crowns, priced as the line says and with no stock yet.
QString addVariant(db::Database& database, const Sortiment& item, std::optional<double> stockPrice) {
    Sklad variant(database);
    appendNextVariant(variant, item.SOR_KAV);
    if (stockPrice) variant.SKL_SNC = *stockPrice;
    variant.SKL_STA = 0;
    variant.SKL_POP = 0;
    variant.SKL_STP = 0;
    variant.post();
    return variant.SKL_IND;
}

/// The first supplier, in the order of company numbers, whose number begins with `prefix`, case and all. A blank
/// prefix names no supplier.
bool findSupplier(Dodavatele& supplier, const QString& prefix) {
    if (text::isBlank(prefix) || !supplier.findNearest(supplier.ICO, prefix)) return false;
    do {
        const QString number = supplier.DOD_ICO;
        if (number.startsWith(prefix)) return true;
        if (!number.startsWith(prefix, Qt::CaseInsensitive)) return false; // past the numbers that begin so
    } while (supplier.next());
    return false;
}

/// A receipt or a delivery: its header is numbered before the first line, and each line is posted as a typed one
/// would be, at the card's own price.
template <class Header>
class WarehouseSteps : public DocumentSteps {
public:
    /// `notMade` tells the user of a document that could not be numbered.
    WarehouseSteps(Station& station, const WarehouseRules& rules, bool carriesValues, const char* notMade)
        : header_(station.database), station_(station), rules_(rules), carriesValues_(carriesValues),
          notMade_(notMade) {}

    void begin(const ReadDocument& document, LockedCards& cards) override {
        cards_ = &cards;
        header_.append();
        takePartner(Captured(document.header));
        try {
            numberDocument(header_, rules_.series);
        } catch (const db::Failure&) {
            throw; // ends the file
        } catch (const std::exception& error) {
            throw Error(notMade_ + QString('\n') + messageOf(error));
        }
    }

    void end(const Captured& element) override {
        if (element.name() != u"POLOZKA") return;
        const ImportedLine line = read(element);
        const auto failed = [](const std::exception& error) {
            return ElementFailed(lineFailed + QString('\n') + messageOf(error));
        };
        try {
            post(line);
        } catch (const ElementLeftOut&) {
            throw;
        } catch (const db::DuplicateKey& error) {
            throw failed(error);
        } catch (const db::Failure&) {
            throw; // ends the file
        } catch (const std::exception& error) {
            throw failed(error);
        }
    }

    void finish() override { header_.cancel(); }

protected:
    /// Sets the header's partner and the fields that come with it; an Error when the file names none of ours.
    virtual void takePartner(const Captured& head) = 0;
    virtual QString missingItem(const ImportedLine& line) const = 0;

    db::Database& database() const { return station_.database; }

    Header header_;

private:
    ImportedLine read(const Captured& element) {
        const auto takes = [&](const char* attribute) { return !carriesValues_ || element.has(attribute); };
        line_.isCountUnreadable = false;
        if (takes("KARTA")) line_.card = element.text("KARTA").left(cardWidth);
        if (takes("VARIANTA")) line_.variant = element.text("VARIANTA").left(variantWidth);
        if (takes("KUSY")) {
            line_.count = element.number("KUSY");
            line_.isCountUnreadable = !line_.count && !element.text("KUSY").isEmpty();
        }
        if (takes("NC1")) line_.stockPrice = element.number("NC1");
        element.number("PC1"); // the card's price counts, but a value that cannot be read is still shown
        return line_;
    }

    void post(ImportedLine line) {
        if (line.isCountUnreadable) return;
        if (line.card.isEmpty() || !line.count) throw ElementLeftOut();
        const double count = text::roundHalfEven(*line.count);
        if (!(std::abs(count) <= std::numeric_limits<qint32>::max())) throw ElementLeftOut();

        const Sortiment* item = cards_->find(line.card);
        if (!item) {
            showFailure(missingItem(line));
            return;
        }
        if (asksForNewVariant(line.variant)) line.variant = addVariant(database(), *item, line.stockPrice);
        Sklad variant(database());
        if (!variant.find(variant.KAV, item->SOR_KAV.get(), line.variant)) {
            showFailure("Karta " + cardOf(line) + " není ve skladu ");
            return;
        }
        DocumentLines lines;
        lines.append();
        WarehouseLine posted(station_, rules_, header_, lines);
        posted.takeImported(*item, variant, qint64(count));
        // The card and its variant are there and locked, so a writer that still refuses has met a failure of the
        // database, which it does not pass on: the document goes back whole.
        if (!posted.post(*cards_)) throw db::Failure("Karta " + cardOf(line) + " se do skladu nezapsala.");
    }

    Station& station_;
    const WarehouseRules& rules_;
    const bool carriesValues_;
    const char* const notMade_;
    LockedCards* cards_ = nullptr; ///< those of the document's lines
    ImportedLine line_;
};

class ReceiptSteps : public WarehouseSteps<PrijemkyPujc> {
public:
    explicit ReceiptSteps(Station& station)
        : WarehouseSteps(station, receiptRules, false, "Problém s importem příjemky") {}

protected:
    void takePartner(const Captured& head) override {
        const QString source = head.text("STOCK_SOURCE");
        Prodejny unit(database());
        if (!unit.find(unit.KOD, source) || unit.ORG_KOD.get() != source)
            throw Error("Jednotka " + source + " není v přehledu vnitřních jednotek ");
        head.date("VYSTAVENO");
        header_.HLA_DVY = sys::today();
        header_.HLA_DO2 = head.text("DOKLAD");
        header_.HLA_ORG = source;
        header_.HLA_TYP = head.text("UCEL");
        header_.HLA_NAC = unit.ORG_NAC;
    }

    QString missingItem(const ImportedLine& line) const override {
        return "Karta " + line.card + " není v sortimentu ";
    }
};

class DeliverySteps : public WarehouseSteps<DodavkyPujc> {
public:
    explicit DeliverySteps(Station& station)
        : WarehouseSteps(station, deliveryRules, true, "Problém s importem dodávky") {}

protected:
    void takePartner(const Captured& head) override {
        const QString number = head.text("DODAVATEL");
        Dodavatele supplier(database());
        if (!findSupplier(supplier, number)) throw Error("IČO " + number + " nenalezeno ");
        head.date("VYSTAVENO");
        header_.HLA_DDO = sys::today();
        header_.HLA_DO2 = head.text("FAKTURA");
        header_.HLA_ODB = supplier.DOD_KOD;
        if (const auto total = head.number("FAKTCENA")) header_.HLA_FAC = *total;
        header_.HLA_NAC = supplier.DOD_FIR;
    }

    QString missingItem(const ImportedLine& line) const override {
        return "Karta " + line.card + "/" + line.variant + " není v sortimentu ";
    }
};

} // namespace

std::unique_ptr<DocumentSteps> receiptSteps(Station& station, const ImportTarget&) {
    return std::make_unique<ReceiptSteps>(station);
}

std::unique_ptr<DocumentSteps> deliverySteps(Station& station, const ImportTarget&) {
    return std::make_unique<DeliverySteps>(station);
}

#include "windows/rental/BookingLineEditors.h"

#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Memo.h"
#include "rental/RentalDocuments.h"
#include "windows/catalogue/items/ItemLookups.h"
#include "windows/rental/RepairShopField.h"

namespace {

constexpr int repairShopDigits = 6;
constexpr int descriptionColumns = 40;
constexpr int descriptionRows = 4;

} // namespace

TBloPolEdit::TBloPolEdit(QWidget* owner, const BookingHeader& reservation)
    : FreePiecesEditor(owner,
                       {.card = DataPujc->ffPujcBlokPol.BLO_KAV,
                        .name = DataPujc->ffPujcBlokPol.BLO_NAC,
                        .dayRent = DataPujc->ffPujcBlokPol.BLO_PC1,
                        .count = DataPujc->ffPujcBlokPol.BLO_KUS},
                       reservation.HLA_CEN) {
    countField("Počet blokovaných kusů");
}

/// A corrected line is shown as if its pieces were not reserved yet.
void TBloPolEdit::showFigures(const Sortiment& item) {
    owned_.setText(text::general(item.SOR_MAJ));
    lent_.setText(text::general(item.SOR_PUJ));
    free_.setText(text::general(item.SOR_VOL));
    reserved_.setText(text::general(item.SOR_PBL - previous()));
}

bool ReturnedPieces::load(const QString& returnNumber) {
    pieces_.clear();
    ZapVratky returns(Data->database);
    loaded_ = !returnNumber.isEmpty() && returns.find(returns.DO1, returnNumber);
    if (!loaded_) return false;
    DocumentLines lines;
    GetDokladZap(Data->database, lines, returnNumber, RentalDocument::Return, returns.HLA_CEN);
    for (bool more = lines.first(); more; more = lines.next())
        pieces_.emplace_back(lines.DOK_KAV.get(), lines.DOK_KUS.get());
    return true;
}

const double* ReturnedPieces::of(const QString& card) const {
    for (const auto& [returned, count] : pieces_)
        if (returned == card) return &count;
    return nullptr;
}

TVadyPolEdit::TVadyPolEdit(QWidget* owner, const PujcVadyHlav& protocol, const ReturnedPieces& returned)
    : RentalLineEditor(owner,
                       {.card = DataPujc->ffPujcBlokPol.BLO_KAV,
                        .name = DataPujc->ffPujcBlokPol.BLO_NAC,
                        .dayRent = DataPujc->ffPujcBlokPol.BLO_PC1,
                        .count = DataPujc->ffPujcBlokPol.BLO_KUS},
                       protocol.HLA_CEN),
      protocol_(protocol), returned_(returned), count_(countField("Počet blokovaných kusů")),
      repairShop_(repairShopField(form().edit("Způsob opravy", DataPujc->ffPujcBlokPol.BLO_OPR).limit(repairShopDigits),
                                  repairShopPickerOffset)),
      description_(*new ui::Memo(this, descriptionColumns, descriptionRows)) {
    PujcBlokPol& line = DataPujc->ffPujcBlokPol;
    form().add("Popis poškození", &description_);
    description_.setPlainText(line.BLO_POP);
    connect(&description_, &ui::Memo::textChanged, this, [this, &line] { line.BLO_POP = description_.toPlainText(); });
    cardField().check([this, &line](QString& text) {
        if (!SorValid(this, text)) return false;
        text = Data->ffSortiment.SOR_KAV;
        takeItem();
        return checkCard(text);
    });
    // The button takes the card at the price of list C; leaving the field then prices it by the header.
    cardField().onLookup([this, &line] {
        if (!SorValid(this, cardField().text())) return;
        const Sortiment& item = Data->ffSortiment;
        line.BLO_KAV = item.SOR_KAV;
        line.BLO_PC1 = item.SOR_PC3;
        line.BLO_NAC = item.SOR_NAC;
        cardField().set(item.SOR_KAV);
    });
    count_.checkAlways([this](const QString& typed) { return checkCount(typed); });
    tabOrder({&cardField(), &count_, &repairShop_, &description_});
}

bool TVadyPolEdit::hasReturn() const {
    return protocol_.HLA_DO2.get().trimmed() != ReturnedPieces::noReturn;
}

bool TVadyPolEdit::checkCard(const QString& card) const {
    if (!hasReturn()) {
        returnedFigure_.setText("?");
        return true;
    }
    if (!returned_.isLoaded()) {
        sys::showMessage("Není vyplněno číslo vratky v hlavičce ");
        return false;
    }
    const double* returned = returned_.of(card);
    if (!returned) {
        sys::showMessage("Karta " + card + " nebyla nalezena ve vratce " + protocol_.HLA_DO2.get());
        return false;
    }
    returnedFigure_.setText(text::general(*returned));
    return true;
}

double TVadyPolEdit::freePieces() const {
    return freeNow_;
}

bool TVadyPolEdit::checkCount(const QString& typed) {
    const auto count = text::parseNumber(typed);
    if (!count || *count < 0) return false;
    const QString card = DataPujc->ffPujcBlokPol.BLO_KAV;
    if (freePieces() - (*count - previous()) < 0) {
        sys::showMessage("Na skladě je volných pouze " + text::general(freePieces()) + " kusů");
        return false;
    }
    if (!hasReturn()) return true;
    if (!returned_.isLoaded()) {
        sys::showMessage("Není vyplněno číslo vratky v hlavičce ");
        return false;
    }
    const double* returned = returned_.of(card);
    if (!returned) {
        sys::showMessage("Karta " + card + " nebyla na vratce " + protocol_.HLA_DO2.get() + " nalezena ");
        return false;
    }
    if (*returned >= *count) return true;
    sys::showMessage("Počet kusů " + typed + " karty " + card + " je větší nez na vratce " + protocol_.HLA_DO2.get() +
                     " kde je " + text::general(*returned).trimmed());
    return false;
}

bool TVadyPolEdit::confirm() {
    const double count = DataPujc->ffPujcBlokPol.BLO_KUS;
    const QString card = DataPujc->ffPujcBlokPol.BLO_KAV;
    QString refusal;
    if (hasReturn()) {
        // The lines of the return are the window's to load; without them no card is known to have come back.
        const double* returned = returned_.isLoaded() ? returned_.of(card) : nullptr;
        if (!returned_.isLoaded())
            refusal = "Není vyplněno číslo vratky v hlavičce ";
        else if (!returned)
            refusal = "Karta " + card + " nebyla nalezena ve vratce " + protocol_.HLA_DO2.get();
        else if (count > *returned)
            refusal = "Na vratce je " + text::general(*returned) + " kusů";
    }
    if (refusal.isEmpty() && freePieces() - (count - previous()) < 0)
        refusal = "Na skladě je pouze " + text::general(freePieces()) + " kusů";
    if (refusal.isEmpty()) return true;
    sys::showMessage(refusal);
    focus(count_);
    return false;
}

double TVadyPolEdit::available(const Sortiment& item) const {
    return item.SOR_VOL;
}

void TVadyPolEdit::showFigures(const Sortiment& item) {
    freeNow_ = item.SOR_VOL;
    owned_.setText(text::general(item.SOR_MAJ));
    lent_.setText(text::general(item.SOR_PUJ));
    free_.setText(text::general(item.SOR_VOL));
    reserved_.setText(text::general(item.SOR_PBL - previous()));
    if (!isCorrection()) return;
    if (!hasReturn()) {
        returnedFigure_.setText("?");
    } else if (const double* returned = returned_.isLoaded() ? returned_.of(item.SOR_KAV) : nullptr) {
        returnedFigure_.setText(text::general(*returned));
    } else if (returned_.isLoaded()) {
        sys::showMessage("Karta " + item.SOR_KAV.get() + " nebyla nalezena ve vratce " + protocol_.HLA_DO2.get());
    }
}

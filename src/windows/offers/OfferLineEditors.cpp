/*
 * Runs one dialog for both kinds of offer line; the kind decides the captions, the price list
 * letter, the header discount and whether days are asked for. The card gives the list price, and
 * the two field checks then work against it: an entered discount rewrites the row's price, and an
 * entered price rewrites its discount. The list price must therefore be known before either check
 * runs, which `takeItem` sees to for a chosen card and the constructor for a correction.
 */
#include "windows/offers/OfferLineEditors.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "windows/catalogue/items/ItemLookups.h"

namespace {

constexpr int countCharacters = 6;
constexpr int figureCharacters = 12;

bool isRent(OfferLineKind kind) {
    return kind == OfferLineKind::Rent;
}

/// A blank text counts as 0.
double typedNumber(QString& typed) {
    // The caller's text itself becomes "0" here; text that is no number also counts as 0 but stays
    // as it was typed.
    if (typed.trimmed().isEmpty()) typed = "0";
    return text::parseNumber(typed).value_or(0);
}

} // namespace

// Members are initialised in the order of the header, so the card field is created first, then the
// display of the card's name, then the list price. The comma expression creates both displays and
// keeps only the second.
OfferLineEditor::OfferLineEditor(QWidget* owner, OfferLineKind kind, const NabHlav& offer, Line line)
    : Editor(owner, isRent(kind) ? "Položka nájem" : "Položka prodej"), kind_(kind), line_(line),
      letter_(isRent(kind) ? offer.NAH_CEN : offer.NAH_CEP),
      headerDiscount_(isRent(kind) ? offer.NAH_SLE : offer.NAH_SLP),
      card_(form().edit("Karta skladu", Data->ffNabPol.NAP_KAV)),
      listPriceLabel_(
          (form().display("", Data->ffNabPol.NAP_NAC),
           form().display(isRent(kind) ? "Cena pronájmu za den " : "Cena prodejní ceníková ", figureCharacters))) {
    placeAt(offset);
    NabPol& row = Data->ffNabPol;
    // `showItem` pairs these captions with its values by index, so the order and number here must
    // match the vector there.
    const QStringList figures =
        isRent(kind) ? QStringList{"Účetně na skladě", "Půjčeno", "Volně na skladě"} : QStringList{"Zásoba na skladě"};
    for (const QString& label : figures)
        figures_.push_back(&form().display(label, figureCharacters));

    itemField(card_, [this] { takeItem(Data->ffSortiment); });
    form()
        .edit(isRent(kind) ? "Sleva ceny pron. v %" : "Sleva  z ceny  v %", row.NAP_SLE)
        .check([this](QString& typed) { return checkDiscount(typed); });
    form().edit("Plocha v m2 za mj", row.NAP_PLO);
    form().edit("Fáze ( takt )", row.NAP_FAZ);
    ui::Edit* days = isRent(kind) ? &form().edit("Počet dní", row.NAP_DNI) : nullptr;
    form()
        .edit(isRent(kind) ? "Cena pron. za  den/mj." : "Prodejní cena za mj.", row.NAP_PC1)
        .check([this](QString& typed) { return checkPrice(typed); });
    ui::Edit& count =
        form().edit(isRent(kind) ? "Počet půjčených mj." : "Počet mj.", row.NAP_KUS).limit(countCharacters);

    // A correction does not go through `takeItem`: the card is locked and its list price worked
    // out again, while the price and discount stored in the row stay as they are.
    if (line == Line::Correction) {
        card_.setEnabled(false);
        showItem(Data->ffSortiment);
        listPrice_ = offerListPrice(Data->ffSortiment, letter_);
        listPriceLabel_.setText(text::general(listPrice_));
        focus(days ? *days : count);
    }
}

void OfferLineEditor::takeItem(const Sortiment& item) {
    NabPol& row = Data->ffNabPol;
    listPrice_ = takeOfferCard(row, item, letter_, headerDiscount_, line_);
    showItem(item);
    // A copy shows the price that it copied.
    listPriceLabel_.setText(text::general(line_ == Line::Copy ? double(row.NAP_PC1) : listPrice_));
}

void OfferLineEditor::showItem(const Sortiment& item) {
    const std::vector<double> values = isRent(kind_) ? std::vector<double>{item.SOR_MAJ, item.SOR_PUJ, item.SOR_VOL}
                                                     : std::vector<double>{item.SOR_STA};
    for (std::size_t index = 0; index < figures_.size(); ++index)
        figures_[index]->setText(text::general(values[index]));
}

bool OfferLineEditor::checkDiscount(QString& typed) {
    Data->ffNabPol.NAP_PC1 = offerPrice(listPrice_, typedNumber(typed));
    return true;
}

bool OfferLineEditor::checkPrice(QString& typed) {
    // When no discount can be worked out from the two prices, the row keeps the one it had.
    if (const auto discount = offerDiscount(listPrice_, typedNumber(typed))) Data->ffNabPol.NAP_SLE = *discount;
    return true;
}

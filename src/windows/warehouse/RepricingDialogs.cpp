/*
 * Lets the user reprice one card's price lists, or the stock price of one variant, under the
 * repricing header given by the caller. The lookup fields work on the shared cursors in Data, and
 * their handlers copy the name, stock and old prices from there into the displays. On confirmation
 * the typed prices are parsed first; a bad one keeps the dialog open, and only then is the
 * repricing routine called. The header is held by reference and must outlive the dialog.
 */
#include "windows/warehouse/RepricingDialogs.h"

#include "catalogue/Repricing.h"
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Edit.h"
#include "windows/catalogue/items/ItemLookups.h"

namespace {

constexpr int priceColumns = 12;

/// The price typed, or, after telling the user, none; an empty text is no price either.
std::optional<double> priceIn(const ui::Edit& field) {
    const std::optional<double> price = text::parseNumber(field.text().trimmed());
    if (!price) sys::showMessage(ui::badFormat);
    return price;
}

QString priceText(double price) {
    return text::fixed(price, 2);
}

} // namespace

TPolPrc::TPolPrc(QWidget* owner, PrecHlav& header)
    : Editor(owner, "Přecenění - prodej-nájem"), header_(header),
      card_(form().edit("Skladová karta zboží", ui::Kind::Text, Data->ffSortiment.SOR_KAV.size())),
      name_(form().display("Název", Data->ffSortiment.SOR_NAC.size())),
      owned_(form().display("Zásoba na skladě (majetek)", priceColumns).alignRight()) {
    placeAt(offset);
    const auto captions =
        priceCaptions(Data->database, {"Ceník A - prodej", "Ceník B - prodej", "Ceník C - nájem", "Ceník D - nájem",
                                       "Ceník E - odprodej", "Ceník F - nájem", "Ceník G - nájem"});
    // One index ties together the caption, the old price, the new price and the entry in Prices,
    // so the captions must stand in the order of that array.
    for (int list = 0; list < priceListCount; ++list) {
        oldPrices_[list] = &form().display(captions[list], priceColumns).alignRight();
        newPrices_[list] = &form().beside().edit({}, ui::Kind::Text).columns(priceColumns);
    }
    itemField(card_, [this] { takeCard(); });
}

// Reads the card from the shared cursor, so it relies on the lookup having placed it there. The
// new prices start as the old ones, and the user changes just those that differ.
void TPolPrc::takeCard() {
    const Sortiment& item = Data->ffSortiment;
    name_.setText(item.SOR_NAC);
    owned_.setText(text::general(item.SOR_MAJ));
    const Prices prices = pricesOf(item);
    for (int list = 0; list < priceListCount; ++list) {
        oldPrices_[list]->setText(priceText(prices[list]));
        newPrices_[list]->set(priceText(prices[list]));
    }
}

bool TPolPrc::confirm() {
    // The whole array is filled before anything is posted: if the third price is bad, the first
    // two have not been posted either, and the focus goes to the third.
    Prices prices{};
    for (int list = 0; list < priceListCount; ++list) {
        const std::optional<double> price = priceIn(*newPrices_[list]);
        if (!price) {
            focus(*newPrices_[list]);
            return false;
        }
        prices[list] = *price;
    }
    // An unknown card reprices nothing.
    (void)PrecenKartu(*Data, header_, card_.text().trimmed(), prices);
    return true;
}

TPolPrcNC::TPolPrcNC(QWidget* owner, PrecHlav& header)
    : Editor(owner, "Přecenění - skladová cena"), header_(header),
      card_(form().edit("Skladová karta zboží", ui::Kind::Text, Data->ffSortiment.SOR_KAV.size())),
      variant_(form().beside().edit({}, ui::Kind::Text, Data->ffSklad.SKL_IND.size())),
      name_(form().display("Název", Data->ffSortiment.SOR_NAC.size())),
      stock_(form().display("Zásoba na skladě (majetek)", priceColumns).alignRight()),
      oldPrice_(form().display("Skladová cena", priceColumns).alignRight()),
      newPrice_(form().beside().edit({}, ui::Kind::Text).columns(priceColumns)) {
    placeAt(offset);
    itemField(card_, [this] {
        name_.setText(Data->ffSortiment.SOR_NAC);
        stock_.setText(text::general(Data->ffSortiment.SOR_MAJ));
    });
    // Choosing a variant replaces the card's stock figure, shown by the handler above, with that
    // of the variant and shows its old price. The new price is not filled in, so confirm() refuses
    // until one is typed.
    variantField(variant_, card_, [this] {
        name_.setText(Data->ffSortiment.SOR_NAC);
        stock_.setText(text::general(Data->ffSklad.SKL_STP));
        oldPrice_.setText(priceText(Data->ffSklad.SKL_SNC));
    });
}

bool TPolPrcNC::confirm() {
    const std::optional<double> price = priceIn(newPrice_);
    if (!price) {
        focus(newPrice_);
        return false;
    }
    // An unknown card or variant reprices nothing.
    (void)PrecenKartuNC(*Data, header_, card_.text().trimmed(), variant_.text().trimmed(), *price);
    return true;
}

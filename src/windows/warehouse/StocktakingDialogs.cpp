/*
 * Holds the dialogs of a stocktaking. The line editor works in two steps: leaving the card field
 * finds or enters the line of that card and shows its figures, then confirming passes the count to
 * StocktakingLines. The dialogs for closing, import and printing turn the chosen option into an
 * enumeration value and return nothing when cancelled. The lists of types and variants show
 * cursors of the shared data module.
 */
#include "windows/warehouse/StocktakingDialogs.h"

#include "core/DataModules.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/ListCodes.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/catalogue/items/ItemLookups.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int figureColumns = 12;
constexpr int countDigits = 10;

} // namespace

TInvePolEdit::TInvePolEdit(QWidget* owner, StocktakingLines& lines) : TInvePolEdit(owner, lines, Counting::Adds) {}

TInvePolEdit::TInvePolEdit(QWidget* owner, StocktakingLines& lines, const InvePolPujc& line)
    : TInvePolEdit(owner, lines, Counting::Replaces) {
    // With the card set from the start, confirm() accepts the line without a call of takeCard(),
    // and locking the field keeps the two equal.
    card_ = line.IPO_KAV;
    cardField_.set(card_);
    cardField_.setEnabled(false);
    name_.setText(line.IPO_NAC.get());
    price_.setText(text::general(line.IPO_PC1));
    owned_.setText(text::general(line.IPO_STA));
    found_.setText(text::general(line.IPO_SKL));
    // The stock found so far is offered as the new count, since here the number typed replaces it.
    count_.set(text::general(line.IPO_SKL).trimmed());
    focus(count_);
}

// Members are initialised in the order of their declaration, and the controls join the form as
// they are created, so the header file decides their order in the form.
TInvePolEdit::TInvePolEdit(QWidget* owner, StocktakingLines& lines, Counting how)
    : Editor(owner, "Inventura položka"), lines_(lines), how_(how),
      cardField_(form().edit("Karta sortimentu", ui::Kind::Text, Data->ffSortiment.SOR_KAV.size())),
      name_(form().display({}, Data->ffSortiment.SOR_NAC.size()).plain()),
      price_(form().display("Prodejní cena ", figureColumns).alignRight()),
      owned_(form().display("Zásoba evidenční ", figureColumns).alignRight()),
      lent_(form().display("Nyní půjčeno", figureColumns).alignRight()),
      inStore_(form().display("Evidenčně na skladě", figureColumns).alignRight()),
      found_(form().display("Zásoba fyzická", figureColumns).alignRight()),
      count_(form()
                 .edit(how == Counting::Adds ? "Přidat kusů" : "Stav skladu", ui::Kind::Integer, countDigits)
                 .columns(figureColumns)) {
    placeAt(offset);
    itemField(cardField_, [this] { takeCard(); });
}

void TInvePolEdit::takeCard() {
    const QString card = Data->ffSortiment.SOR_KAV;
    // A card that already has a line is not entered again. When entering fails, card_ stays as it
    // was, and confirm() refuses the new card.
    if (!lines_.has(card) && !lines_.enter(card)) return;
    // A separate cursor, so that looking up the card does not move the one behind the grid.
    InvePolPujc line(Data->database);
    if (!line.find(line.KAV, Data->ffInveHlavPujc.HLA_DO1.get(), card)) return;
    card_ = card;
    show(line);
}

void TInvePolEdit::show(const InvePolPujc& line) {
    name_.setText(line.IPO_NAC.get());
    price_.setText(text::fixed(line.IPO_PC1, 2, 10));
    owned_.setText(text::general(line.IPO_STA));
    lent_.setText(text::general(line.IPO_PUJ));
    inStore_.setText(text::general(line.IPO_STE));
    found_.setText(text::general(line.IPO_SKL));
}

bool TInvePolEdit::confirm() {
    // Until a line stands for the card typed, a count would have nowhere to go.
    if (card_.isEmpty() || card_.compare(cardField_.text().trimmed(), Qt::CaseInsensitive) != 0) {
        // Also reached when another card was typed after one was taken; spaces around it and the
        // case of its letters make no difference.
        focus(cardField_);
        return false;
    }
    // A blank count is taken as 0, while text that is no integer sends the user back to the field:
    // "12" gives 12, "abc" is refused.
    const std::optional<qint64> pieces = text::isBlank(count_.text()) ? 0 : text::parseInteger(count_.text());
    if (!pieces) {
        focus(count_);
        return false;
    }
    if (lines_.count(card_, double(*pieces), how_)) return true;
    focus(count_);
    return false;
}

const db::Field& TInvePrehTypu::key() {
    return Data->ffInveTyp.INT_CIS;
}

TInvePrehTypu::TInvePrehTypu(QWidget* owner)
    : CodeList(owner, "Přehled typů inventury", {key(), ui::wide(Data->ffInveTyp.INT_NAC)}) {
    placeAt(offset);
}

TInveVyberUkon::TInveVyberUkon(QWidget* owner)
    : Editor(owner, "Ukončení inventury ", {.confirm = "Prověď", .cancelFirst = true}),
      modes_(form().options({"Inventuru zatím definitivně neuzavírat, pouze upravit stavy dle akt. stavu skladu.",
                             "Inventuru uzavřít, ale promítnout do stavů inventury aktuální stav skladu.",
                             "Inventuru uzavřít s původním výchozím stavem inventury. "})) {
    // Enter on an option leads to the cancelling button, not to the confirming one, so going ahead
    // takes one more deliberate step.
    for (int mode = 0; mode < 3; ++mode)
        onEnter(modes_.option(mode), [this] { focus(cancellingButton()); });
}

std::optional<StocktakingClosing> TInveVyberUkon::choose() {
    if (!run()) return std::nullopt;
    // Options count from 0 and the values cast to here from 1, so the first option gives
    // StocktakingClosing(1); the texts must keep the order of the enumeration.
    return StocktakingClosing(modes_.chosen() + 1);
}

TDokladInvePolSkl::TDokladInvePolSkl(QWidget* owner) : ListWindow(owner, "Varianty položky inventury") {
    placeAt(offset);
    InveSklPujc& snapshot = Data->ffInveSklPujc;
    columns({snapshot.IPS_KAV, snapshot.IPS_IND, snapshot.IPS_DO1, snapshot.IPS_SKL, snapshot.IPS_NC1, snapshot.IPS_EDT,
             snapshot.IPS_PRD});
    navigator();
}

TInveVyberImport::TInveVyberImport(QWidget* owner)
    : Editor(owner, "Výběr importu položek inventury", {.confirm = "Proveď", .cancelFirst = true}),
      choices_(form().options({"Do inventury importovat všechny položky skladu",
                               "Do inventury importovat všechny položky od výrobce ",
                               "Do inventury importovat všechny položky za druh sortimentu"})),
      producer_(form().editBeside(choices_, 1, "Výrobce")), kind_(form().editBeside(choices_, 2, "Druh sortimentu")) {
    constexpr ui::Offset producers{180, 80};
    constexpr ui::Offset kinds{180, 100};
    // Both codes start locked; Enter on the option beside one unlocks it and moves into it.
    producer_.codes(ui::codesIn<TPrehledVyrobci>(this, producers)).setEnabled(false);
    kind_.codes(ui::codesIn<TPrehledDruhSort>(this, kinds)).setEnabled(false);
    onEnter(choices_.option(0), [this] { focus(cancellingButton()); });
    const auto enableAndEnter = [this](ui::Edit& code) {
        code.setEnabled(true);
        focus(code);
    };
    onEnter(choices_.option(1), [this, enableAndEnter] { enableAndEnter(producer_); });
    onEnter(choices_.option(2), [this, enableAndEnter] { enableAndEnter(kind_); });
}

std::optional<TInveVyberImport::Choice> TInveVyberImport::choose() {
    if (!run()) return std::nullopt;
    // Only the code beside the chosen option is read, so one typed earlier for the other option
    // has no effect. The first option falls to the default and carries an empty code.
    switch (choices_.chosen()) {
    case 1: return Choice{StocktakingImport::OfProducer, producer_.text().trimmed()};
    case 2: return Choice{StocktakingImport::OfKind, kind_.text().trimmed()};
    default: return Choice{StocktakingImport::AllItems, {}};
    }
}

TInveVyberTisku::TInveVyberTisku(QWidget* owner, int copies)
    : PrintSelection(owner, "Výběr tisku inventury"),
      listings_(form().options(
          {"Výpis pouze rozdílových položek k dohledání", "Výpis všech položek, kde je rozdíl nebo nenulová zásoba ",
           "Kompletní výpis všech položek inventury", "Výpis všech položek, kde je rozdíl nebo nenulová zásoba v NC",
           "Kompletní výpis všech položek inventury v NC"})) {
    count("Počet kopií tisku inventury", copies);
    previewAndPrinter();
}

std::optional<TInveVyberTisku::Choice> TInveVyberTisku::chooseListing() {
    const std::optional<Chosen> chosen = choose();
    if (!chosen) return std::nullopt;
    // The texts must keep the order of StocktakingListing: the third option has index 2 and gives
    // StocktakingListing(3).
    return Choice{StocktakingListing(listings_.chosen() + 1), chosen->destination(0)};
}

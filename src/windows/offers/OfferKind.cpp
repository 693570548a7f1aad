/*
 * Describes rental offers for the shared document list and window: header fields, searches,
 * commands, lines and print. The functions reach the current offer and its lines through
 * `header()` and `lines()`, so all of them work on the same two shared tables and on the rows
 * where these stand. Rent and sale lines lie in one table, told apart by `NAP_PRD`, and take the
 * same path: a check whether the line is allowed, the editor, and then `OfferLines`, which records
 * the result. If the editor is cancelled, that last step is left out.
 */
#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "rental/Offers.h"
#include "reports/DataSestavy.h"
#include "reports/documents/Offer.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/core/PrintDialog.h"
#include "windows/offers/OfferLineEditors.h"
#include "windows/offers/OfferPhases.h"
#include "windows/offers/Offers.h"

using ui::wide;

namespace {

constexpr ui::Offset windowOffset{35, 35};
constexpr ui::Offset priceListPickerOffset{230, 145, ui::Anchor::LastList};

/// The range of an offer without a number, which no offer has.
const QString noOffer(10, ' ');

NabHlav& header() {
    return DataPujc->ffNabHlav;
}

NabPol& lines() {
    return Data->ffNabPol;
}

// The range ties the line table to one offer. With a blank number it is set to ten spaces, so the
// window of a new offer starts without lines instead of keeping those of the offer shown before.
void showLines(const QString& number) {
    lines().setRange(lines().DO1, text::isBlank(number) ? noOffer : number);
}

/// From its number on, the offer's rent is priced by one list and discount.
HeaderField::Editable rentTerms(OfferLineKind kind) {
    return kind == OfferLineKind::Rent ? HeaderField::Editable::WhileNew : HeaderField::Editable::Always;
}

HeaderField priceListField(const QString& label, db::Text& field, OfferLineKind kind) {
    const auto codes = [kind](QWidget* window) {
        // The picker is narrowed by use, rent or sale. Replacing `find` makes a typed code pass
        // the offer's own test, `isOfferPriceList`, for the same kind.
        ui::Codes codes = priceListCodes({.owner = window, .offset = priceListPickerOffset},
                                         kind == OfferLineKind::Rent ? PriceListUse::Rent : PriceListUse::Sale);
        codes.find = [kind](const QString& code) { return isOfferPriceList(Data->database, code, kind); };
        return codes;
    };
    return {.label = label, .field = field, .editable = rentTerms(kind), .codes = codes, .emptiedByCancel = true};
}

HeaderField discountField(const QString& label, db::Number& field, OfferLineKind kind) {
    const auto check = [](const QString& typed) {
        // An empty or blank entry reaches the check as no value, not as 0, so `isOfferDiscount`
        // can tell the two apart.
        return isOfferDiscount(typed.trimmed().isEmpty() ? std::nullopt : text::parseNumber(typed));
    };
    return {.label = label, .field = field, .editable = rentTerms(kind), .check = check};
}

// Rent and sale each have their own price list and discount. The kind passed to each field decides
// both which lists it accepts and whether it is locked once the offer has its number.
std::vector<HeaderColumn> headerFields(NabHlav& offer) {
    return {{.fields = {{.label = "Popis nabídky pro přehled", .field = offer.NAH_POP},
                        {.label = "Nabídka pro  (Jméno)", .field = offer.NAH_KDO}}},
            {.title = "Odběratel ",
             .fields = {{.label = "Název", .field = offer.NAH_AD1},
                        {.label = "Ulice", .field = offer.NAH_AD2},
                        {.label = "Město", .field = offer.NAH_AD3},
                        {.label = "PSČ", .field = offer.NAH_PSC},
                        {.label = "Vystaveno", .field = offer.NAH_DVS},
                        priceListField("Ceník pronájmu", offer.NAH_CEN, OfferLineKind::Rent),
                        discountField("Sleva v % ( pronájem ) ", offer.NAH_SLE, OfferLineKind::Rent),
                        priceListField("Ceník prodej", offer.NAH_CEP, OfferLineKind::Sale),
                        discountField("Sleva v % ( prodej )", offer.NAH_SLP, OfferLineKind::Sale),
                        {.label = "Platno do", .field = offer.NAH_DPL}}}};
}

/// "Položka nájem" for a rent line, "Položka prodej" for a sale line.
bool runLineEditor(QWidget* owner, OfferLineKind kind, OfferLineOrigin line) {
    // The two editors are separate classes over the same header; each is built for one line and
    // gone when `run` returns.
    if (kind == OfferLineKind::Rent) return TNabPolEdit(owner, header(), line).run();
    return TNabPolProdEdit(owner, header(), line).run();
}

/// F2, F3, and with Shift as copies: a line of the kind on the numbered offer, which a copy starts with what the
/// current line holds.
template <OfferLineKind kind, OfferLineOrigin origin>
void addLineOf(QWidget* window) {
    // The copy is taken first, while the table still stands on the line to be copied; `start` then
    // works on that same table.
    const std::optional<OfferLineCopy> copy =
        origin == OfferLineOrigin::Copy ? std::optional(copyOf(lines())) : std::nullopt;
    const OfferLines routine(Data->database, header());
    routine.start(lines(), kind, copy);
    // The line is added only when the editor was confirmed, with the kind under which it was
    // started.
    if (runLineEditor(window, kind, origin)) (void)routine.add(lines(), kind);
}

// A refused rent line, unlike a refused sale line, tells the user that the header is not filled
// in.
bool takesRentLine() {
    if (takesNewLine(header(), OfferLineKind::Rent)) return true;
    sys::showMessage("Není vyplněna hlavička dokladu !!!");
    return false;
}

/// A new sale line needs no sale price list, and is refused silently.
bool takesSaleLine() {
    return takesNewLine(header(), OfferLineKind::Sale);
}

/// Also that the line's card exists, on which the dialog then shows it.
bool takesLineCorrection() {
    NabPol& line = lines();
    // The card is looked up only if the correction is allowed at all. The search also moves
    // `ffSortiment`, so another search on that table before the dialog opens would leave it on a
    // different card.
    return takesCorrection(header(), line) && Data->ffSortiment.find(Data->ffSortiment.KAV, line.NAP_KAV.get());
}

/// The window has put the current line into edit.
void correctLine(QWidget* window) {
    NabPol& line = lines();
    // The kind comes from the stored line and not from the key pressed, because F4 serves both
    // kinds.
    const auto kind = line.NAP_PRD ? OfferLineKind::Sale : OfferLineKind::Rent;
    // Read before the editor runs, since the editor works on this same row. If a line goes from
    // 100 to 120, `correct` gets the 100 here and finds the 120 in the row.
    const double previousTotal = line.NAP_PCC;
    if (runLineEditor(window, kind, OfferLineOrigin::Correction))
        (void)OfferLines(Data->database, header()).correct(line, previousTotal);
}

void removeLine() {
    OfferLines(Data->database, header()).remove(lines());
    // Refreshed after the removal so that the window no longer shows the removed line.
    lines().refresh();
}

// The answer is false however the phases window was left. F7 is registered with `needsNumber`, as
// the phases are looked up by the offer's number.
bool showPhases(QWidget* window) {
    TPrehledFazi(window, header().NAH_DO1).run();
    return false;
}

bool printOffer(QWidget& owner) {
    // A cancelled selection gives false before any printout is built; true means that the offer
    // was sent to the chosen destination.
    const auto destination = TVyberTiskuDokladu(&owner).choose();
    if (!destination) return false;
    TDataSestavy(*Data).run(offerDocument(*Data, header()), *destination);
    return true;
}

void showValue(QWidget*) {
    // The value is worked out afresh from the offer's number at each press and is only displayed;
    // the header is not changed.
    sys::showMessage("Celková cena pronajímanéhno materiálu je " +
                     text::fixed(offerValue(Data->database, header().NAH_DO1), 2, 12));
}

} // namespace

StockDocumentKind offerKind() {
    using enum OfferLineKind;
    using enum OfferLineOrigin;
    // Both references name tables of the data modules, not locals, so the callbacks that capture
    // `offer` stay valid after this function returns.
    NabHlav& offer = header();
    NabPol& line = lines();
    // The template arguments fix what each key does: F2 enters rent lines and F3 sale lines, each
    // with a copying variant. F4 has one function for both kinds.
    return {
        .header = {offer, offer.NAH_DO1, offer.NAH_DAT, offer.DO1},
        .series = &Ciselnik::CIS_NAB,
        .print = printOffer,
        .listTitle = "Přehled nabídek pronájmu",
        .columns = {offer.NAH_DO1, wide(offer.NAH_POP), offer.NAH_AD1, offer.NAH_DPL, offer.NAH_CUH, offer.NAH_ODB,
                    offer.NAH_AD2, offer.NAH_AD3, offer.NAH_AD4, offer.NAH_PSC, offer.NAH_KDO, offer.NAH_DVS,
                    offer.NAH_CEN, offer.NAH_SLE, offer.NAH_DAT},
        .listShape = {.hasReports = false, .hasClosingMenu = false, .editingLast = true, .menuRunsCommands = false},
        .searches = {{"Hledej dle čísla nabídky", offer.DO1, ui::Match::CompletedNumber},
                     {"Hledej název odběratele", offer.POP}},
        .commands = {{.caption = {}, .key = Qt::Key_F10, .run = showValue}},
        .listHeight = WindowSize::FakHeight,
        .newOffset = windowOffset,
        .storedOffset = windowOffset,
        .prepareNew = [&offer] { prepareOffer(offer); },
        .title = "Doklad nabídky pronájmu",
        .fields = headerFields(offer),
        .numberLabel = "Nabídka",
        .footer = {{"Celkem součet", &offer.NAH_CUH}},
        .lines = {.table = line,
                  .columns = {line.NAP_KAV, wide(line.NAP_NAC), line.NAP_FAZ, line.NAP_DNI, line.NAP_KUS, line.NAP_PC1,
                              line.NAP_PCC, line.NAP_PRD, line.NAP_DPH, line.NAP_SLE, line.NAP_DOK, line.NAP_PLO,
                              line.NAP_PLC, line.NAP_HMO, line.NAP_HMC},
                  .show = showLines,
                  .buttons = {.newLine = "F2 Nový ( N )",
                              .correction = "F4 Oprava",
                              .closing = {},
                              .hasNavigator = false,
                              .correctionLast = true},
                  .newLine = {.isTaken = takesRentLine, .enter = addLineOf<Rent, New>, .copy = addLineOf<Rent, Copy>},
                  .correction = {.isTaken = takesLineCorrection, .enter = correctLine},
                  .remove = removeLine},
        .lineCommands = {{.key = Qt::Key_F3,
                          .run = addLineOf<Sale, New>,
                          .caption = "F3 Nový ( P )",
                          .isTaken = takesSaleLine,
                          .copy = addLineOf<Sale, Copy>}},
        .windowCommands = {{.caption = {}, .key = Qt::Key_F7, .run = showPhases, .needsNumber = true}},
        .hasNotes = true,
        .closingButton = "Ukončení",
        .printsFromWindow = [&offer] { return isPrintable(offer); },
        .keptAfterPrint = KeptAfterPrint::Numbered,
    };
}

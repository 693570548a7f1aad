#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "rental/Offers.h"
#include "reports/DataSestavy.h"
#include "reports/documents/Offer.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/core/NotesEditor.h"
#include "windows/core/PrintDialog.h"
#include "windows/documents/Failures.h"
#include "windows/offers/OfferLineEditors.h"
#include "windows/offers/Offers.h"
#include "windows/warehouse/StockDocumentWindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>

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

void showLines(const QString& number) {
    lines().setRange(lines().DO1, text::isBlank(number) ? noOffer : number);
}

/// What the window of the open offer holds besides its fields. Offers open one at a time.
struct OpenOffer {
    ui::Edit* rentPriceList = nullptr;
    ui::Edit* rentDiscount = nullptr;
    /// The last key was Shift+F2 or Shift+F3: the next new line starts as a copy of the current one, also by a
    /// button.
    bool copies = false;
};
OpenOffer open;

/// From its number on, the offer's rent is priced by one list and discount.
void fixRentTerms(const StockDocumentWindow& window) {
    open.rentPriceList->setEnabled(window.isNew());
    open.rentDiscount->setEnabled(window.isNew());
}

ui::Edit& priceListField(ui::Form& form, const QString& label, db::Text& field, OfferLineKind kind) {
    ui::Edit& edit = form.edit(label, field);
    ui::Codes codes = priceListCodes(
        {.owner = edit.window(), .offset = priceListPickerOffset, .cancelled = [&edit] { edit.set({}); }},
        kind == OfferLineKind::Rent ? PriceListUse::Rent : PriceListUse::Sale);
    codes.find = [kind](const QString& code) { return isOfferPriceList(Data->database, code, kind); };
    return edit.codes(codes);
}

ui::Edit& discountField(ui::Form& form, const QString& label, db::Number& field) {
    return form.edit(label, field).check([](const QString& typed) {
        return isOfferDiscount(typed.trimmed().isEmpty() ? std::nullopt : text::parseNumber(typed));
    });
}

void addFields(StockDocumentWindow& window) {
    NabHlav& offer = header();
    open = {};
    ui::Form& top = window.form().column();
    top.edit("Popis nabídky pro přehled", offer.NAH_POP);
    top.edit("Nabídka pro  (Jméno)", offer.NAH_KDO);
    ui::Form& customer = window.form().column("Odběratel ");
    customer.edit("Název", offer.NAH_AD1);
    customer.edit("Ulice", offer.NAH_AD2);
    customer.edit("Město", offer.NAH_AD3);
    customer.edit("PSČ", offer.NAH_PSC);
    customer.edit("Vystaveno", offer.NAH_DVS).calendar();
    open.rentPriceList = &priceListField(customer, "Ceník pronájmu", offer.NAH_CEN, OfferLineKind::Rent);
    open.rentDiscount = &discountField(customer, "Sleva v % ( pronájem ) ", offer.NAH_SLE);
    priceListField(customer, "Ceník prodej", offer.NAH_CEP, OfferLineKind::Sale);
    discountField(customer, "Sleva v % ( prodej )", offer.NAH_SLP);
    customer.edit("Platno do", offer.NAH_DPL).calendar();
    fixRentTerms(window);
}

/// "Položka nájem" for a rent line, "Položka prodej" for a sale line.
bool runLineEditor(QWidget* owner, OfferLineKind kind, OfferLineEditor::Line line) {
    if (kind == OfferLineKind::Rent) return TNabPolEdit(owner, header(), line).run();
    return TNabPolProdEdit(owner, header(), line).run();
}

/// A new line of the kind, once the offer has its number; Shift started it as a copy of the current line.
void enterNewLine(StockDocumentWindow& window, OfferLineKind kind, const std::optional<OfferLineCopy>& copy) {
    fixRentTerms(window);
    window.focus(window.grid());
    const auto dropUnposted = qScopeGuard([] { lines().cancel(); });
    failingAs(lineFailed, [&] {
        const OfferLines routine(Data->database, header());
        routine.start(lines(), kind, copy);
        const auto line = copy ? OfferLineEditor::Line::Copy : OfferLineEditor::Line::New;
        if (runLineEditor(&window, kind, line)) (void)routine.add(lines(), kind);
    });
}

std::optional<OfferLineCopy> copyIfAsked() {
    return open.copies ? std::optional(copyOf(lines())) : std::nullopt;
}

/// F2 has tested the header and numbered the offer.
void addRentLine(StockDocumentWindow& window) {
    enterNewLine(window, OfferLineKind::Rent, copyIfAsked());
}

bool takesRentLine() {
    if (takesNewLine(header(), OfferLineKind::Rent)) return true;
    sys::showMessage("Není vyplněna hlavička dokladu !!!");
    return false;
}

/// F3, and Shift+F2 beside F2. A new sale line needs no sale price list, and fails silently.
void addOwnLine(StockDocumentWindow& window, OfferLineKind kind) {
    const bool isTaken = kind == OfferLineKind::Rent ? takesRentLine() : takesNewLine(header(), kind);
    if (!isTaken) return window.focus(window.grid());
    const std::optional<OfferLineCopy> copy = copyIfAsked();
    window.startOwnLine([&] { enterNewLine(window, kind, copy); });
}

void correctLine(StockDocumentWindow& window) {
    window.focus(window.grid());
    NabPol& line = lines();
    if (!takesCorrection(header(), line) || !Data->ffSortiment.find(Data->ffSortiment.KAV, line.NAP_KAV.get())) return;
    const auto kind = line.NAP_PRD ? OfferLineKind::Sale : OfferLineKind::Rent;
    const double previousTotal = line.NAP_PCC;
    const auto dropUnposted = qScopeGuard([] { lines().cancel(); });
    failingAs(lineFailed, [&] {
        line.edit();
        if (runLineEditor(&window, kind, OfferLineEditor::Line::Correction))
            (void)OfferLines(Data->database, header()).correct(line, previousTotal);
    });
}

void addCommands(StockDocumentWindow& window) {
    window.command("F3 Nový ( P )", Qt::Key_F3, [&window] { addOwnLine(window, OfferLineKind::Sale); });
    window.key(Qt::SHIFT | Qt::Key_F2, [&window] { addOwnLine(window, OfferLineKind::Rent); });
    window.key(Qt::SHIFT | Qt::Key_F3, [&window] { addOwnLine(window, OfferLineKind::Sale); });
    window.command("F4 Oprava", Qt::Key_F4, [&window] { correctLine(window); });
    window.key(Qt::Key_F7, [&window] {
        if (!window.isNew()) TPrehledFazi(&window, header().NAH_DO1).run();
    });
    window.key(Qt::Key_F9, [&window] {
        if (!window.isNew()) GetPoznamky(header().NAH_DO1);
    });
    window.grid().allowDelete([] {
        failingAs(lineFailed, [] {
            OfferLines(Data->database, header()).remove(lines());
            lines().refresh();
        });
    });
    window.button("Ukončení", [&window] { window.close(!window.isNew()); }).setFocusPolicy(Qt::NoFocus);
}

void addFooter(StockDocumentWindow& window) {
    window.footer().display("Nabídka", header().NAH_DO1).bold();
    window.footer().beside().display("Celkem součet", header().NAH_CUH).bold();
}

bool printOffer(QWidget& owner) {
    const auto destination = TVyberTiskuDokladu(&owner).choose();
    if (!destination) return false;
    TDataSestavy(*Data).run(offerDocument(*Data, header()), *destination);
    return true;
}

} // namespace

StockDocumentKind offerKind() {
    NabHlav& offer = header();
    NabPol& line = lines();
    return {
        .header = {offer, offer.NAH_DO1, offer.NAH_DAT, offer.DO1},
        .series = &Ciselnik::CIS_NAB,
        .lines = line,
        .showLines = showLines,
        .listTitle = "Přehled nabídek pronájmu",
        .columns = {offer.NAH_DO1, wide(offer.NAH_POP), offer.NAH_AD1, offer.NAH_DPL, offer.NAH_CUH, offer.NAH_ODB,
                    offer.NAH_AD2, offer.NAH_AD3, offer.NAH_AD4, offer.NAH_PSC, offer.NAH_KDO, offer.NAH_DVS,
                    offer.NAH_CEN, offer.NAH_SLE, offer.NAH_DAT},
        .listShape = {.hasReports = false, .hasClosingMenu = false, .editingLast = true, .menuRunsCommands = false},
        .listHeight = WindowSize::FakHeight,
        .newOffset = windowOffset,
        .storedOffset = windowOffset,
        .prepareNew = [&offer] { prepareOffer(offer); },
        .title = "Doklad nabídky pronájmu",
        .lineColumns = {line.NAP_KAV, wide(line.NAP_NAC), line.NAP_FAZ, line.NAP_DNI, line.NAP_KUS, line.NAP_PC1,
                        line.NAP_PCC, line.NAP_PRD, line.NAP_DPH, line.NAP_SLE, line.NAP_DOK, line.NAP_PLO,
                        line.NAP_PLC, line.NAP_HMO, line.NAP_HMC},
        .lineButtons = {.newLine = "F2 Nový ( N )", .correction = {}, .closing = {}, .hasNavigator = false},
        .takesLine = takesRentLine,
        .fields = addFields,
        .commands = addCommands,
        .footer = addFooter,
        .addLine = addRentLine,
        .correctLine = [](StockDocumentWindow&) {},
        .print = printOffer,
        .printsFromWindow = [&offer] { return isPrintable(offer); },
        .keepsAfterPrint =
            [&offer](const StockDocumentWindow& window) { return !window.isNew() && isPrintable(offer); },
        .onKey =
            [](StockDocumentWindow&, const QKeyEvent& key) {
                open.copies =
                    key.modifiers() == Qt::ShiftModifier && (key.key() == Qt::Key_F2 || key.key() == Qt::Key_F3);
            },
    };
}

TPrehledNabidek::TPrehledNabidek(QWidget* owner) : StockDocumentList(owner, offerKind()) {
    NabHlav& offer = header();
    searchBy(
        {{"Hledej dle čísla nabídky", offer.DO1, ui::Match::CompletedNumber}, {"Hledej název odběratele", offer.POP}});
    rowCommand(Qt::Key_F10, [&offer] {
        sys::showMessage("Celková cena pronajímanéhno materiálu je " +
                         text::fixed(offerValue(Data->database, offer.NAH_DO1), 2, 12));
    });
}

TPrehledFazi::TPrehledFazi(QWidget* owner, const QString& offer) : ListWindow(owner, "Přehled fází") {
    placeAt(offset);
    NabFazePopis& phase = DataPujc->ffNabFazePopis;
    phase.use(phase.DO1);
    phase.setRange(phase.DO1, offer);
    phase.first();
    columns({phase.NFA_FAZ, wide(phase.NFA_NAC), phase.NFA_DO1, phase.NFA_UID});
    command("F2 Nový", Qt::Key_F2, [this, &phase, offer] {
        phase.append();
        phase.NFA_DO1 = offer;
        TPopisFazeEdit(this).runOn(phase);
    });
    rowCommand("F4 Oprava", Qt::Key_F4, [this, &phase] { TPopisFazeEdit(this).runOn(phase); });
    grid().allowDelete();
}

TPrehledFazi::~TPrehledFazi() {
    DataPujc->ffNabFazePopis.close();
}

TPopisFazeEdit::TPopisFazeEdit(QWidget* owner) : Editor(owner, "Editace názvu fáze") {
    placeAt(offset);
    NabFazePopis& phase = DataPujc->ffNabFazePopis;
    constexpr int phaseDigits = 3;
    form().edit("Číslo fáze", phase.NFA_FAZ).limit(phaseDigits);
    form().edit("Název fáze", phase.NFA_NAC);
}

/*
 * Describes the credit note to the shared tax document code: creditNoteKind() gathers header
 * fields, lines, printing and commands into one structure and passes it to taxDocument(). The
 * callbacks work on the tables of `Data`, the note in ffDobropisy and its lines in DokladObsah,
 * and share one HeldCustomer. That customer and the note together give the price mode, which is
 * asked for afresh at each use because the header can change in between. Showing the lines and
 * printing them both load the same table with GetDobropis().
 */
#include "windows/invoicing/CreditNoteKind.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Prices.h"
#include "core/DataModules.h"
#include "invoicing/CreditNoteLines.h"
#include "invoicing/TaxDocuments.h"
#include "platform/system/Messages.h"
#include "platform/ui/ListCodes.h"
#include "rental/HeaderRebuild.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/core/Pickers.h"
#include "windows/invoicing/CreditNoteLineDialogs.h"
#include "windows/invoicing/TaxDocumentColumns.h"
#include "windows/invoicing/TaxDocumentKind.h"
#include "windows/invoicing/TradePrints.h"
#include "windows/reports/InvoiceOverviews.h"

namespace {

constexpr ui::Offset paymentFormOffset{280, 130, ui::Anchor::LastList};
constexpr ui::Offset transportFormOffset{280, 150, ui::Anchor::LastList};
constexpr ui::Offset priceListOffset{120, 130, ui::Anchor::LastList};

/// A credit note takes its customer's sale price list, or one is chosen in its header, and its customer's terms of
/// payment; it keeps its own percent, and takes nothing of the branch.
constexpr TermsRules creditNoteTerms{
    .customersList = CustomersList::Sale, .branchGivesNone = true, .keepsDiscount = true, .listOfItsOwn = true};

/// The customer that the window took: its row is not read again for the note's lines and words.
using Customer = std::shared_ptr<HeldCustomer>;

constexpr auto priceListLabel = "Ceník prodejních cen";
constexpr auto discountLabel = "Sleva v % od základních cen";

/// Whether the prices of the lines include VAT, once there is a list.
QString priceListCaption(const Dobropisy& note, const Customer& customer) {
    // Without a valid list there is no price mode to name, so the plain label is shown; with one
    // it reads "Ceník prodejních cen s DPH" or "Ceník prodejních cen bez DPH".
    if (!isPriceList(Data->database, note.HLA_CEN)) return priceListLabel;
    return QString(priceListLabel) +
           (customer->priceModeOf(Data->database, note) == PriceMode::WithVat ? " s DPH" : " bez DPH");
}

/// A customer priced by mark-up is given one in percent of the stock price.
QString discountCaption(const Dobropisy& note, const Customer& customer) {
    const bool isMarkUp = linePricing(customer->calculationOf(Data->database, note), false) == LinePricing::MarkUp;
    return isMarkUp ? "Přirážka v % k nákupní ceně" : discountLabel;
}

// The two captions are functions, not texts, since they depend on the note and the customer, which
// may change after the fields are described. They hold the shared pointer by value and so keep the
// customer alive after this function returns.
std::vector<HeaderField> headerFields(Dobropisy& note, const Customer& customer) {
    using Place = HeaderField::Place;
    return {
        {.label = "Faktura", .field = note.HLA_DO2, .place = Place::UnderCustomer},
        {.label = "Datum výdeje", .field = note.HLA_DVS, .place = Place::UnderCustomer, .todayWhenEmpty = true},
        {.label = "Datum splatn.",
         .field = note.HLA_DSP,
         .place = Place::UnderCustomer,
         .calendarTitle = ui::calendarTitle},
        {.label = priceListLabel,
         .field = note.HLA_CEN,
         .codes =
             [](QWidget* window) {
                 return priceListCodes({window, priceListOffset}, PriceListUse::Sale);
             },
         .caption = [&note, customer] { return priceListCaption(note, customer); }},
        {.label = discountLabel,
         .field = note.HLA_SLE,
         .caption = [&note, customer] { return discountCaption(note, customer); }},
        {.label = "Forma úhrady",
         .field = note.HLA_FUH,
         .codes = [](QWidget* window) { return ui::codesIn<TPrehledFormaUhrady>(window, paymentFormOffset); }},
        {.label = "Forma dopravy",
         .field = note.HLA_FDO,
         .codes = [](QWidget* window) { return ui::codesIn<TPrehledFormaDopravy>(window, transportFormOffset); }},
    };
}

DocumentLinesOfKind creditNoteLines(Dobropisy& note, const Customer& customer) {
    DocumentLines& line = Data->DokladObsah;
    return {.table = line,
            .columns = taxDocumentLineColumns(line),
            // A header in edit is totalled again from the journal as it is reloaded.
            .show =
                [&note, &line, customer] {
                    // A note without a number has nothing to load yet. The last argument hands
                    // over the header for its totals; printCredit() leaves it out.
                    if (!note.HLA_DO1.isBlank())
                        GetDobropis(*Data, line, note.HLA_DO1, customer->priceModeOf(Data->database, note), &note);
                },
            .routine = [&note, &line, customer](
                           bool) { return linesOn(std::make_unique<CreditNoteLines>(*Data, note, customer), line); },
            .lineEditor = [&note, customer](QWidget* owner, const DocumentLineRoutine&) -> std::unique_ptr<LineDialog> {
                const QString calculation = customer->calculationOf(Data->database, note);
                // linePricing() is asked with a different flag each time: the first answer only
                // picks the dialog, and when it is not the list price, the second gives
                // TDobropisPolozkaUpForm the pricing to work by.
                if (linePricing(calculation, true) == LinePricing::ListPrice)
                    return std::make_unique<TDobropisPolozkaForm>(
                        owner, note, taxDocumentPriceMode(Data->database, note, calculation));
                return std::make_unique<TDobropisPolozkaUpForm>(owner, note, linePricing(calculation, false));
            }};
}

/// From the journal, in the window as in the list, and in the note's own mode. The header keeps its totals.
bool printCredit(QWidget* owner, Dobropisy& note, const Customer& customer) {
    DocumentLines& lines = Data->DokladObsah;
    return printCreditNote(owner, note, lines, [&note, &lines, customer]() -> std::optional<PriceMode> {
        // Without a valid price list the lines are left as they are, and printCreditNote() gets no
        // mode.
        if (!isPriceList(Data->database, note.HLA_CEN)) return std::nullopt;
        const PriceMode mode = customer->priceModeOf(Data->database, note);
        // This is the same table that the window shows its lines from, so it is closed before
        // being loaded again for the print.
        lines.close();
        GetDobropis(*Data, lines, note.HLA_DO1, mode);
        return mode;
    });
}

void rebuildHeader(Dobropisy& note, const Customer& customer) {
    // The message comes after the work, so an exception from OpravaHlavicky() skips it.
    OpravaHlavicky(*Data, note, customer->priceModeOf(Data->database, note));
    sys::showMessage("Hlavička dokladu rekonstruována");
}

} // namespace

CustomerDocumentKind creditNoteKind() {
    Dobropisy& note = Data->ffDobropisy;
    // Made once for each kind and copied as a pointer into `part` and the callbacks that need it,
    // so that captions, lines, print and rebuild all see the customer that the window took.
    const auto customer = std::make_shared<HeldCustomer>();
    const TaxDocumentPart part{.byNumber = "Hledej dle čísla dobropisu",
                               .byReference = "Hledej dle čísla faktury ",
                               // The taxable supply is the day of issue.
                               .beforeClosing = [&note] { note.HLA_DZP = note.HLA_DVS; },
                               .customer = customer};
    // `note` serves as header and as invoice, and the callbacks hold it by reference, so every
    // part acts on the one cursor in `Data`, which has to outlive the kind returned here.
    return taxDocument(
        note, note.DO3,
        {.header = note,
         .series = &Ciselnik::CIS_DOB,
         .rights = {Right::CreditNotes, Right::OlderCreditNotes},
         .terms = creditNoteTerms,
         .invoice = &note,
         .print = [&note, customer](QWidget* owner) { return printCredit(owner, note, customer); },
         .listTitle = "Přehled vydaných dobropisů",
         .columns = taxDocumentColumns(note),
         .commands = {{{}, Qt::CTRL | Qt::Key_F12, [&note, customer](QWidget*) { rebuildHeader(note, customer); }}},
         .reports = {{"Přehled dobropisů", [](QWidget* list) { showCreditNoteOverview(list); }}},
         .listHeight = WindowSize::DobHeight,
         .title = "Dobropis vydaný  odběrateli",
         .fields = headerFields(note, customer),
         .numberLabel = "Dobropis číslo",
         .lines = creditNoteLines(note, customer)},
        part);
}

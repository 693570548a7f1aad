/*
 * Describes the free-text invoice to the shared document list and supplies the two dialogs that
 * edit one of its lines and its currency. The description works on one header cursor and one line
 * cursor of `DataVol`. Its callbacks hold references to them and read the current row when they
 * run, so both cursors must outlive the description. What one command has to tell a later one,
 * whether the new invoice is a copy and which payment came last, travels in shared objects that
 * the callbacks keep alive.
 */
#include "windows/invoicing/GeneralInvoiceKind.h"

#include "core/DataModules.h"
#include "core/Vat.h"
#include "invoicing/TaxDocuments.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/ListCodes.h"
#include "platform/ui/Memo.h"
#include "reports/invoices/GeneralInvoice.h"
#include "windows/core/Pickers.h"
#include "windows/invoicing/PaymentList.h"
#include "windows/invoicing/TaxDocumentKind.h"
#include "windows/reports/DocumentOverviewDialogs.h"

namespace {

constexpr int descriptionColumns = 50;
constexpr int descriptionRows = 5;

double numberIn(const QString& typed) {
    // Text that is no number gives 0, which the count's check treats just like a typed 0.
    return text::parseNumber(typed).value_or(0);
}

/// What the list hands to the window it opens: whether the new invoice is a copy.
struct NewInvoice {
    // Set by F2 or Shift+F2 before the new invoice starts and read when `prepareNew` runs. Nothing
    // resets it in between.
    bool isCopy = false;
};

std::vector<HeaderField> generalFields(FakVolHla& invoice) {
    // One stored field, `HLA_DO5`, serves two uses. The configuration decides only the caption
    // under which it is entered.
    const bool namesRentAccount = Data->configuration.traits().namesRentAccount;
    // The taxable supply follows the day of issue.
    const auto supplyOnIssue = [&invoice](QString& typed) {
        // Only text that parses as a date is carried over; with other text `HLA_DZP` keeps its
        // day. The check itself refuses nothing, and it overwrites a supply date that was set
        // before.
        if (const auto day = text::parseDate(typed)) invoice.HLA_DZP = *day;
        return true;
    };
    using Place = HeaderField::Place;
    return {{.label = "Objednávka", .field = invoice.HLA_DO2, .place = Place::UnderCustomer},
            {.label = "Datum výdeje",
             .field = invoice.HLA_DVS,
             .place = Place::UnderCustomer,
             .todayWhenEmpty = true,
             .check = supplyOnIssue},
            {.label = "Datum splatn.",
             .field = invoice.HLA_DSP,
             .place = Place::UnderCustomer,
             .calendarTitle = ui::calendarTitle},
            {.label = "Číslo zakázky", .field = invoice.HLA_DO3},
            {.label = "Typ",
             .field = invoice.HLA_TYP,
             .check = [](QString& type) { return isGeneralInvoiceType(type); },
             .choices = generalInvoiceTypes()},
            {.label = namesRentAccount ? "Kód účtu pro pronájem" : "Číslo proformy", .field = invoice.HLA_DO5},
            {.label = "Forma úhrady",
             .field = invoice.HLA_FUH,
             .codes = [](QWidget* window) { return ui::codesIn<TPrehledFormaUhrady>(window); }},
            {.label = "Forma dopravy", .field = invoice.HLA_FDO, .codes = [](QWidget* window) {
                 return ui::codesIn<TPrehledFormaDopravy>(window);
             }}};
}

ui::Columns listColumns(FakVolHla& invoice) {
    return {invoice.HLA_DAT, invoice.HLA_DO1, invoice.HLA_DO2, invoice.HLA_DO3, ui::wide(invoice.HLA_NAC),
            invoice.HLA_CUH, invoice.HLA_MEN, invoice.HLA_TYP, invoice.HLA_KUR, invoice.HLA_THV,
            invoice.HLA_DVS, invoice.HLA_DZP, invoice.HLA_DSP, invoice.HLA_PCA, invoice.HLA_NCA,
            invoice.HLA_ODB, invoice.HLA_ODP, invoice.HLA_FUH, invoice.HLA_FDO, invoice.HLA_Z00,
            invoice.HLA_Z05, invoice.HLA_Z22, invoice.HLA_D05, invoice.HLA_D22, invoice.HLA_PLA,
            invoice.HLA_EDT, invoice.HLA_REF, invoice.HLA_CEN, invoice.HLA_SLE, invoice.HLA_OBC,
            invoice.HLA_BPL};
}

/// Red once overdue, navy until then.
ui::RowColours invoiceColours(const FakVolHla& invoice) {
    // Today is read at each call, so a list left open past midnight is coloured by the new day.
    switch (dunningOf(invoice, sys::today())) {
    case Dunning::None: return {};
    case Dunning::Due: return {.text = QColor(Qt::darkBlue)};
    case Dunning::Overdue: return {.text = QColor(Qt::red)};
    }
    // The switch covers the three values without a default, which lets a compiler warn when
    // `Dunning` gains another. This return serves a value outside them.
    return {};
}

/// The lines of the invoice's number, which `byInvoice` orders.
DocumentLinesOfKind generalLines(ShopInvoiceHeader& invoice, GeneralLineFields& line, const db::Index& byInvoice) {
    // The callbacks keep references to the header, the lines and the index, so all three must live
    // as long as the description.
    return {
        .table = line,
        .columns = {line.FAP_KUS, line.FAP_MJE, ui::titled(line.FAP_PC1, "Cena za mj"), line.FAP_PCC, line.FAP_DPH},
        .panelText = line.FAP_NAC,
        .show =
            [&invoice, &line, &byInvoice] {
                // Closed before the range is set anew. The number is read at the time of the call,
                // so the lines are those of the invoice that is current then.
                line.close();
                line.setRange(byInvoice, invoice.HLA_DO1.get());
            },
        .routine = [&invoice, &line](bool) { return linesOn(std::make_unique<GeneralLines>(*Data, invoice), line); },
        .lineEditor = [&line](QWidget* owner,
                              const DocumentLineRoutine&) { return std::make_unique<TPolVolEdi>(owner, line); }};
}

} // namespace

// Members are initialised in the order in which the class declares them, and each initialiser adds
// its field to the form. Reordering the declarations would therefore reorder the dialog, and the
// description has to stay ahead of the figures.
TPolVolEdi::TPolVolEdi(QWidget* owner, GeneralLineFields& line)
    : Editor(owner, "Editace položky faktury"), line_(line), description_(describedFirst()),
      count_(form().edit("Počet měrných jednotek", line_.FAP_KUS)), unit_(form().edit("Měrná jednotka", line_.FAP_MJE)),
      price_(form().edit("Cena za mj.", line_.FAP_PC1)), total_(form().edit("Celkem za pol.", line_.FAP_PCC)),
      rate_(form().edit("Sazba DPH %", line_.FAP_DPH)) {
    // The stored text is loaded before the signal is connected, so loading does not write it back
    // to the row. From then on each change of the text goes to `FAP_NAC` at once.
    description_.setPlainText(line_.FAP_NAC);
    connect(&description_, &ui::Memo::textChanged, this, [this] { line_.FAP_NAC = description_.toPlainText(); });
    tabOrder({&description_, &count_, &unit_, &price_, &total_, &rate_});
    // An emptied count becomes 0. For example, 3 at a unit price of 20 makes a total of 60 and
    // closes the total to typing, while 0 clears the price and opens the total.
    count_.check([this](QString& typed) {
        if (typed.trimmed().isEmpty()) typed = "0";
        const bool isCounted = numberIn(typed) != 0;
        // Cleared before the total is worked out and before the price field is disabled, since a
        // price left there could no longer be corrected by hand.
        if (!isCounted) line_.FAP_PC1 = 0;
        line_.FAP_PCC = lineTotal(numberIn(typed), line_.FAP_PC1, line_.FAP_PCC);
        enableByCount(isCounted);
        return true;
    });
    // Tab forward goes to the next field that the count leaves enabled: the total for 0, the unit
    // otherwise. Going backwards keeps the usual order.
    count_.onTabExit([this](bool backwards) {
        if (!backwards) focus(line_.FAP_KUS == 0 ? total_ : unit_);
    });
    // With a count of 0 the total was typed by hand, so the price must not replace it. Otherwise
    // the new price comes from the typed text and the count from the row.
    price_.check([this](QString& typed) {
        if (line_.FAP_KUS != 0) line_.FAP_PCC = lineTotal(line_.FAP_KUS, numberIn(typed), line_.FAP_PCC);
        return true;
    });
    rate_.check([](QString& typed) { return KontrolaSazbyDPH(Data->configuration, typed); });
}

/// Above the figures, across the dialog.
ui::Memo& TPolVolEdi::describedFirst() {
    // Runs from the constructor's initialiser list, when only the base class and `line_` are
    // ready, so it must not touch the other fields. The dialog is the memo's parent and owns it,
    // which keeps the returned reference valid.
    auto* memo = new ui::Memo(this, descriptionColumns, descriptionRows);
    form().note("Popis položky                (TAB pro posun na další pole)");
    form().addWide(memo);
    return *memo;
}

// The two states exclude each other, so the total can never be typed against a count and a price
// that say something else.
void TPolVolEdi::enableByCount(bool isCounted) {
    price_.setEnabled(isCounted);
    unit_.setEnabled(isCounted);
    total_.setEnabled(!isCounted);
}

bool TPolVolEdi::confirm() {
    // Tests the rate in the row, not what was typed. A stored line whose rate is no longer current
    // is refused even if nobody touched that field.
    return KontrolaSazbyDPH(Data->configuration, text::general(line_.FAP_DPH));
}

// No field is disabled at the start; the count's check does that once a count is entered.
bool TPolVolEdi::enterNew() {
    placeAt(offset);
    focus(description_);
    return run();
}

bool TPolVolEdi::enterCorrection() {
    // The count's check has not run for a stored row, so the state is derived from the row. A line
    // stored with the count 0 opens with its total enabled, and its unit and price disabled.
    enableByCount(line_.FAP_KUS != 0);
    placeAt(offset);
    focus(description_);
    return run();
}

// Keeps nothing of its own: both fields are bound to the header passed in, and F10 runs the dialog
// on that same cursor.
TFakVolOstEdit::TFakVolOstEdit(QWidget* owner, FakVolHla& invoice) : Editor(owner, "Nastavení měny") {
    placeAt(offset);
    form().comboBox("Fakturováno v měně", {"CZK", "EUR", "USD"}, invoice.HLA_MEN);
    form().edit("Kurz na CZK", invoice.HLA_KUR);
}

CustomerDocumentKind generalInvoiceKind() {
    FakVolHla& invoice = DataVol->ffFakVolHla;
    // Shared by the callbacks of F2, Shift+F2 and `prepareNew`, which run after this function has
    // returned. Each call makes a new one, so two descriptions do not mix up their choices.
    const auto next = std::make_shared<NewInvoice>();
    // A statement usually pays several invoices, so the list starts each payment from the last one.
    const auto lastPayment = std::make_shared<PayingDocument>();
    // The flag is read when the invoice is prepared, not when this is built. `MemVolPol` is the
    // same buffer that the copying below uses.
    const TaxDocumentPart part{
        .prepareNew = [&invoice, next] { prepareGeneralInvoice(invoice, DataVol->MemVolPol, next->isCopy); }};
    return taxDocument(
        invoice, invoice.DO3,
        {.header = invoice,
         .series = &Ciselnik::CIS_FAL,
         .isOpenToAll = true,
         .terms = generalTerms,
         .invoice = &invoice,
         .printout = [&invoice] { return generalInvoice(*Data, invoice, DataVol->ffFakVolPol); },
         .listTitle = "Přehled obecných faktur  ( Faktury bez vazby na sklad )",
         .columns = listColumns(invoice),
         .listColours = [&invoice] { return invoiceColours(invoice); },
         .commands =
             {{.key = Qt::Key_F2, .run = [next](QWidget*) { next->isCopy = false; }, .startsNew = true},
              {.key = Qt::SHIFT | Qt::Key_F2, .run = [next](QWidget*) { next->isCopy = true; }, .startsNew = true},
              {{},
               Qt::Key_F9,
               [&invoice, lastPayment](QWidget* list) { Platby(list, invoice.HLA_DO1, *lastPayment, &invoice); }},
              {{}, Qt::Key_F10, [&invoice](QWidget* list) { TFakVolOstEdit(list, invoice).runOn(invoice); }}},
         .reports = {{"Přehled faktur",
                      [](QWidget* list) {
                          TSesPrehOdDo dialog(list);
                          dialog.placeAt(TPrehledFakturyVolne::overviewOffset);
                          // On a cursor of its own, so that the list keeps its rows.
                          FakVolHla invoices(Data->database);
                          // The period and the export choice are read only after the dialog was
                          // confirmed.
                          if (dialog.run()) SesPrehFakVol(*Data, invoices, dialog.period(), dialog.exports());
                      }}},
         .listHeight = std::nullopt,
         // Its lines take no prices from the price list.
         .needsPriceList = false,
         .recordLock = "FAL",
         .title = "Obecná faktura vydaná odběrateli",
         .fields = generalFields(invoice),
         .numberLabel = "Faktura číslo",
         .lines = generalLines(invoice, DataVol->ffFakVolPol, DataVol->ffFakVolPol.DO1),
         .copy =
             [&invoice](std::optional<db::EditLock>& lock) {
                 const bool isCopied = copyGeneralInvoice(*Data, invoice, DataVol->MemVolPol, lock);
                 // Emptied whether or not the copy succeeded, so that no lines are left over for
                 // the next invoice.
                 DataVol->MemVolPol.removeAll();
                 return isCopied;
             }},
        part);
}

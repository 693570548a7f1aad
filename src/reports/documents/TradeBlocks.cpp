/*
 * Lays out the boxes that the trade documents share, as rows of cells whose borders join into
 * frames. The stops given with a row stay in force for the rows after it, so a call often
 * continues the frame set by the one before, and the order of calls decides how the borders meet.
 * `GoodsTable` leaves a frame open at the bottom, into which a document can put further rows.
 * `printTotals` then draws its own box with the VAT lines and clears the stops. The VAT labels are
 * worked out beforehand from the rates of the lines and handed in.
 */
#include "reports/documents/TradeBlocks.h"

#include "core/Vat.h"
#include "core/tables/CodeLists.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "platform/db/Walk.h"

#include <set>

namespace {

constexpr int registerEntryPoints = 10;

// One set of columns for every row of the box; only the borders differ, so the verticals stay in
// line.
Stops supplierStops(const QString& borders) {
    return Stops(leftEdge, {left(7.0), left(1.5), left(3.5), left(3.0), left(4.0)}).padded().bordered(borders);
}

} // namespace

void printSupplier(Sheet& sheet, const Vlastnik& owner, const QString& numberLabel, const QString& number,
                   SupplierBox box) {
    const bool isShort = box == SupplierBox::Short;
    const QString town = owner.VLA_PSC.get() + ' ' + owner.VLA_MES.trimmed();
    sheet.row(supplierStops("LT T RT T RT"), {"Dodavatel:", "IČO:", owner.VLA_ICO.trimmed(), numberLabel, number});
    sheet.row(supplierStops("L - R T RT"),
              {owner.VLA_FIR.trimmed(), "DIČ:", owner.VLA_DIC.trimmed(), "Název banky:", owner.VLA_BAN.trimmed()});
    // In the short box these stops drop the inner vertical before the address; in the long one the
    // row keeps those of the row above.
    if (isShort) sheet.stops(supplierStops("L - R - R"));
    sheet.row({owner.VLA_ULI.trimmed(), "", "", "Číslo ban.účtu:", owner.VLA_UCE.trimmed()});
    // The constant symbol is the same on every invoice, whatever the firm keeps.
    sheet.row(supplierStops(isShort ? "LB B RB B RB" : "L - R - R"), {town, "", "", "Konst.symbol:", "0008"});
    if (isShort) return;
    // The register entry is set smaller, and the size in force before is then put back for
    // whatever the caller prints next.
    const print::Font font = sheet.font();
    sheet.font(registerEntryPoints);
    sheet.row(supplierStops("LB B RB B RB"), {owner.VLA_ZAP.trimmed()});
    sheet.font(font.points);
}

void printCustomer(Sheet& sheet, const Parties& parties) {
    const auto& [owner, customer, branch] = parties;
    Stops box = Stops(leftEdge, {left(2.5), left(1.5), left(1.5), left(4.0), left(2.5), left(7.0)}).padded();
    sheet.row(box.bordered("LT T T RT LT RT"), {"Odběratel", "", "IČO:", customer.EXT_ICO, "Příjemce:"});
    sheet.row(box.bordered("L - - R L R"), {"", "", "DIČ:", customer.EXT_DIC.trimmed(), "", branch.POS_FIR.trimmed()});
    sheet.row({"", "", "", "", "", branch.POS_ULI.trimmed()});
    // Only the last row sets its fifth cell to the right, which brings POS_PSC up against POS_MES
    // in the sixth.
    box[4].justify = print::Justify::Right;
    sheet.row(box.bordered("L - - R LB RB"), {"", customer.EXT_NAC, "", "", branch.POS_PSC, branch.POS_MES.trimmed()});
}

void printDates(Sheet& sheet, const Odberatele& customer, const InvoiceHeader& header, const DatesBox& box) {
    const Stops stops = Stops(leftEdge, {right(2.5), left(7.0), left(5.0), left(4.5)}).padded();
    sheet.row(stops.bordered("L - L R"), {"", customer.EXT_ULI, "Datum vystavení:", header.HLA_DVS});
    sheet.row({customer.EXT_PSC, customer.EXT_MES, "Dat.usk.zdaň.plnění:", header.HLA_DZP});
    sheet.row({"", "", "Datum splatnosti:", header.HLA_DSP});
    // A form is known by its exact code.
    if (FormaUhrady form(header.database()); form.locate(form.FUH_FUH, header.HLA_FUH.value())) {
        // Without a proforma the two left cells stay empty, since the row must still show the form
        // of payment on the right.
        const Labelled proforma = box.proforma.value_or(Labelled{});
        sheet.row({proforma.label, proforma.value, "Forma úhrady:", form.FUH_NAC});
    }
    sheet.stops(stops.bordered("LB RB B RB"));
    if (FormaDopravy form(header.database()); form.locate(form.FDO_FDO, header.HLA_FDO.value()))
        sheet.row({box.reference.label, box.reference.value, "Způsob dopravy:", form.FDO_NAC});
}

Stops goodsStops() {
    return Stops(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0), right(3.0), right(2.0), right(1.0)}).padded();
}

GoodsTable::GoodsTable(Sheet& sheet, print::Cells captions, const Stops& firstCaptions, QString continuationTitle)
    : sheet_(sheet), captions_(std::move(captions)), continuationTitle_(std::move(continuationTitle)) {
    sheet_.row(firstCaptions, captions_);
    // Set once here: the sides run on from row to row until another call sets other stops.
    sheet_.stops(goodsStops().bordered("L - - - - - R"));
}

void GoodsTable::row(const print::Cells& cells) {
    sheet_.row(cells);
}

void GoodsTable::breakPageIfFull() {
    breakPageIfFewer(3);
}

void GoodsTable::breakPageIfFewer(int lines) {
    if (sheet_.linesLeft() >= lines) return;
    // An empty row with a bottom border closes the frame on the old page, and the notice stands
    // below it. After the page change the captions come back with their own borders, and the open
    // sides are set again for the rows that follow. Callers that had other stops in force find
    // these instead.
    sheet_.stops(goodsStops().bordered("LB B B B B B RB"));
    sheet_.row();
    sheet_.row({toBeContinued});
    continueOnNewPage(sheet_, continuationTitle_);
    sheet_.row(goodsStops().bordered("LRTB"), captions_);
    sheet_.stops(goodsStops().bordered("L - - - - - R"));
}

double wholePieces(double quantity) {
    return text::roundHalfEven(quantity);
}

double netAmount(const DocumentLines& line, PriceMode mode) {
    // With VAT in the price, 121 with a tax of 21 gives 100; otherwise the price is already net.
    return mode == PriceMode::WithVat ? line.DOK_PCC - line.DOK_DPH : line.DOK_PCC.get();
}

VatLabels vatLabels(const Configuration& configuration, const std::vector<double>& lineRates) {
    // Sets drop repeated rates and sort them. If lines at 20 and 21 both count as high, the label
    // is "20/21%"; if none does, it is the configured rate with the sign.
    std::set<int> high, reduced;
    for (const double rate : lineRates) {
        const int whole = int(text::roundHalfEven(rate));
        if (IsDan22(configuration, whole)) high.insert(whole);
        if (IsDan05(configuration, whole)) reduced.insert(whole);
    }
    const auto label = [](const std::set<int>& rates, int configured) {
        QStringList texts;
        for (const int rate : rates)
            texts << QString::number(rate);
        return (texts.isEmpty() ? QString::number(configured) : texts.join('/')) + '%';
    };
    return {label(high, configuration.vat.high), label(reduced, configuration.vat.reduced)};
}

VatLabels vatLabels(const Configuration& configuration, DocumentLines& lines) {
    std::vector<double> rates;
    // Walks all the lines, including those for which a document printed no row.
    for (const DocumentLines& line : db::each(lines))
        rates.push_back(line.DOK_DAN);
    return vatLabels(configuration, rates);
}

void printVatLines(Sheet& sheet, const InvoiceHeader& header, const VatLabels& labels, ShownBases shown,
                   const QString& currency) {
    const auto printAmount = [&](const QString& label, double amount) {
        print::Cells cells{label, "", "", "", money(amount)};
        if (!currency.isEmpty()) cells.emplace_back(currency);
        sheet.row(cells);
    };
    const auto printClass = [&](const QString& rate, double base, double tax) {
        // Only the base decides, and the tax follows it. A base of -100 is left out with
        // `Positive` and shown with `NonZero`; a base of 0 is left out with both.
        if (shown == ShownBases::Positive ? base <= 0 : base == 0) return;
        const QString ending = " daně z přidané hodnoty sazba " + rate;
        printAmount("Základ" + ending, base);
        printAmount("Částka" + ending, tax);
    };
    printClass(labels.reduced, header.HLA_Z05, header.HLA_D05);
    printClass(labels.high, header.HLA_Z22, header.HLA_D22);
    // Printed even when it is 0.
    printAmount("Haléřové vyrovnání", header.HLA_THV);
}

void printTotals(Sheet& sheet, const InvoiceHeader& header, const VatLabels& labels, ShownBases shown,
                 const Labelled& due) {
    sheet.row(goodsStops().bordered("LT T T T T T RT"),
              {"Celková cena zboží bez daně z přidané hodnoty", "", "", "", money(header.taxBase())});
    sheet.stops(goodsStops().bordered("L - - - - - R"));
    printVatLines(sheet, header, labels, shown);
    sheet.bold();
    sheet.row(goodsStops().bordered("LB B B B B B RB"), {due.label, "", "", "", due.value});
    // Bold is switched off and the stops are cleared, so that neither carries over into what the
    // caller prints below the box.
    sheet.bold(false);
    sheet.clearStops();
    sheet.newLine();
}

/*
 * Supplies the building blocks that rent invoices put together: logo, introduction, sums, the
 * in-house parties, contacts and signatures. The blocks communicate through the sheet, whose font
 * and stops stay in force from one call to the next. The box of the parties is built up by several
 * calls: one draws its top with the captions, others add rows with side borders, and
 * closeContactBox draws the bottom.
 */
#include "reports/invoices/RentInvoiceBlocks.h"

#include "core/DocumentTexts.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "invoicing/BranchRent.h"

namespace {

constexpr print::Font contactFont{.points = 11};

} // namespace

QString continuationOf(const RentInvoiceHeader& invoice) {
    return "Pokračování faktury " + invoice.HLA_DO1.get();
}

bool printLogoOfInstallation(Sheet& sheet, const Station& station) {
    const std::optional<LogoWidth> logo = station.configuration.traits().invoiceLogo;
    // Without a logo the sheet is left untouched, its font and position included.
    if (!logo) return false;
    printLogo(sheet, station, *logo);
    sheet.font(12);
    sheet.newLine();
    return true;
}

void printIntroduction(Sheet& sheet, const RentInvoiceHeader& invoice, const QString& wording) {
    QStringList lines{wording};
    // The texts are tried in order: the caller's wording, the one stored in the invoice's
    // database, and last the built-in sentence.
    if (wording.isEmpty()) lines = documentText(invoice.database(), TextNumber::RentInvoiceIntroduction).lines;
    if (lines.isEmpty()) lines = {"Fakturujeme Vám pronájem bednění a lešení za období od"};

    constexpr double lineWidth = 19.0;
    const QString period = ' ' + invoice.HLA_ODD.asText() + " do " + invoice.HLA_DOD.asText() + " dle rozpisu.";
    sheet.font(10);
    sheet.newLine();
    for (const QString& line : lines)
        for (const QString& piece : sheet.wrapped(line.trimmed() + period, lineWidth))
            printHeading(sheet, piece, 1);
}

// The amount stands in the fifth stop, right-aligned, so amounts end at 2 + 6 + 2 + 3 + 3 = 16 in
// both sets of stops and line up.
Stops amountStops() {
    return Stops(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0), right(3.0), right(2.0), right(1.0)}).padded();
}

Stops sumStops() {
    Stops stops = amountStops();
    stops[0].margin = 0;
    return stops;
}

void printAmount(Sheet& sheet, const QString& label, double amount) {
    sheet.row({label, "", "", "", money(amount)});
}

void beginSums(Sheet& sheet) {
    sheet.font(12);
    sheet.newLine(3);
    sheet.stops(sumStops());
}

void printSums(Sheet& sheet, const BranchRent& rent, double discount) {
    // Only what the breakdown shows: a card whose negative rent outweighs its handling has no block there.
    double handling = 0;
    for (const RentedCard& card : rent.cards)
        if (card.isBilled()) handling += card.handling;

    sheet.stops(sumStops());
    // The discount is a percentage and is only shown, not applied: with a rent of 1000, handling
    // of 50 and a discount of 10, the rows read 1000, 50 and 10. With neither discount nor
    // handling the rent is left out and just a line is advanced.
    if (discount > 0)
        printAmount(sheet, "Celkem základní cena pronájmu bez slev", rent.rent);
    else if (handling > 0)
        printAmount(sheet, "Celkem cena pronájmu ", rent.rent);
    if (handling > 0) printAmount(sheet, "Celkem cena manipulace ", handling);
    if (discount > 0)
        printAmount(sheet, "Sleva na pronájem v %", discount);
    else
        sheet.newLine();
}

// Each half is 3.0 + 6.5 = 9.5 wide, like the halves in printInHouseParties, so the middle border
// runs through both parts of the box. There are side borders only; top and bottom come from other
// rows.
Stops contactStops() {
    return Stops(leftEdge, {left(3.0), left(6.5), left(3.0), left(6.5)}).padded().bordered("L R - R");
}

void printContacts(Sheet& sheet, const Parties& parties, const QString& ownerLabel, const QString& branchLabel) {
    const auto& [owner, customer, branch] = parties;
    sheet.font(contactFont.points);
    sheet.row(contactStops(), {ownerLabel, owner.VLA_JME, branchLabel, branch.POS_KO1});
    sheet.row({"Telefon:", owner.VLA_TEL, "Telefon", branch.POS_TE1});
    sheet.row({"Fax:", owner.VLA_FAX, "Fax", branch.POS_FA1});
    sheet.row({"E mail", owner.VLA_EML, "E mail", branch.POS_EM1});
}

// The first rows use the font in force at the call, which printInHouseParties leaves at 11, the
// size printContacts sets for the rest.
void printAddresses(Sheet& sheet, const Parties& parties, bool withTowns) {
    const auto& [owner, customer, branch] = parties;
    sheet.row(contactStops(), {"Název", owner.VLA_FIR, "Název", branch.POS_FIR});
    sheet.row({"", owner.VLA_ULI, "", branch.POS_ULI});
    if (withTowns) {
        sheet.row({"", owner.VLA_MES, "", branch.POS_MES});
        sheet.row({"", owner.VLA_PSC, "", branch.POS_PSC});
    }
    sheet.row();
    printContacts(sheet, parties, "Vyřizuje:", "Vyřizuje");
    closeContactBox(sheet);
}

void closeContactBox(Sheet& sheet) {
    sheet.row(contactStops().bordered("LB RB B RB"), {});
}

double SignatureBlock::height() const {
    // These counts mirror the rows of print() and must change with them: four contact rows and the
    // closing one, then the stamp captions, two blank rows and the date. With a date and an issuer
    // that makes 5 + 4 + 1 = 10 lines of the contact font.
    constexpr int contactsAndRule = 5, stampsAndDate = 4;
    return (contactsAndRule + (issued ? stampsAndDate : 0) + issuer.has_value()) * contactFont.lineHeight();
}

void SignatureBlock::print(Sheet& sheet, const Parties& parties) const {
    printContacts(sheet, parties, "Za zhotovitele:", "Za objednatele");
    if (issued) {
        sheet.row({"Razítko a podpis", "", "Razítko a podpis"});
        // The two blank rows keep the side borders and leave space for the stamps and signatures.
        sheet.row();
        sheet.row();
        sheet.row({"Datum :", *issued, "Datum:"});
    }
    if (issuer) sheet.row({"Vystavil :", *issuer});
    closeContactBox(sheet);
}

QStringList headOfficeLines(const PrintTexts& texts) {
    return {texts.VnitroFirma, texts.VnitroAdresa, "IČ " + texts.VnitroIC};
}

void printIssuerLines(Sheet& sheet, const QStringList& lines) {
    sheet.font(11);
    for (const QString& line : lines) {
        // The line is advanced before each text, so the last one stays open.
        sheet.newLine();
        sheet.printAt(leftEdge, line);
    }
}

void printInHouseParties(Sheet& sheet, const Parties& parties, const QString& title,
                         const std::optional<InHouseUnitRows>& units) {
    const Stops halves = Stops(leftEdge, {left(9.5), left(9.5)}).padded();
    sheet.font(12);
    sheet.newLine();
    sheet.row(halves, {"", title});
    sheet.newLine();
    sheet.row(halves.bordered("LRT RT"), {"Zhotovitel:", "Objednatel:"});
    // Set before the early return, so that the rows that follow have this size with or without
    // units.
    sheet.font(11);
    if (!units) return;
    sheet.row(halves.bordered("LR R"), {units->contractor, parties.branch.POS_FIR});
    // The branch's job is joined to the unit's with a slash: "123" and "4" give "123/4".
    sheet.row({"Organizační prvek č: " + parties.owner.VLA_OGP.get(),
               "Organizační prvek č:" + parties.branch.POS_ZAK.trimmed() + '/' + units->job});
    sheet.row({"Objekt:", "Objekt:"});
}

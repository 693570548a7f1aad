/*
 * Builds the submenu of reports from three groups: stock, trade and transfers between warehouses.
 * The targets reach the data through Data only when they are called, so the menu itself can be
 * built while the database is still opening. Some reports are wrapped by headlined(), which sets
 * the headline for their errors; an exception that leaves one of the others goes to the caller of
 * the target as it is.
 */
#include "app/program/menu/Menu.h"

#include "core/DataModules.h"
#include "reports/rental/StateListings.h"
#include "reports/stock/CurrentStock.h"
#include "windows/documents/Failures.h"
#include "windows/exchange/AccountingDialog.h"
#include "windows/reports/BranchReports.h"
#include "windows/reports/CardDialog.h"
#include "windows/reports/DamagedItemsDialog.h"
#include "windows/reports/InvoiceOverviews.h"
#include "windows/reports/PriceListDialog.h"
#include "windows/reports/RentReports.h"
#include "windows/reports/SalesReports.h"
#include "windows/reports/StockDialogs.h"
#include "windows/reports/WarehouseOverviews.h"

namespace {

/// A report whose errors are shown under the headline that the lists give them too.
Target headlined(Target report) {
    // The report is captured by value because the returned target outlives this call; a captured
    // reference would dangle as soon as the menu is built.
    return [report](QWidget* owner, ui::Offset offset) { failingAs(reportFailed, [&] { report(owner, offset); }); };
}

// Gives an invoice class the signature of a Target, so that overviewOf<FakNajem> can stand in a
// table of commands like an ordinary function.
template <class Invoices>
void overviewOf(QWidget* owner, ui::Offset offset) {
    // The invoice object is made afresh for each call, on the shared database. It is a temporary
    // that lives until showInvoiceOverview returns, so nothing may keep a reference to it after
    // that.
    showInvoiceOverview(owner, Invoices(Data->database), offset);
}

// A target must accept an owner and an offset. Functions that take only the data module are
// therefore called through a lambda that drops both, and their offset is left empty because
// nothing uses it.
std::vector<MenuItem> stockReports() {
    return {
        {"Sestava aktuální zásoby na skladě", {140, 50}, reportCurrentStock},
        {"Sestava zásoby na skladě k datu",
         {140, 50},
         [](QWidget* owner, ui::Offset offset) { reportStockAtDate(owner, offset); }},
        {"Sestava skladové karty - změny majetku",
         {130, 30},
         [](QWidget* owner, ui::Offset offset) { reportStockCard(owner, offset); }},
        {"Sestava skladové karty - zápůjčky", {130, 30}, reportRentalCard},
        {"Dokladová sestava skladových pohybů", {130, 70}, reportTurnover},
        {"Výpis otevřených účtů", {}, [](QWidget*, ui::Offset) { VypisOtevrenychUctu(*Data); }},
        {"Výpis změny stavu skladu", {140, 50}, headlined(reportStockMovements)},
        {"Sestava ceníku", {140, 50}, reportPriceList},
        {"Sestava rentability skladu", {130, 70}, reportRentability},
        {"Sestava podlimitních zásob", {}, [](QWidget*, ui::Offset) { PodlimitZas(*Data); }},
        {"Přepočet zásoby skladu na plochu", {140, 50}, reportStockAsArea},
    };
}

std::vector<MenuItem> tradeReports() {
    return {
        {"Sestava vystavených nájemních  faktur", {140, 50}, headlined(overviewOf<FakNajem>)},
        {"Sestava vystavených odprodejních faktur", {140, 50}, headlined(overviewOf<FakOdpro>)},
        {"Sestava historie zápůjčky", {70, 30}, reportRentalHistory},
        {"Sestava kontroly marží", {140, 50}, reportMarginCheck},
        {"Sestava stavu zápůjčky", {70, 30}, reportRentalState},
        {"Sestava zakázky - analytická", {70, 30}, reportRentalAnalysis},
        {"Sestava prodeje za odběratele ", {140, 50}, reportSalesByCustomer},
        {"Nájem položky skladu", {130, 30}, reportItemRent},
        {"Sestava poškozených položek", {180, 80}, reportDamagedItems},
        {"Podkladová sestava fakturace", {140, 50}, headlined(reportBillingBasis)},
        separator,
        {"Export do účetnictví", {50, 20}, exportToAccounting},
    };
}

std::vector<MenuItem> transferReports() {
    return {
        {"Sestava vystavených příjemek", {140, 50}, headlined(showReceiptOverview)},
        {"Sestava vystavených výdejek", {140, 50}, headlined(showIssueSlipOverview)},
        {"Sestava výdeje dle typu", {140, 50}, headlined(reportIssuesByType)},
    };
}

} // namespace

MenuItem informationMenu() {
    const std::vector<MenuItem> reports{
        submenu("Sortiment a sklad", stockReports()),
        submenu("Faktury,  zápůjčky a prodej", tradeReports()),
        submenu("Vnitřní převod mezi sklady", transferReports()),
    };
    return submenu("Informace", reports);
}

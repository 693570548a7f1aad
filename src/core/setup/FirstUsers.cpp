#include "core/Rights.h"
#include "core/setup/FirstRows.h"
#include "core/tables/Users.h"

namespace {

struct RightDefinition {
    Right right;
    const char* name;
};

constexpr RightDefinition rightDefinitions[] = {
    {Right::NewItem, "Nová karta nebo varianta"},
    {Right::EditItem, "Oprava karty"},
    {Right::ChangeRights, "Změna práv"},
    {Right::EditUsers, "Nový uživatel a oprava uživatele"},
    {Right::NewCustomer, "Nový odběratel nebo pobočka"},
    {Right::EditCustomer, "Oprava odběratele nebo pobočky"},
    {Right::NewDelivery, "Vytvoření dodávky"},
    {Right::CreditNotes, "Dobropisy - nové a dnešní"},
    {Right::OlderCreditNotes, "Dobropisy - oprava starších"},
    {Right::SalePrice, "Faktury odprodej - změna ceny"},
    {Right::SaleDiscount, "Faktury odprodej - změna slevy"},
    {Right::Contracts, "Zápůjčky - nové a dnešní"},
    {Right::OlderContracts, "Zápůjčky - oprava starších"},
    {Right::Returns, "Vratky zápůjček - nové a dnešní"},
    {Right::OlderReturns, "Vratky zápůjček - oprava starších"},
    {Right::SaleInvoices, "Faktury odprodej - nové a dnešní"},
    {Right::OlderSaleInvoices, "Faktury odprodej - oprava starších"},
    {Right::RentInvoices, "Faktury pronájem ext. - nové a dnešní"},
    {Right::OlderRentInvoices, "Faktury pronájem ext. - oprava starších"},
    {Right::InternalRentInvoices, "Faktury pronájem int. - nové a dnešní"},
    {Right::OlderInternalRentInvoices, "Faktury pronájem int. - oprava starších"},
    {Right::Deliveries, "Dodávky - nové a dnešní"},
    {Right::OlderDeliveries, "Dodávky - oprava starších"},
    {Right::SupplierReturns, "Vratky dodavateli - nové a dnešní"},
    {Right::OlderSupplierReturns, "Vratky dodavateli - oprava starších"},
    {Right::IssueSlips, "Výdejky - nové a dnešní"},
    {Right::OlderIssueSlips, "Výdejky - oprava starších"},
    {Right::Receipts, "Příjemky - nové a dnešní"},
    {Right::OlderReceipts, "Příjemky - oprava starších"},
    {Right::Reservations, "Rezervace a poškození - nové a dnešní"},
    {Right::OlderReservations, "Rezervace a poškození - oprava starších"},
    {Right::Branches, "Pobočky odběratelů"},
};

void addGroup(db::Database& database, const QString& code, const QString& name) {
    UzivSkup group(database);
    group.append();
    group.UGR_KOD = code;
    group.UGR_NAC = name;
    group.post();
}

void addRights(db::Database& database) {
    UziPopPrav definition(database);
    UziPrava grant(database);
    for (const auto& [right, name] : rightDefinitions) {
        definition.append();
        definition.URT_KOD = codeOf(right);
        definition.URT_NAC = name;
        definition.post();

        grant.append();
        grant.URS_KOD = administratorsGroup;
        grant.URS_URT = codeOf(right);
        grant.URS_URS = 1;
        grant.post();
    }
}

} // namespace

void addFirstUsers(db::Database& database, const NewDatabase& content) {
    // Users and groups share the owner column of the rights. The groups' codes are letters, leaving numbers to users.
    addGroup(database, administratorsGroup, "Správci");
    addGroup(database, ordinaryGroup, "Uživatelé");
    addRights(database);

    Uzivatele user(database);
    user.append();
    user.USR_KOD = "001";
    user.USR_LNA = content.administrator;
    user.USR_PSW = content.storedPassword;
    user.USR_INI = "SP";
    user.USR_GRP = administratorsGroup;
    user.USR_NAC = "Správce";
    user.post();
}

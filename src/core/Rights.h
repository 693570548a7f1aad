#pragma once

#include <QString>

struct Station;

/// What a user may be allowed to do. The numbers are the right codes in the database; each right has its name in
/// rightDefinitions below.
enum class Right {
    NewItem = 1, ///< a card or a variant
    EditItem = 2,
    ChangeRights = 3,
    EditUsers = 4,
    NewCustomer = 6, ///< a customer or a branch
    EditCustomer = 7,
    NewDelivery = 8,
    CreditNotes = 16,
    OlderCreditNotes = 17,
    SalePrice = 18, ///< the unit price of a sale-invoice line
    SaleDiscount = 19,
    Contracts = 20,
    OlderContracts = 21,
    Returns = 22,
    OlderReturns = 23,
    SaleInvoices = 24,
    OlderSaleInvoices = 25,
    RentInvoices = 26,
    OlderRentInvoices = 27,
    InternalRentInvoices = 28,
    OlderInternalRentInvoices = 29,
    Deliveries = 30,
    OlderDeliveries = 31,
    SupplierReturns = 32,
    OlderSupplierReturns = 33,
    IssueSlips = 34,
    OlderIssueSlips = 35,
    Receipts = 36,
    OlderReceipts = 37,
    Reservations = 44, ///< damage protocols too
    OlderReservations = 45,
    Branches = 46, ///< needed besides NewCustomer or EditCustomer
};

/// A right as the database defines it: its code and the name under which the rights' editor lists it.
struct RightDefinition {
    Right right;
    const char* name;
};

/// Every right, once. A new database defines each and grants it to the administrators; a database of an earlier
/// version gains, on opening, those that it does not define (see defineMissingRights).
inline constexpr RightDefinition rightDefinitions[] = {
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

/// The rights that guard one kind of document.
struct DocumentRights {
    Right today; ///< to create documents and to change those dated today
    Right older; ///< to change the others
};

/// "020" for Right::Contracts.
QString codeOf(Right right);

/// Whether the logged-in user has the right. The user's own row decides, even when it denies; else the group's.
bool HasRight(Station& station, Right right);

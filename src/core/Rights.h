#pragma once

#include <QString>

struct Station;

/// What a user may be allowed to do. The numbers are the right codes in the database.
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

/// The rights that guard one kind of document.
struct DocumentRights {
    Right today; ///< to create documents and to change those dated today
    Right older; ///< to change the others
};

/// "020" for Right::Contracts.
QString codeOf(Right right);

/// Whether the logged-in user has the right. The user's own row decides, even when it denies; else the group's.
bool HasRight(Station& station, Right right);

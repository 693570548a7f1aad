#pragma once

#include <functional>

namespace print {
class Sheet;
}

/// Everything that the program prints, under the number by which the firm knows it.
enum class Report {
    IssueSlip = 1,
    Delivery = 2,
    InvoiceOverview = 6,
    PaymentOverview = 7,
    IssueSlipOverview = 8,
    CreditNoteConfirmation = 9,
    CreditNote = 10,
    DeliveryOverview = 11,
    CreditNoteOverview = 12,
    SupplierReturn = 13,
    Receipt = 14,
    ReceiptOverview = 15,
    StockAtDate = 16,
    Turnover = 17,
    StockCard = 18,
    MarginCheck = 22,
    SalesByCustomer = 24,
    Repricing = 25,
    Stocktaking = 26,
    RentalContract = 29,
    RentalReturn = 30,
    SaleInvoice = 31,
    SaleDeliveryNote = 32,
    BranchRentalHistory = 34,
    RentInvoice = 35,
    BranchRentalState = 36,
    InHouseRentInvoice = 37,
    RentalStateListing = 38,
    OpenAccounts = 39,
    ItemHolders = 40,
    StockMovements = 41,
    Offer = 42,
    RentalAnalysis = 44,
    ItemRent = 45,
    PriceList = 46,
    StockRentability = 47,
    RentalCard = 48,
    Reservation = 49,
    CurrentStock = 50,
    StockBelowMinimum = 51,
    DamageProtocol = 52,
    IssuesByType = 53,
    OpenDamagedItems = 54,
    BillingBasis = 55,
    StockAsArea = 56,
    ReturnCheckSheet = 57,
    GeneralInvoice = 58,
    InHouseGeneralInvoice = 59,
};

/// A report with its layout, ready to be run. The layout is called once, however many copies and files are made.
struct Printout {
    Report report;
    std::function<void(print::Sheet&)> layout;
};

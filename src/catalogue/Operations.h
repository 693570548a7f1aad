#pragma once

#include <QStringList>

/// `DEN_OPE`: what made a row of the shop journal or of the rental-store journal.
/// A corrected line posts its difference under the same code, so any code may appear with the opposite sign.
struct JournalOperation {
    static constexpr auto delivery = "001";
    static constexpr auto issue = "002";   ///< to another branch of the firm
    static constexpr auto receipt = "003"; ///< from another branch of the firm
    static constexpr auto sale = "004";
    static constexpr auto creditNote = "008"; ///< goods taken back
    static constexpr auto supplierReturn = "009";
    static constexpr auto stocktaking = "010";
    static constexpr auto repricing = "010";          ///< value only
    static constexpr auto creditNoteDiscount = "208"; ///< value only

    // Only older data has these.
    static constexpr auto saleSpecialDiscount = "104";
    static constexpr auto creditNoteSpecialDiscount = "108";
    static constexpr auto saleQuantityDiscount = "204";
    static constexpr auto tradeDiscount = "300";
};

/// Every operation under which the rows of a sale invoice stand, older data's discounts included.
inline const QStringList saleInvoiceOperations{JournalOperation::sale, JournalOperation::saleSpecialDiscount,
                                               JournalOperation::saleQuantityDiscount};

/// `ZAP_OPE`: what moved pieces out to a customer's branch (positive) or back (negative).
struct RentalOperation {
    static constexpr auto contract = "001";
    static constexpr auto returned = "002";
    static constexpr auto sale = "003"; ///< the customer buys what they had on rent
    static constexpr auto returnCorrection = "004";
};

#pragma once

// What the external and the internal rent invoice have in common.

#include "reports/documents/Blocks.h"
#include "reports/documents/Parties.h"

struct BranchRent;
struct RentInvoiceHeader;

inline constexpr auto pageContinues = "Strana %1, Pokračování na další staně";
QString continuationOf(const RentInvoiceHeader& invoice);

/// Prints it in the installations that have one, and tells whether this is such a one.
bool printLogoOfInstallation(Sheet& sheet, const Station& station);

/// The firm's wording, or else the usual one, with the period after each line. `wording` replaces both.
void printIntroduction(Sheet& sheet, const RentInvoiceHeader& invoice, const QString& wording = {});

// ---- Amounts

Stops amountStops();
/// The same without the margin of the first stop, so that labels line up with the breakdown.
Stops sumStops();
/// In the current stops, which are one of those two.
void printAmount(Sheet& sheet, const QString& label, double amount);

/// Ends the last card's open line and makes room for the sums.
void beginSums(Sheet& sheet);
/// Rent, handling and the invoice's discount, as far as there is more to tell than the total.
void printSums(Sheet& sheet, const BranchRent& rent, double discount);

// ---- The head of an in-house invoice

/// The head office's name, address and identification number, as the configuration's print texts give them.
QStringList headOfficeLines(const PrintTexts& texts);
/// Each on a line of its own at the left edge, under the title.
void printIssuerLines(Sheet& sheet, const QStringList& lines);

/// The two units of an in-house invoice below the box's captions.
struct InHouseUnitRows {
    QString contractor; ///< the unit that runs this system
    QString job;        ///< after the branch's job and "/", in its organisational element
};
/// The title over the box of "Zhotovitel:" and "Objednatel:"; without `units` the box stays open below its captions.
void printInHouseParties(Sheet& sheet, const Parties& parties, const QString& title,
                         const std::optional<InHouseUnitRows>& units);

// ---- Contacts and signatures: the firm's column and the branch's

Stops contactStops();
void printContacts(Sheet& sheet, const Parties& parties, const QString& ownerLabel, const QString& branchLabel);
void closeContactBox(Sheet& sheet);
/// The names and streets of both, with the towns if wanted, above their contacts, in a closed box.
void printAddresses(Sheet& sheet, const Parties& parties, bool withTowns);

struct SignatureBlock {
    /// Without one there is no room for stamps and signatures.
    std::optional<QDate> issued;
    std::optional<QString> issuer;

    /// In centimetres.
    double height() const;
    void print(Sheet& sheet, const Parties& parties) const;
};

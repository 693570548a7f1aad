#pragma once

#include <QStringList>

namespace db {
class Database;
}

/// The numbers of the texts that the firm words for its printed documents.
namespace TextNumber {
inline constexpr auto InvoiceNote = "001"; ///< on sale invoices and general invoices
inline constexpr auto Contract = "003";
inline constexpr auto Return = "004";
inline constexpr auto RentInvoiceIntroduction = "005";
inline constexpr auto Issuer = "006";
inline constexpr auto Title = "007";
inline constexpr auto BelowTotals = "008"; ///< also on offers
} // namespace TextNumber

struct DocumentText {
    QStringList lines;
    int fontSize = 0; ///< 0 when there is no line
};

DocumentText documentText(db::Database& database, const QString& number);

/// Replaces the text. Blank lines are not kept, and a line is cut to 160 characters.
void saveDocumentText(db::Database& database, const QString& number, const DocumentText& text);

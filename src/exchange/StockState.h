#pragma once

#include <QByteArray>
#include <QString>

struct Station;
struct VydejkyPujc;

/// Which stock a stock-state document carries.
enum class StockOf { RentalStore, Shop };

/// Every variant in stock as an issue slip that the new database books as a receipt. It first makes the owner's unit
/// the current warehouse, which stays so afterwards.
QByteArray stockStateDocument(Station& station, StockOf stock, const QString& caption);

/// "Export stavu skladu jako výdejka ( Brelinda )"
void ExportStavuSkladu(Station& station);
/// "Export stavu skladu jako výdejka ( prodej )"
void ExportStavuSkladuProdej(Station& station);

/// One issue slip to another unit, with its lines from the journal, as the receiving unit books it as a receipt. Its
/// source is the current warehouse.
QByteArray issueSlipDocument(Station& station, const VydejkyPujc& slip);
/// Asks for the file, offering the slip's number, and asks before it replaces one. A failure is shown, and leaves an
/// earlier file as it was.
void exportIssueSlip(Station& station, const VydejkyPujc& slip);

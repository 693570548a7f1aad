#pragma once

#include <QByteArray>
#include <QString>

struct Station;

/// Which stock a stock-state document carries.
enum class StockOf { RentalStore, Shop };

/// Every variant in stock as an issue slip that the new database books as a receipt. It first makes the owner's unit
/// the current warehouse, which stays so afterwards.
QByteArray stockStateDocument(Station& station, StockOf stock, const QString& caption);

/// "Export stavu skladu jako výdejka ( Brelinda )"
void ExportStavuSkladu(Station& station);
/// "Export stavu skladu jako výdejka ( prodej )"
void ExportStavuSkladuProdej(Station& station);

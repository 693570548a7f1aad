#pragma once

#include "exchange/ExchangeDocument.h"

#include <QByteArray>

struct Station;

// The items and the customers as a new year's database takes them over. Discarded cards and hidden customers and
// branches stay behind, unless the stock, the rentals or the reservations still name them.

extern const Attribute cardAttributes[28];
extern const Attribute variantAttributes[6];
extern const Attribute customerAttributes[37];
extern const Attribute branchAttributes[29];

// The documents' bytes, with a progress of that caption.
QByteArray itemsDocument(Station& station, const QString& caption);
QByteArray customersDocument(Station& station, const QString& caption);

/// "Export sortimentu ( převod roku )"
void ExportSortimentu(Station& station);
/// "Export odběratelů ( převod roku )"
void ExportOdberatelu(Station& station);

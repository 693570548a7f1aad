#pragma once

#include <QString>

struct Station;

/// Previews every item card with its price in the list of that letter. The spreadsheet holds the whole cards.
void SesCenik(Station& station, const QString& letter, bool toSpreadsheet);

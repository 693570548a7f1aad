#pragma once

// What the floors of the histories share: the movements with what a history needs of them, put in order as a history
// is, and written as its file.

#include "rental/History.h"

#include <span>
#include <vector>

/// The movements of every kind of document with their headers, cards and groups, in the columns that `plainHistory`
/// reads; `condition` goes on the WHERE of each kind, its values once for each of the three.
QString movementsWhere(const QString& condition);

/// The rows in the order of rent, those of a card in one document added up.
History plainHistory(const std::vector<QVariantList>& rows);

/// A history file's text as the history table holds its rows, each cell quoted and followed by a comma.
QString historyText(std::span<const HistoryRow> rows);

void writeHistory(const QString& folder, const QString& name, std::span<const HistoryRow> rows);

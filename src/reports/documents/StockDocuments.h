#pragma once

// The repricing and the stocktaking of the rental store. Each prints the row that its header stands on with its lines;
// what they are given must outlive the printout.

#include "reports/Report.h"

struct InveHlavPujc;
struct PrecHlav;
struct PrecPol;
struct Station;

/// Report 25, in landscape.
Printout repricingDocument(const PrecHlav& header, PrecPol& lines);

/// The five listings of report 26, in the order of their choice.
enum class StocktakingListing { Differences = 1, NotEmpty, Complete, NotEmptyAtStockPrices, CompleteAtStockPrices };

/// Report 26 of the stocktaking on which `header` stands, with all its lines in card order. The listings at stock
/// prices spread each card's difference over its variants as the snapshot has them.
Printout stocktakingDocument(const Station& station, const InveHlavPujc& header, StocktakingListing listing);

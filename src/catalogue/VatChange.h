#pragma once

#include "core/Station.h"

/// Moves every item card from the previous high or reduced VAT rate of the configuration to the current one.
/// Documents keep the rates that they were issued with.
void convertItemVatRates(Station& station);

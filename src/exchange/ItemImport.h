#pragma once

#include "exchange/Imports.h"

/// "Sor": the item cards and their variants that the new year's database lacks. Those it has stay as they are, and a
/// variant comes in whether or not its card does.
std::unique_ptr<DocumentSteps> itemSteps(Station& station, const ImportTarget&);

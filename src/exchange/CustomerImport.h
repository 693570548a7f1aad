#pragma once

#include "exchange/Imports.h"

/// "Odb": the customers and their branches that the new year's database lacks. Those it has stay as they are.
std::unique_ptr<DocumentSteps> customerSteps(Station& station, const ImportTarget&);

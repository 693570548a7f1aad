#pragma once

#include "exchange/Imports.h"

/// "Prc": new sale prices for cards that exist, each through a line of a repricing. The document goes onto the
/// repricing that the command lends, or else onto one that it makes and numbers itself. Unknown cards pass silently.
std::unique_ptr<DocumentSteps> repricingSteps(Station& station, const ImportTarget& target);

/// "Import" of the repricing list: asks for a file, makes and numbers a new repricing on `header` and imports the
/// file onto it. The repricing stays even when the file cannot be read; when no number can be taken, the file is not
/// read and the Error goes up. "Import přecenění dokončen." follows a file read to its end, and a cancelled choice.
void importRepricingFile(Station& station, PrecHlav& header);

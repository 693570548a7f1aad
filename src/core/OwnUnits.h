#pragma once

struct Prodejny;

/// Deletes the cursor's unit. Throws while an issue slip or a receipt names it.
void deleteOwnUnit(Prodejny& unit);

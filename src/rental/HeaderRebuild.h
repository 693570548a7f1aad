#pragma once

// Each totals the journal rows of the document that the cursor stands on, in the price mode of warehouse documents, and
// stores the result in its header. A failure, such as RowLocked while another station is editing the document, changes
// nothing and reaches the caller.

#include "core/Configuration.h"

struct Dobropisy;
struct DodavkyPujc;
struct Faktury;
struct Station;
struct Uctenky;

/// `HLA_PCA` gets the total with VAT, whatever the price mode.
void OpravaHlavicky(Station& station, DodavkyPujc& delivery);
void OpravaHlavicky(Station& station, Faktury& shopInvoice);
void OpravaHlavicky(Station& station, Uctenky& cashReceipt);
/// In the credit note's own price mode.
void OpravaHlavicky(Station& station, Dobropisy& creditNote, PriceMode mode);

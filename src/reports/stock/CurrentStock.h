#pragma once

// Today's stock of the rental store, card by card.

#include <QString>

struct Sortiment;
struct Station;

/// Which item cards a report of the current stock covers.
struct CardChoice {
    enum Variant { All = 1, InStore, OfKind, OfGroup };

    Variant variant = All;
    /// The kind or the group, compared with the card's exactly, blanks and letter case included.
    QString code = {};

    bool takes(const Sortiment& item) const;
};

/// The chosen cards by name with what is owned, lent and in the store. Previews.
void SesAktStavSkl(Station& station, const CardChoice& choice);

/// The cards by number whose minimum is above their free quantity, reservations deducted. Previews.
void PodlimitZas(Station& station);

/// The area of what lies in the store of each chosen card, by group with the group's sum and the whole sum.
/// Writes its text file and its spreadsheet, and previews.
void SesPloSkl(Station& station, const CardChoice& choice);

#pragma once

#include <QString>

struct Station;

/// What a branch has out today, by group of items, with each card's statistical figure summed per group. Writes its
/// files, and previews unless the branch has no rental state or does not exist.
void SesAnaZak(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet);

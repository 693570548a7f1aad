#pragma once

#include <QString>

struct Station;

/// The damage lines still holding pieces whose repair shop is exactly `repairShop`, by document, in the preview.
void SestavaOrevrenychReklamaci(Station& station, const QString& repairShop);

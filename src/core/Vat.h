#pragma once

#include "core/Configuration.h"

// A rate belongs to a VAT class when it is the class's current or previous rate, so older documents keep their totals.
// The numbers in the names are names only.
bool IsDan22(const Configuration& configuration, int rate);
bool IsDan05(const Configuration& configuration, int rate);
bool IsDan00(const Configuration& configuration, int rate);

/// Whether a typed rate is one of the three current ones; when it is not, a message lists them.
bool KontrolaSazbyDPH(const Configuration& configuration, const QString& typed);
/// Whether a line's rate, rounded to whole percent, belongs to a class; when it does not, the same message.
bool hasVatClass(const Configuration& configuration, double rate);

inline double withoutVat(double gross, double rate) {
    return gross / (1 + rate / 100);
}

inline double withVat(double net, double rate) {
    return net * (1 + rate / 100);
}

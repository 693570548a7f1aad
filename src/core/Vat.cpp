#include "core/Vat.h"

#include "platform/system/Messages.h"

#include <QStringList>

bool IsDan22(const Configuration& configuration, int rate) {
    return rate == configuration.vat.high || rate == configuration.previousVat.high;
}

bool IsDan05(const Configuration& configuration, int rate) {
    return rate == configuration.vat.reduced || rate == configuration.previousVat.reduced;
}

bool IsDan00(const Configuration& configuration, int rate) {
    return rate == configuration.vat.zero || rate == configuration.previousVat.zero;
}

bool KontrolaSazbyDPH(const Configuration& configuration, const QString& typed) {
    const VatRates& vat = configuration.vat;
    const QStringList rates{QString::number(vat.zero), QString::number(vat.reduced), QString::number(vat.high)};
    if (rates.contains(typed.trimmed())) return true;
    sys::showMessage("Daň může nabývat pouze hodnot " + rates.join(',') + '%');
    return false;
}

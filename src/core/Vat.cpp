/*
 * Sorts VAT rates into classes by comparing them with the configured current and previous rates,
 * and refuses with a message a rate that fits nowhere. A typed rate must be a current one, while a
 * line's rate may also be a previous one.
 */
#include "core/Vat.h"

#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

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

namespace {

QStringList currentRates(const Configuration& configuration) {
    const VatRates& vat = configuration.vat;
    return {QString::number(vat.zero), QString::number(vat.reduced), QString::number(vat.high)};
}

bool refuseRate(const Configuration& configuration) {
    sys::showMessage("Daň může nabývat pouze hodnot " + currentRates(configuration).join(',') + '%');
    return false;
}

} // namespace

bool KontrolaSazbyDPH(const Configuration& configuration, const QString& typed) {
    // The rates are compared as text: with 21 configured, " 21 " passes but "21.0" does not.
    // refuseRate answers false, so it also supplies the result.
    return currentRates(configuration).contains(typed.trimmed()) || refuseRate(configuration);
}

bool hasVatClass(const Configuration& configuration, double rate) {
    // A half goes to the even neighbour: 20.5 becomes 20, and 21.5 becomes 22.
    const int wholeRate = static_cast<int>(text::roundHalfEven(rate));
    return IsDan22(configuration, wholeRate) || IsDan05(configuration, wholeRate) ||
           IsDan00(configuration, wholeRate) || refuseRate(configuration);
}

#include "exchange/RepeatedFailures.h"

#include "platform/system/Messages.h"
#include "platform/text/Numbers.h"

bool RepeatedFailures::isShown(const QString& failure) {
    const qint64 times = ++times_[failure];
    if (times == shownAlike + 1) keptBack_.push_back(failure);
    return times <= shownAlike;
}

RepeatedFailures::~RepeatedFailures() {
    if (keptBack_.empty()) return;
    QString message = QString("Tato hlášení se po %1 zobrazeních už neukazovala:").arg(shownAlike);
    for (const QString& failure : keptBack_)
        message += "\n„" + failure.trimmed() + "“ ještě " +
                   text::formatted(double(times_.value(failure) - shownAlike), "#,##0") + "krát";
    sys::showMessage(message);
}

void showFailure(const QString& failure) {
    // A box raised inside a transaction waits for its end, in order and with none dropped, so what is counted here is
    // what the clerk is shown, in the order shown.
    if (RepeatedFailures* file = RepeatedFailures::current(); file && !file->isShown(failure)) return;
    sys::showMessage(failure);
}

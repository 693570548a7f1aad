#include "core/Rights.h"

#include "core/Station.h"
#include "core/tables/Users.h"
#include "platform/text/Strings.h"

QString codeOf(Right right) {
    return text::zeroPadded(static_cast<int>(right), 3);
}

bool HasRight(Station& station, Right right) {
    UziPrava granted(station.database);
    const auto findRowOf = [&](const QString& owner) { return granted.find(granted.URT, codeOf(right), owner); };
    return (findRowOf(station.user.code) || findRowOf(station.user.group)) && granted.URS_URS > 0;
}

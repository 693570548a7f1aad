/*
 * Decides whether the logged-in user has a right by looking up the grant under the right's number,
 * written as three digits.
 */
#include "core/Rights.h"

#include "core/Station.h"
#include "core/users/Grants.h"
#include "platform/text/Strings.h"

QString codeOf(Right right) {
    return text::zeroPadded(static_cast<int>(right), 3);
}

bool HasRight(Station& station, Right right) {
    const RightsOwner user = RightsOwner::ofUser(station.user.code, station.user.group);
    return grantOf(station.database, user, codeOf(right)).isGranted;
}

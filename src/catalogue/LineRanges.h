#pragma once

// Documents with a line table of their own: each routine narrows the cursor to the lines of one document and leaves it
// on the first.

#include "core/tables/Shop.h"
#include "core/tables/Stocktaking.h"

inline void GetDokladInventuraPujc(InvePolPujc& lines, const QString& number) {
    lines.setRange(lines.KAV, number);
}

inline void GetDokladInventura(InvePol& lines, const QString& number) {
    lines.setRange(lines.KAV, number);
}

inline void GetDokladObjed(ObjPol& lines, const QString& number) {
    lines.setRange(lines.DO1, number);
}

inline void GetDokladBlokace(BlokacePolozky& lines, const QString& number) {
    lines.setRange(lines.DO1, number);
}

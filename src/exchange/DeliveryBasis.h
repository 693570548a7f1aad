#pragma once

// The lines of a delivery that the price-calculation module has prepared in its basis file.

#include "platform/db/EditLock.h"

#include <QString>

#include <functional>
#include <optional>

namespace db {
class Text;
}
struct DocumentLines;
struct Station;
struct WarehouseHeader;

/// The delivery that its window has open: the header in insert or in edit, the grid's lines, and the window's lock,
/// which a delivery numbered here takes.
struct OpenDelivery {
    WarehouseHeader& header;
    const db::Text& supplier; ///< of the header
    DocumentLines& lines;
    std::optional<db::EditLock>& lock;
};

/// The file in the import folder, in any case of its name.
inline constexpr auto basisFileName = "Pod0000.dbf";

/// Takes into the delivery every row of the basis file that carries the number `askNumber` gives, trimmed and in
/// capitals, and posts each as a typed line is posted, at the card's price A; a new delivery takes its number first.
/// One import runs at a time, and `importRunning` is set while it does.
///
/// The rows are all read before anything is written, so a damaged file imports nothing. A row whose card or variant
/// is missing is named and left out. The run is one transaction: when a card's books cannot be written, or the
/// database fails, all of it is rolled back, the number a new delivery took included, and an Error says so.
void PodkladyImport(Station& station, const OpenDelivery& delivery,
                    const std::function<std::optional<QString>()>& askNumber);

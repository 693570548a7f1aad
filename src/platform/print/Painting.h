#pragma once

#include "platform/print/Document.h"

class QPagedPaintDevice;
class QPainter;

namespace print {

/// Borders are solid, black and this thin.
inline constexpr double borderWidth = 0.4 * centimetresPerPoint;

QColor colourOf(const Shade& shade);

/// Paints with the paper's corner at the painter's origin.
void paintPage(QPainter& painter, const Page& page, double dotsPerCentimetre);

/// Paints every page, `copies` times over, on a device whose origin is the paper's corner; throws when it fails.
/// Meanwhile a gauge shows `status` and the number of the page.
void paintDocument(QPagedPaintDevice& device, const Document& document, int copies, const QString& status);

} // namespace print

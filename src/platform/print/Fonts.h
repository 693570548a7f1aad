#pragma once

#include "platform/print/Document.h"

#include <QFont>
#include <QStringList>

namespace print {

/// The families that may draw a face, best first. All have the same letter widths.
QStringList families(Face face);

/// The font with an em of `pixels`, set up so that its letters advance exactly as textWidth() counts them.
QFont deviceFont(const Font& font, int pixels);

/// In centimetres, from the font's design: the same for every screen and printer.
double textWidth(QStringView text, const Font& font);

} // namespace print

#include "platform/print/Stops.h"

#include <QStringList>

#include <stdexcept>

namespace print {

Stops::Stops(double start, std::vector<Stop> stops) : stops_(std::move(stops)) {
    if (!stops_.empty()) stops_.front().position = start;
}

Stops Stops::padded(int margin) const {
    Stops changed = *this;
    for (Stop& stop : changed.stops_)
        stop.margin = margin;
    return changed;
}

Stops Stops::shaded(int percent) const {
    Stops changed = *this;
    for (Stop& stop : changed.stops_)
        stop.shade = percent;
    return changed;
}

Stops Stops::bordered(const QString& words) const {
    QStringList borders = words.split(' ', Qt::SkipEmptyParts);
    if (borders.size() == 1) borders.fill(words, std::ssize(stops_));
    if (borders.size() != std::ssize(stops_))
        throw std::logic_error("the borders do not match the stops: " + words.toStdString());

    Stops changed = *this;
    for (Stop& stop : changed.stops_)
        stop.borders = borders.takeFirst().remove('-');
    return changed;
}

} // namespace print

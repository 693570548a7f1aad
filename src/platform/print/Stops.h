#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace print {

enum class Justify { Left, Right, Centre, Block };

/// The usual distance between a stop's edges and its text, in hundredths of an inch.
inline constexpr int usualMargin = 5;
/// The grey behind column captions, in percent.
inline constexpr int captionShade = 10;

/// One tab stop: a cell of every line printed while it is set. A stop without width has no margin, borders or shade.
struct Stop {
    Justify justify = Justify::Left;
    double width = 0;
    /// Without one it starts where the previous stop ends, the first at the left margin.
    std::optional<double> position = {};
    int margin = 0;
    /// Any of the letters L, R, T and B.
    QString borders = {};
    int shade = 0;

    Stop at(double start) const {
        Stop moved = *this;
        moved.position = start;
        return moved;
    }
};

inline Stop left(double width) {
    return {Justify::Left, width};
}
inline Stop right(double width) {
    return {Justify::Right, width};
}
inline Stop centre(double width) {
    return {Justify::Centre, width};
}

/// A row of tab stops. The lines of a box are variations of one row:
///
///     const Stops box = Stops(1.0, {left(7.0), left(1.5), right(3.5)}).padded();
///     sheet.stops(box.bordered("LT T RT"));
class Stops {
public:
    Stops() = default;
    /// The stops follow one another from `start`.
    Stops(double start, std::vector<Stop> stops);
    explicit Stops(std::vector<Stop> stops) : stops_(std::move(stops)) {}

    // Each gives a changed copy.
    [[nodiscard]] Stops padded(int margin = usualMargin) const;
    [[nodiscard]] Stops shaded(int percent = captionShade) const;
    /// One word of the letters L, R, T and B for each stop, "-" for no border. A single word holds for all stops.
    [[nodiscard]] Stops bordered(const QString& words) const;

    Stop& operator[](size_t index) { return stops_.at(index); }
    const std::vector<Stop>& all() const { return stops_; }

private:
    std::vector<Stop> stops_;
};

} // namespace print

#pragma once

#include <QToolBar>

#include <optional>
#include <utility>
#include <vector>

namespace ui {

/// A row of buttons, each a picture over a label, all as wide as the widest. Given less room than that, each is only
/// as wide as itself, and then the widest give way first: their labels are shortened, and where not even one letter
/// fits, only the picture stays. The tips and the commands' own texts stay whole.
class ToolBar : public QToolBar {
public:
    explicit ToolBar(QWidget* parent = nullptr);

    /// Takes no more than `width` where its pictures allow; with room enough, every button is as wide as the widest.
    /// False when it stands fitted to that room already, and nothing changed.
    bool fitTo(int width);
    /// Whether the last `fitTo` gave less room than every button as wide as the widest.
    bool isNarrowed() const { return isNarrowed_; }
    QSize sizeHint() const override;

private:
    struct Measure {
        std::vector<int> buttons; ///< as wide as each button's picture and whole label make it
        int rest = 0;             ///< the bar's own margins and the gaps between the buttons
    };

    int spare() const;
    const Measure& measure();
    void showIn(QAction& command, int natural, int width);

    Measure measure_;
    bool isNarrowed_ = false;
    /// The room and the scale that the buttons were last fitted to.
    std::optional<std::pair<int, qreal>> fitted_;
};

} // namespace ui

#pragma once

#include "core/Configuration.h"
#include "core/Rights.h"
#include "platform/ui/ListWindow.h"

/// For a command that needs a right: `command(...).onlyIf(userHas(Right::NewItem))`.
ui::Condition userHas(Right right);

/// Pickers and line editors anchored to the last list (`ui::Anchor::LastList`) open at an offset from this corner.
void recordAsLastList(QPoint corner);

/// A list of documents or cards. The windows opened from it are placed by its position, and it can remember its size.
class Overview : public ui::ListWindow {
public:
    using ListWindow::ListWindow;

    void done(int result) override;

protected:
    // The list opens at the size that the configuration file holds, and writes its size back when it closes.
    void rememberHeight(WindowSize height);
    /// The default width grows to fit the columns, so declare those first.
    void rememberSize(WindowSize width, WindowSize height);

    void activated() override;

private:
    std::optional<WindowSize> width_;
    std::optional<WindowSize> height_;
};

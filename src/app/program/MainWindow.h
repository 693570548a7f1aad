#pragma once

#include "platform/ui/IconDrawings.h"
#include "rental/ReservationSweep.h"

#include <QMainWindow>
#include <QTimer>

#include <optional>
#include <vector>

struct MenuItem;
struct ToolButton;
class QScreen;
namespace ui {
class StatusBar;
class ToolBar;
} // namespace ui

/// The strip with the menu and the toolbar, from which every other window is opened. It is built before the login,
/// and shown after it.
class TZakladniForm : public QMainWindow {
public:
    TZakladniForm();
    /// Names the firm and the logged-in user, and shows the window where it was last.
    void showForStation();
    /// Draws the window once into a picture, so that its first paint finds its drawings and glyphs ready.
    void drawAhead();

    /// After a switch, the warehouse takes the place of the version and the owner.
    static QString captionForWarehouse(const QString& code, const QString& name);

    ReservationSweep& sweep() { return sweep_; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QAction* actionFor(const MenuItem& item);
    void addMenus();
    void addTools(const std::vector<ToolButton>& buttons);
    void fitToItsScreen();
    void fitTo(const QScreen& screen);
    void takeToolDrawings();
    void addStatus();
    void returnToConfiguredPosition();
    void askAgainToBeShown();

    ui::ToolBar* tools_ = nullptr;
    ui::StatusBar* status_ = nullptr;
    std::optional<ui::IconDrawings> toolDrawings_;
    ReservationSweep sweep_;
    QTimer notYetOnScreen_;
};

#pragma once

#include "app/program/MainWindow.h"
#include "core/DataModules.h"
#include "platform/ui/ColourDialogs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintServices.h"
#include "platform/ui/ProgressWindows.h"
#include "platform/ui/ToolkitFiles.h"
#include "windows/core/PrintDialog.h"

#include <future>
#include <optional>

/// One run of the program: what it shows things with, its data modules and its main window.
class Program {
public:
    /// Starts reading the configuration in the folder and opening the database, in a thread of its own; this may
    /// come before the application exists, and what goes wrong is told by `start`.
    void open(const QString& programFolder);

    /// Opens as above, unless that has begun, logs the user in and shows the main window. On false the program must
    /// end; whatever there was to say about it has been shown.
    bool start(const QString& programFolder);

    /// For a user who has started the program a second time.
    static void bringToFront();

private:
    ui::ToolkitFiles toolkitFiles_;
    ui::ScreenMessenger messenger_;
    ui::ProgressWindows progressWindows_;
    ui::PrintServices printServices_;
    ui::ScreenColourDialogs colourDialogs_;
    PrintDialogs printDialogs_;

    TData data_;
    TDataPujc dataPujc_{data_};
    TDataVol dataVol_{data_};
    std::future<void> opening_;
    std::optional<TZakladniForm> mainWindow_;
};

#pragma once

#include <QString>

/// One whole run, from reading the configuration in the folder until the main window closes. False when the start-up
/// or the login fails; whatever there was to say about it has been shown.
bool runProgram(const QString& programFolder);

/// Brings the running program to the front, for a user who has started it a second time.
void raiseProgram();

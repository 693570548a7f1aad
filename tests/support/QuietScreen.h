#pragma once

#include <QString>

#include <iostream>

/// Without a screen Qt complains about every window that it cannot raise or size.
inline void logUnlessAboutTheScreen(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith("This plugin does not support")) std::cerr << message.toStdString() << '\n';
}

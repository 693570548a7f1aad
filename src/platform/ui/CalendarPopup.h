#pragma once

#include <QDate>

#include <functional>

class QWidget;

namespace ui {

/// Drops a calendar below the field, under its title if it has one. Enter or a click chooses a day; Esc or a click
/// elsewhere closes it.
void showCalendarPopup(QWidget& field, QDate day, std::function<void(QDate)> chosen, const QString& title = {});

} // namespace ui

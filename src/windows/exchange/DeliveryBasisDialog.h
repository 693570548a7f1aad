#pragma once

#include <QString>

#include <optional>

class QWidget;

/// Asks for the number of the basis document whose lines a delivery takes. Nothing when the user gives up.
std::optional<QString> askBasisNumber(QWidget* owner);

#pragma once

#include <QString>

/// Writes a Kvelmira.ini for the database of `alias`, with prices without VAT and the VAT rates in force, and with
/// every other key as a comment that shows its default.
void writeDefaultConfiguration(const QString& programFolder, const QString& alias);

#pragma once

#include <QString>

/// Shows the note of the document with this number, and stores it when the user confirms.
void GetPoznamky(const QString& document);

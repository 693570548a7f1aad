#pragma once

// The reports on one branch of a customer. Each writes its spreadsheet on request and goes to the preview.

#include <QString>

struct Station;

/// Every movement, card by card, with the running state.
void SesHisZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet);

/// What is out today, with the cards that have all come back.
void SesStaZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet);

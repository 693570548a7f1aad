#pragma once

// The reports on one branch of a customer. Each writes its spreadsheet on request and goes to the preview.

#include <QString>

struct Station;
namespace print {
class Sheet;
}

/// The title of the reports on a branch and of the billing basis, in 12 points, and then 10 points for the table.
void printHead(print::Sheet& sheet, const QString& title);

/// Every movement, card by card, with the running state.
void SesHisZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet);

/// What is out today, with the cards that have all come back.
void SesStaZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet);

#pragma once

#include <QDateTime>
#include <QString>

namespace ui {

// These take what is missing from the reference: "5" is the fifth of its month, "5.4" a day of its year, "150324" is
// ddmmyy, and a leading separator is the reference itself. Text of no such form is emptied and gives false.
// Whether the result is a real date or time is for the caller to find out.
bool CompleteDateText(QString& text, QDate reference);
bool CompleteTimeText(QString& text, QTime reference);

} // namespace ui

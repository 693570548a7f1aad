#pragma once

// A file whose elements all fail alike would show one box for each of them, a million for a million elements, and no
// clerk gets through that. So for the length of one file's import each failure text is shown a few times only; the
// rest are counted, and one box after the file says how many more of each there were.

#include "platform/system/Replaceable.h"

#include <QHash>
#include <QString>

#include <vector>

/// How many boxes of one failure text a file shows.
inline constexpr int shownAlike = 20;

/// Installed for the import of one file; when it ends, it tells of the failures that it kept back.
class RepeatedFailures : public sys::Replaceable<RepeatedFailures> {
public:
    RepeatedFailures() = default;
    ~RepeatedFailures() override;

    /// Counts the failure; false once its text has been shown often enough.
    bool isShown(const QString& failure);

private:
    QHash<QString, qint64> times_;
    /// In the order in which each was first kept back.
    std::vector<QString> keptBack_;
};

/// The box of an element, a line or a row that failed: a value that cannot be read, an element left out, a card or a
/// customer that the database lacks. While a file is imported, one text is shown no more than `shownAlike` times.
void showFailure(const QString& failure);

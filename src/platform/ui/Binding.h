#pragma once

#include "platform/ui/Guard.h"

#include <QObject>
#include <QVariant>

#include <memory>

namespace db {
class Field;
}

namespace ui {

/// Keeps a control in step with a field of a cursor's current row. The table must outlive the window.
class Binding : public QObject {
public:
    /// `show` is called at once, and then whenever the field has another value or the cursor another row.
    Binding(QObject* control, db::Field& field, Action show);

    db::Field& field() const { return field_; }
    /// The field, with its row put into edit if it was not.
    db::Field& edited();
    /// Shows a change now that would otherwise be shown when the program is idle.
    void catchUp();

private:
    db::Field& field_;
    Action show_;
    QVariant shown_;
    qint64 row_ = 0;
    bool mustShow_ = true;
    bool isDue_ = false;
    std::shared_ptr<void> watch_;
};

} // namespace ui

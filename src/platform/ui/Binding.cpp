#include "platform/ui/Binding.h"

#include "platform/db/Table.h"

namespace ui {

Binding::Binding(QObject* control, db::Field& field, Action show)
    : QObject(control), field_(field), show_(std::move(show)) {
    watch_ = field.table().watch([this](db::Change) {
        // A row in edit is a buffer, which is safe to read even in the middle of a transaction.
        if (field_.table().isEditing())
            catchUp();
        else if (!std::exchange(isDue_, true))
            QMetaObject::invokeMethod(this, guard([this] { catchUp(); }), Qt::QueuedConnection);
    });
    catchUp();
}

db::Field& Binding::edited() {
    field_.table().edit();
    return field_;
}

void Binding::catchUp() {
    isDue_ = false;
    const bool isSameValue = std::exchange(shown_, field_.value()) == field_.value();
    const bool isSameRow = std::exchange(row_, field_.table().bookmark()) == field_.table().bookmark();
    if (std::exchange(mustShow_, false) || !isSameValue || !isSameRow) show_();
}

} // namespace ui

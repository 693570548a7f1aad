#pragma once

#include "platform/ui/Editor.h"

/// The last number used in each series of documents, on the row of Data->ffCiselnik. Nothing is validated.
struct TCisRadyEdit : ui::Editor {
    explicit TCisRadyEdit(QWidget* owner);
};

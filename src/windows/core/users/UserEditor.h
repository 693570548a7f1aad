#pragma once

#include "platform/ui/Editor.h"

/// Edits the current row of Data->ffUzivatele.
class TUsrPolEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{70, 30};

    explicit TUsrPolEdit(QWidget* owner);

private:
    bool confirm() override;

    ui::Edit* password_;
};

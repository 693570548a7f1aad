#pragma once

// The names of an offer's phases, which only its printout uses.

#include "platform/ui/Editor.h"
#include "platform/ui/ListWindow.h"

/// "Přehled fází": the phases of one offer.
struct TPrehledFazi : ui::ListWindow {
    static constexpr ui::Offset offset{30, 30};
    TPrehledFazi(QWidget* owner, const QString& offer);
    ~TPrehledFazi() override;
};

/// "Editace názvu fáze".
struct TPopisFazeEdit : ui::Editor {
    static constexpr ui::Offset offset{-40, 30};
    explicit TPopisFazeEdit(QWidget* owner);
};

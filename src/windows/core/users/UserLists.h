#pragma once

#include "platform/ui/ListWindow.h"

/// The users.
class TPrehledUzivatelu : public ui::ListWindow {
public:
    explicit TPrehledUzivatelu(QWidget* owner);

private:
    void editUser();
};

/// The groups of users, which come with the database.
class TPrehledSkupUziv : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{190, 80};
    static const db::Field& key();

    explicit TPrehledSkupUziv(QWidget* owner);
};

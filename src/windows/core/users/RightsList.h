/*
 * Declares the list of rights of one user or group, whose rows live in an in-memory table.
 */
#pragma once

#include "core/users/Grants.h"
#include "platform/ui/ListWindow.h"

/// Every right, as it stands for a user or for a group.
class TPrehledPravUzi : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{-40, 50};

    TPrehledPravUzi(QWidget* parent, const RightsOwner& owner);

private:
    struct Lines : db::Table {
        Lines() : Table(db::InMemory) {}

        // Not among the columns shown; it ties a line to its right for readRights(), turnOver()
        // and derive().
        db::Text code{this, "code", 3};
        db::Text name{this, "name", 40, "Název funkce programu"};
        db::Text source{this, "source", 8, "Typ práva"};
        db::Flag isGranted{this, "isGranted", "Hodn."};
    };

    // Reading again on activation picks up grants changed while another window was in front.
    void activated() override { readRights(); }
    void readRights();
    void turnOver();
    void derive();

    RightsOwner owner_;
    Lines line_;
};

#pragma once

#include "platform/ui/SearchDialog.h"
#include "windows/core/Overview.h"

struct Sortiment;

/// The picker of item cards, by name. On `Data->ffSortiment` it opens on the remembered item, and remembers the one
/// on which it closes.
class TPrehledSortimentu : public Overview {
public:
    static constexpr ui::Offset offset{50, 102, ui::Anchor::LastList};

    TPrehledSortimentu(QWidget* owner, Sortiment& item);

    void done(int result) override;

private:
    /// A picker is placed by the list behind it, and must not take that list's place.
    void activated() override {}
    bool isOnSharedCursor() const;
};

/// Finds an item by its name, card number or price A. The overview of the stock then opens in that order.
class TSorHle : public ui::SearchDialog {
public:
    TSorHle(QWidget* owner, Sortiment& item);

    void accept() override;

private:
    const Sortiment& item_;
};

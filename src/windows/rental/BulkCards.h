#pragma once

#include "platform/ui/ListWindow.h"
#include "platform/ui/SearchDialog.h"
#include "rental/BulkCards.h"

struct HroKar;

/// The register of bulk cards, on `Data->ffHroKar` in the order of their numbers.
class TPrehledHroKar : public ui::ListWindow {
public:
    explicit TPrehledHroKar(QWidget* owner);

private:
    void editCard(bool isNew);
};

/// Finds a bulk card by its name or number, and leaves the cards in that order.
class THroSorHle : public ui::SearchDialog {
public:
    THroSorHle(QWidget* owner, HroKar& cards);
};

/// What the components of a bulk card need for one set, and how much of each is free.
class TInfoHroKar : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{-70, 50};

    TInfoHroKar(QWidget* owner, const QString& bulkCard);

private:
    MemHro stock_;
};

#pragma once

// F3 of a reservation: whole sets of a bulk card at once, one line for each of its items.

#include "core/tables/BulkCards.h"
#include "platform/ui/Editor.h"
#include "platform/ui/ListWindow.h"

struct BookingHeader;

/// "Přehled sortimentu -hromadné karty": picks a bulk card on the cursor that it is given.
class TPrehledSortimentuHro : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{30, 40};

    TPrehledSortimentuHro(QWidget* owner, HroKar& cards);
};

/// "Položka editace": a bulk card and a number of its sets.
class TBloHroKarEditForm : public ui::Editor {
public:
    static constexpr ui::Offset offset{30, 30};

    TBloHroKarEditForm(QWidget* owner, const BookingHeader& reservation);

    QString bulkCard() const;
    /// 0 for a text that is not a whole number.
    int sets() const;

private:
    bool takeCard(QString& code, bool alwaysPicks);
    void showCard();
    void showInfo();

    const BookingHeader& reservation_;
    HroKar cards_;
    ui::Edit& card_;
    ui::Display& name_;
    ui::Display& freeSets_;
    ui::Display& setPrice_;
    ui::Edit& sets_;
    QPushButton& info_;
};

/// Runs the dialog over the reservation's window, and reserves the sets chosen. The reservation is numbered and open.
void enterBulkCard(QWidget* window, BookingHeader& reservation);

#pragma once

// The line dialogs of reservations and damage protocols, on the row of `DataPujc->ffPujcBlokPol` that is in edit.

#include "rental/BookingLines.h"
#include "windows/rental/LineEditors.h"

struct BookingHeader;
struct PujcVadyHlav;

namespace ui {
class Memo;
}

class TBloPolEdit : public FreePiecesEditor {
public:
    TBloPolEdit(QWidget* owner, const BookingHeader& reservation, const DocumentLineRoutine& lines);

private:
    void showFigures(const Sortiment& item) override;
};

/// Holds each field against the free pieces of the card and against what the protocol's return brought back of it,
/// as the protocol's line routine does when it posts the line.
class TVadyPolEdit : public FreePiecesEditor {
public:
    static constexpr ui::Offset repairShopPickerOffset{70, 232};

    TVadyPolEdit(QWidget* owner, const PujcVadyHlav& protocol, const DocumentLineRoutine& lines);

private:
    void showFigures(const Sortiment& item) override;
    bool confirm() override;

    /// Refuses, with its message, a card that the return did not bring back.
    bool checkCard(const QString& card) const;
    bool checkCount(const QString& typed);

    ProtocolReturn return_;
    ui::Display& returnedFigure_ = figure("Vráceno vratkou");
    ui::Edit& count_;
    ui::Edit& repairShop_;
    ui::Memo& description_;
    double freeNow_ = 0; ///< of the card, when it was taken
};

#pragma once

// The line dialogs of reservations and damage protocols, on the row of `DataPujc->ffPujcBlokPol` that is in edit.

#include "windows/rental/LineEditors.h"

struct BookingHeader;
struct PujcVadyHlav;

namespace ui {
class Memo;
}

class TBloPolEdit : public FreePiecesEditor {
public:
    TBloPolEdit(QWidget* owner, const BookingHeader& reservation);

private:
    void showFigures(const Sortiment& item) override;
};

/// The lines of the return on which the damage was found: what came back of each card.
class ReturnedPieces {
public:
    /// A protocol without a return takes any card.
    static constexpr auto noReturn = "0000000000";

    /// Loads the lines of the return, or forgets them when there is no such return.
    bool load(const QString& returnNumber);
    bool isLoaded() const { return loaded_; }
    /// Null when the return did not bring the card back.
    const double* of(const QString& card) const;

private:
    bool loaded_ = false;
    std::vector<std::pair<QString, double>> pieces_;
};

class TVadyPolEdit : public RentalLineEditor {
public:
    static constexpr ui::Offset repairShopPickerOffset{70, 232};

    TVadyPolEdit(QWidget* owner, const PujcVadyHlav& protocol, const ReturnedPieces& returned);

private:
    double available(const Sortiment& item) const override;
    void showFigures(const Sortiment& item) override;
    bool confirm() override;

    bool hasReturn() const;
    /// Refuses, with its message, a card that the return did not bring back.
    bool checkCard(const QString& card) const;
    bool checkCount(const QString& typed);
    double freePieces() const;

    const PujcVadyHlav& protocol_;
    const ReturnedPieces& returned_;
    ui::Display& owned_ = figure("Účetně na skladě");
    ui::Display& lent_ = figure("Půjčeno");
    ui::Display& reserved_ = figure("Blokace");
    ui::Display& free_ = figure("Volně na skladě");
    ui::Display& returnedFigure_ = figure("Vráceno vratkou");
    ui::Edit& count_;
    ui::Edit& repairShop_;
    ui::Memo& description_;
    double freeNow_ = 0; ///< of the card, when it was taken
};

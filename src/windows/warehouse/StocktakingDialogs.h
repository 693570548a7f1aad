#pragma once

// The small windows of a rental stocktaking: the line editor, the types, the closing, the variants of a line and the
// choice of an import.

#include "catalogue/Stocktaking.h"
#include "platform/ui/Editor.h"
#include "platform/ui/ListWindow.h"
#include "reports/documents/StockDocuments.h"
#include "windows/core/CodeList.h"
#include "windows/core/PrintSelection.h"

struct InvePolPujc;

/// Counts one card. Leaving the card field towards a card that the stocktaking lacks lets the card enter it at once,
/// so that the line stays even when the count is then cancelled.
class TInvePolEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{250, 45};

    /// Adding, for F2.
    TInvePolEdit(QWidget* owner, StocktakingLines& lines);
    /// Correcting the count of the line on which `line` stands, for F4.
    TInvePolEdit(QWidget* owner, StocktakingLines& lines, const InvePolPujc& line);

    /// That of the line established, if any.
    const QString& card() const { return card_; }

private:
    TInvePolEdit(QWidget* owner, StocktakingLines& lines, Counting how);
    void takeCard();
    void show(const InvePolPujc& line);
    bool confirm() override;

    StocktakingLines& lines_;
    Counting how_;
    QString card_; ///< of the line established
    ui::Edit& cardField_;
    ui::Display& name_;
    ui::Display& price_;
    ui::Display& owned_;
    ui::Display& lent_;
    ui::Display& inStore_;
    ui::Display& found_;
    ui::Edit& count_;
};

/// The types of stocktaking.
struct TInvePrehTypu : CodeList {
    static constexpr ui::Offset offset{385, 50};
    static const db::Field& key();

    explicit TInvePrehTypu(QWidget* owner);
};

/// Which closing; none is done on "Storno". What follows cannot be undone, so "Storno" comes first.
class TInveVyberUkon : public ui::Editor {
public:
    explicit TInveVyberUkon(QWidget* owner);

    /// None when cancelled.
    std::optional<StocktakingClosing> choose();

private:
    ui::Options& modes_;
};

/// The snapshot of the variants of one line, which the caller has ranged.
class TDokladInvePolSkl : public ui::ListWindow {
public:
    static constexpr ui::Offset offset{150, 80};

    explicit TDokladInvePolSkl(QWidget* owner);
};

/// Which cards F3 takes in.
class TInveVyberImport : public ui::Editor {
public:
    explicit TInveVyberImport(QWidget* owner);

    struct Choice {
        StocktakingImport cards;
        QString code;
    };
    /// None when cancelled.
    std::optional<Choice> choose();

private:
    ui::Options& choices_;
    ui::Edit& producer_;
    ui::Edit& kind_;
};

/// How a stocktaking is printed: in which listing, how many copies, where.
class TInveVyberTisku : public PrintSelection {
public:
    TInveVyberTisku(QWidget* owner, int copies);

    struct Choice {
        StocktakingListing listing;
        print::Destination destination;
    };
    /// None when cancelled.
    std::optional<Choice> chooseListing();

private:
    ui::Options& listings_;
};

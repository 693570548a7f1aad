#pragma once

// The dialogs of an offer's lines, on the row of `Data->ffNabPol` that is in edit. They keep the line's price and
// its discount in step with the card's list price in the offer's price list of the line's kind; they post nothing.

#include "platform/ui/Editor.h"
#include "rental/Offers.h"

struct NabHlav;
struct Sortiment;

class OfferLineEditor : public ui::Editor {
public:
    static constexpr ui::Offset offset{250, 35};

    using Line = OfferLineOrigin;

    /// For a correction the dialog shows the card on which `Data->ffSortiment` stands.
    OfferLineEditor(QWidget* owner, OfferLineKind kind, const NabHlav& offer, Line line);

private:
    void takeItem(const Sortiment& item);
    void showItem(const Sortiment& item);
    bool checkDiscount(QString& typed);
    bool checkPrice(QString& typed);

    OfferLineKind kind_;
    Line line_;
    QString letter_;        ///< of the offer's price list for this kind of line
    double headerDiscount_; ///< of the offer, for this kind of line
    double listPrice_ = 0;  ///< of the card in that list
    ui::Edit& card_;
    ui::Display& listPriceLabel_;
    std::vector<ui::Display*> figures_;
};

/// "Položka nájem".
struct TNabPolEdit : OfferLineEditor {
    TNabPolEdit(QWidget* owner, const NabHlav& offer, Line line)
        : OfferLineEditor(owner, OfferLineKind::Rent, offer, line) {}
};

/// "Položka prodej".
struct TNabPolProdEdit : OfferLineEditor {
    TNabPolProdEdit(QWidget* owner, const NabHlav& offer, Line line)
        : OfferLineEditor(owner, OfferLineKind::Sale, offer, line) {}
};

#pragma once

// Offers of rent and sale: a document without a partner, its addressee typed as free text.

#include "platform/ui/Editor.h"
#include "platform/ui/ListWindow.h"
#include "windows/warehouse/StockDocumentList.h"

/// On `DataPujc->ffNabHlav` and `Data->ffNabPol`.
StockDocumentKind offerKind();

/// "Přehled nabídek pronájmu". F10 tells what the material of the current offer is worth.
struct TPrehledNabidek : StockDocumentList {
    explicit TPrehledNabidek(QWidget* owner);
};

/// "Přehled fází": the names of the phases of one offer, which only its printout uses.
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

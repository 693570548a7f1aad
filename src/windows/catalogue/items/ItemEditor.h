#pragma once

#include "platform/ui/Editor.h"

struct Sortiment;

/// The editor of the cursor's item card. A new card, begun by appendItem(), is created whole by "Zapiš". In a
/// correction the number, the VAT rate and the prices are only shown: they have procedures of their own.
class TSorEdit : public ui::Editor {
public:
    static constexpr ui::Offset offset{90, 30}, variantsOffset{20, 80};

    TSorEdit(QWidget* owner, Sortiment& item);

private:
    void addBasicFields(ui::Form& page);
    void addOtherFields(ui::Form& page);
    void addPrices(ui::Form& page);
    template <class List>
    ui::Edit& codeField(ui::Form& page, const QString& label, db::Field& field, ui::Action picked = {});
    bool confirm() override;
    bool create();

    Sortiment& item_;
    const bool isNew_;
    ui::Edit* number_;
    ui::Edit* name_;
    ui::Edit* vat_;
    ui::Edit* volume_;
    ui::Edit* minimum_;
    ui::Edit* note_;
    ui::Edit* stockPrice_ = nullptr; ///< of a new card
};

/*
 * Offers the types of one group as codes for a field, through a filtered cursor shared by the
 * field and its picker.
 */
#include "windows/warehouse/TransferTypes.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/CodeList.h"

#include <memory>

namespace {

struct TTypVydeje : CodeList {
    static constexpr ui::Offset offset{340, 140, ui::Anchor::LastList};

    TTypVydeje(QWidget* owner, TypVydeje& type, ui::Offset at)
        : CodeList(owner, "Typy výdeje", {type.TYP_TYP, ui::wide(type.TYP_NAC)}) {
        placeAt(at);
    }
};

} // namespace

ui::Codes transferTypeCodes(QWidget* owner, const QString& group, std::optional<ui::Offset> offset) {
    // The field's own cursor, so that nobody else meets its filter.
    const auto types = std::make_shared<TypVydeje>(Data->database);
    types->use(types->KEY);
    // The filter captures a plain reference: a shared pointer held by the cursor's own filter
    // would keep the cursor alive for ever.
    types->setFilter([&type = *types, group] { return type.TYP_SEL == group; });
    const ui::Offset at = offset.value_or(TTypVydeje::offset);
    return ui::codesIn(types->TYP_TYP, [owner, types, at] { return TTypVydeje(owner, *types, at).choose(); });
}

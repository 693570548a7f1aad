#include "windows/warehouse/TransferTypes.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "windows/core/CodeList.h"

#include <memory>

namespace {

struct TTypVydeje : CodeList {
    static constexpr ui::Offset offset{340, 140, ui::Anchor::LastList};

    TTypVydeje(QWidget* owner, TypVydeje& type)
        : CodeList(owner, "Typy výdeje", {type.TYP_TYP, ui::wide(type.TYP_NAC)}) {
        placeAt(offset);
    }
};

} // namespace

ui::Codes transferTypeCodes(QWidget* owner, const QString& group) {
    // The field's own cursor, so that nobody else meets its filter.
    const auto types = std::make_shared<TypVydeje>(Data->database);
    types->use(types->KEY);
    types->setFilter([&type = *types, group] { return type.TYP_SEL == group; });
    return ui::codesIn(types->TYP_TYP, [owner, types] { return TTypVydeje(owner, *types).choose(); });
}

#include "windows/reports/DocumentOverviewDialogs.h"

namespace {

constexpr auto overviewTitle = "Sestava přehledu dokladů";
constexpr auto firstDayLabel = "Přehled dokl. vyst. od data";

} // namespace

TSesPrehOdDo::TSesPrehOdDo(QWidget* owner) : ParameterDialog(owner, overviewTitle) {
    periodFields(firstDayLabel);
    form().note("Částka dokladu bez ohledu kdy byl pohyb na skladě.");
    exportBox();
}

TSesPrehDodOdDo::TSesPrehDodOdDo(QWidget* owner) : ParameterDialog(owner, overviewTitle) {
    periodFields(firstDayLabel);
    order_ = &form().group("Setřízení sestavy").options({"Setřízeno dle císla dokladu", "Setřízeno dle dodavatele"});
    exportBox();
}

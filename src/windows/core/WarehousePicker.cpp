/*
 * Lists the units with ORG_LOK set, on a cursor of its own, so moving through it leaves
 * Data->ffProdejny where it is.
 */
#include "windows/core/WarehousePicker.h"

#include "core/DataModules.h"

TPrehledVyberSkladu::TPrehledVyberSkladu(QWidget* owner)
    : ListWindow(owner, "Přehled  lokálních skladů"), unit_(Data->database) {
    unit_.use(unit_.POR);
    unit_.setFilter([this] { return unit_.ORG_LOK.get(); });
    columns({unit_.ORG_KOD, ui::wide(unit_.ORG_NAC)});
    setChoosing(true);
}

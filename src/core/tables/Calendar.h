#pragma once

#include "platform/db/Table.h"

/// The events of the planning calendar.
struct Kalendar : db::Table {
    explicit Kalendar(db::Database& database);

    db::Text TPL_KEY{this, "TPL_KEY", 50, "Kli4"};
    db::DateTime TPL_STM{this, "TPL_STM", "Počátek"};
    db::DateTime TPL_ETM{this, "TPL_ETM", "Konec"};
    db::Text TPL_POZ{this, "TPL_POZ", db::Text::unlimited, "Popis"};
    db::Text TPL_HLA{this, "TPL_HLA", 50, " Nadpis"};
    db::Integer TPL_IMG{this, "TPL_IMG", "Ikona"};
    db::Integer TPL_BAR{this, "TPL_BAR", "Barva"};
    db::Flag TPL_CAP{this, "TPL_CAP", "Nadpis ?"}; // shows only its time, not its title
    db::Integer TPL_RAM{this, "TPL_RAM", "Rámeček"};

    db::Index KEY{this, "KEY", {TPL_KEY}, db::Unique};
    db::Index STM{this, "STM", {TPL_STM}}; // the calendar reads one week at a time
};

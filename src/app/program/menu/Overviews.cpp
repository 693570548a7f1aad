#include "app/program/menu/Menu.h"
#include "app/program/menu/Opens.h"

MenuItem overviewsMenu() {
    const std::vector<MenuItem> commands{
        {"Výběr skladu", {60, 40}, nullptr, Qt::Key_F12},
        separator,
        {"Přehled skladu", {0, 20}, nullptr, Qt::SHIFT | Qt::Key_F1},
        {"Přehled odběratelů", {0, 40}, nullptr, Qt::SHIFT | Qt::Key_F2},
        {"Přehled dodavatelů", {0, 40}, nullptr, Qt::SHIFT | Qt::Key_F3},
        {"Přehled hromadných karet", {30, 30}, nullptr, Qt::SHIFT | Qt::Key_F4},
        separator,
        {"Skladové pohyby - změna majetku", {30, 40}, nullptr},
        {"Skladové pohyby - zápůjčky", {30, 40}, nullptr},
    };
    return submenu("Přehledy", commands);
}

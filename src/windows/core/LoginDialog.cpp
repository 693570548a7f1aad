/*
 * Asks for a user name and password and hands both back as typed, without checking them; a
 * cancelled dialog gives nullopt.
 */
#include "windows/core/LoginDialog.h"

#include "platform/ui/Editor.h"

namespace {

struct TLoginForm : ui::Editor {
    TLoginForm() : Editor(nullptr, "Přihlašovací dialog uživatele", {.confirm = "OK"}) {
        // CustomizeWindowHint turns off the default title bar hints, so the dialog keeps its title
        // but gets no close button.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        form().note("Přihlašovací jméno z Windows není v seznamu uživatelů systému");
        name = &form().edit("Přístupové jméno uživatele ");
        password = &form().edit("Přístupové heslo uživatele").password();
    }

    ui::Edit* name;
    ui::Edit* password;
};

} // namespace

std::optional<Credentials> askForCredentials() {
    TLoginForm dialog;
    if (!dialog.run()) return std::nullopt;
    return Credentials{dialog.name->text(), dialog.password->text()};
}

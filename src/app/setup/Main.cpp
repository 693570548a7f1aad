// brelinda-setup: prepares a program folder and creates the database of one warehouse.

#include "core/StartUp.h"
#include "core/setup/DefaultConfiguration.h"
#include "core/setup/NewDatabase.h"
#include "core/users/Login.h"
#include "core/users/Password.h"
#include "platform/db/Database.h"
#include "platform/system/Machine.h"
#include "platform/text/Strings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <iostream>

namespace {

// Printed exactly as it stands, so its line breaks and indentation are part of the output. Options
// and defaults named here are defined in parse() and setUp(), and have to be changed together with
// them.
constexpr auto help = R"(Použití: brelinda-setup FOLDER [--alias ALIAS] [--firm NAME] [--user LOGIN] [--password-stdin]
       brelinda-setup FOLDER --check [--alias ALIAS]

Připraví složku FOLDER pro program Brelinda. Není-li v ní soubor Kvelmira.ini, vytvoří ho.
Potom založí novou databázi tam, kde tento soubor určuje: v SQLite přímo ve složce,
nebo s Protocol=TCPIP na serveru PostgreSQL. Existující databázi nikdy nemění.

  --alias ALIAS     databáze a zároveň čtyřmístný kód skladu; jinak AliasName z Kvelmira.ini.
                    Další alias založí další sklad.
  --firm NAME       název firmy
  --user LOGIN      přihlašovací jméno správce; jinak jméno uživatele systému
  --password-stdin  heslo správce je první řádek standardního vstupu. Bez této volby se správce
                    přihlásí jen jako uživatel systému téhož jména.
  --check           nic nezakládá: celou existující databázi zkontroluje a vypíše, co našel
  --help            vypíše tento návod
)";

// Used only for the warning at the end of setUp(); a longer alias is still accepted and its
// database created.
constexpr int warehouseCodeWidth = 4;

// Ends the line with std::endl, so each message is flushed at once and is out even if a later step
// takes long or fails.
void say(const QString& line, std::ostream& stream = std::cout) {
    stream << line.toStdString() << std::endl;
}

void parse(QCommandLineParser& options) {
    options.addOptions({{"alias", {}, "ALIAS"},
                        {"firm", {}, "NAME", "Moje firma"},
                        {"user", {}, "LOGIN", sys::GetWinUserName()},
                        QCommandLineOption("password-stdin"),
                        QCommandLineOption("check"),
                        QCommandLineOption(QStringList{"help", "h"})});
    // parse() only reports a mistake, where process() would print its own text and end the
    // program; this way the error reaches main() like any other.
    const bool isUnderstood = options.parse(QCoreApplication::arguments());
    const QStringList folders = options.positionalArguments();
    // Exactly one folder is needed, except with --help, which works alone. An empty name is
    // refused because QDir would take it for the current directory.
    if (!isUnderstood || (!options.isSet("help") && (folders.size() != 1 || folders.first().isEmpty())))
        throw Error("Chybné parametry. Návod vypíše brelinda-setup --help");
}

// Reads the first line only. A line that ends with the input instead of a line break still counts;
// an input with nothing in it is an error.
QString readPassword() {
    std::string line;
    if (!std::getline(std::cin, line)) throw Error("Na standardním vstupu není heslo");
    return QString::fromStdString(line);
}

/// The folder's configuration; a folder without one gets it first.
Configuration prepareFolder(const QString& folder, const QString& alias) {
    // The alias matters only for a folder without a configuration; an existing file is left as it
    // is. The alias is checked before the folder is made, so a refused one leaves nothing behind.
    if (!QFile::exists(configurationFile(folder))) {
        checkAlias(alias);
        if (!QDir().mkpath(folder)) throw Error("Složku " + folder + " nelze vytvořit");
        writeDefaultConfiguration(folder, alias);
        say("Vytvořen soubor " + configurationFile(folder));
    }
    // A file just written is read back the same way as one that was there before, so both cases go
    // on with the same kind of configuration.
    return IniPrepare(folder);
}

/// The engine's whole check of an existing database; it changes nothing.
void check(const QCommandLineParser& options) {
    const Configuration configuration = IniPrepare(QDir(options.positionalArguments().first()).absolutePath());
    db::Settings settings =
        databaseSettings(configuration, options.isSet("alias") ? options.value("alias") : configuration.alias);
    // Has to be set before open(), which receives the settings.
    settings.isReadOnly = true;
    db::Database database;
    database.open(settings);
    const QStringList faults = database.checkIntegrity();
    if (faults.isEmpty()) return say("Databáze " + settings.name + " je v pořádku");
    for (const QString& fault : faults)
        say(fault);
    // The faults have gone to standard output; the exception adds the closing message on standard
    // error and makes the exit status a failure, which a calling script can test.
    throw db::Damaged(settings.name);
}

// Login name and password are settled before the folder is touched, so a blank name or a missing
// password ends the run with nothing created.
void setUp(const QCommandLineParser& options) {
    const auto aliasOr = [&](const QString& fallback) {
        return options.isSet("alias") ? options.value("alias") : fallback;
    };
    NewDatabase content{.firm = options.value("firm"), .administrator = loginNameOf(options.value("user"))};
    if (text::isBlank(content.administrator)) throw Error("Zadejte přihlašovací jméno správce volbou --user");
    content.storedPassword = options.isSet("password-stdin") ? hashPassword(readPassword()) : unknowablePassword();

    const QString folder = QDir(options.positionalArguments().first()).absolutePath();
    // The built-in alias serves only to write a new configuration. For an existing folder whose
    // file names 0001, --alias 0002 leaves the file alone and creates the database for 0002;
    // without the option it would be 0001.
    const Configuration configuration = prepareFolder(folder, aliasOr(Configuration().alias));
    content.alias = aliasOr(configuration.alias);
    createFirmDatabase(configuration, content);

    say("Založena databáze " + databaseSettings(configuration, content.alias).name + ", správce " +
        content.administrator);
    if (content.alias.size() > warehouseCodeWidth)
        say("Pozor: kód skladu má čtyři znaky, na sklad s delším aliasem nelze přepnout z jiného skladu");
}

} // namespace

// The application object must exist before parse(), which takes the arguments from it. With
// several options given, --help wins over --check, and only a run with neither creates anything.
int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        QCommandLineParser options;
        parse(options);
        if (options.isSet("help"))
            std::cout << help;
        else if (options.isSet("check"))
            check(options);
        else
            setUp(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        say(messageOf(error), std::cerr);
        return EXIT_FAILURE;
    }
}

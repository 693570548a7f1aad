/*
 * Reads the settings from the ini file in the program's folder and writes back the few that change
 * at run time. IniPrepare() passes one KeyReader through a chain of functions, each of which
 * overwrites the defaults for the keys that the file has; one value that is refused ends the whole
 * reading with an Error. The writing functions open the file anew, set their own keys and save it.
 * Window sizes are not kept in the Configuration but fetched from the file when asked for. The
 * traits of the installation variants are a table in the code and do not depend on the file.
 */
#include "core/Configuration.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "platform/system/Messages.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace {

files::IniFile openIni(const QString& programFolder) {
    return {configurationFile(programFolder), "Kvelmira"};
}

bool hasIni(const QString& programFolder) {
    return QFile::exists(configurationFile(programFolder));
}

QString notFoundMessage(const QString& programFolder) {
    return "Konfigurační soubor " + configurationFile(programFolder) + " nenalezen !";
}

/// No key needs more: the longest are paths.
constexpr qsizetype longestValue = 1000;

struct Range {
    int lowest;
    int highest;
};

// For a key without narrower limits. It still keeps the number within int, which integer() needs
// for its cast.
constexpr Range anyInteger{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
constexpr Range rate{0, 100};
// Beyond these a window's corner cannot be placed by any screen.
constexpr Range coordinate{-32768, 32767};
// The place of a printer in the list, or -1 for none.
constexpr Range printerPlace{-1, 999};
constexpr Range copies{1, 99};

/// Overwrites the settings whose keys the file has, and refuses a value that no key can mean.
struct KeyReader {
    // Held by value, so all the keys of one reading come from the same opened file.
    files::IniFile ini;

    /// A value is quoted only in part, for it may be as long as the whole file.
    [[noreturn]] static void refuse(const char* key, const QString& value) {
        // A value of 45 characters is shown as its first 40 with an ellipsis after the closing
        // quote; one of exactly 40 is shown whole.
        const QString cut = value.size() > 40 ? "…" : "";
        throw Error(
            QString("Konfigurační soubor: klíč %1 má nepřípustnou hodnotu '%2'%3").arg(key, value.left(40), cut));
    }

    // An empty result means that the key is missing, which callers must tell from a key with an
    // unwelcome value: the first keeps the default, the second may be refused. All the other
    // readers go through here, so the limit on length holds for them too.
    std::optional<QString> find(const char* key) const {
        std::optional<QString> value = ini.find(key);
        if (value && value->size() > longestValue) refuse(key, *value);
        return value;
    }
    QString value(const char* key, const QString& fallback) const { return find(key).value_or(fallback); }
    // The setting is its own fallback: what the Configuration starts with stays when the key is
    // missing. Spaces are kept here, unlike in trimmed().
    void text(const char* key, QString& setting) const { setting = value(key, setting); }
    void trimmed(const char* key, QString& setting) const { setting = value(key, setting).trimmed(); }
    // A missing key leaves the setting alone, but one that is there must be a number within the
    // range: a port of 70000 stops the reading instead of falling back to the default. The number
    // is parsed as 64 bits and compared before the cast, so a value too large for int is refused
    // and not cut down to one that looks valid.
    void integer(const char* key, int& setting, Range range = anyInteger) const {
        const std::optional<QString> value = find(key);
        if (!value) return;
        const std::optional<qint64> number = text::parseInteger(*value);
        if (!number || *number < range.lowest || *number > range.highest) refuse(key, *value);
        setting = int(*number);
    }
    // More lenient than integer(): any number but 0 means yes, so 2 and -1 do too, and a value
    // that is no number gives the fallback instead of an error.
    bool flag(const char* key, bool fallback) const {
        const std::optional<QString> value = find(key);
        return value ? text::parseInteger(*value).value_or(fallback) != 0 : fallback;
    }
};

void readConnection(const KeyReader& read, Configuration& settings) {
    read.text("Kvelmira", settings.shop);
    read.trimmed("AliasName", settings.alias);
    read.trimmed("Protocol", settings.protocol);
    read.trimmed("Host", settings.host);
    read.trimmed("ServerName", settings.serverName);
    // Port 0 is refused, as it names no port that a client could connect to.
    read.integer("Port", settings.port, {1, 65535});
    read.trimmed("StationName", settings.stationName);
}

void readBusiness(const KeyReader& read, Configuration& settings) {
    read.integer("Dan22", settings.vat.high, rate);
    read.integer("Dan05", settings.vat.reduced, rate);
    read.integer("Dan00", settings.vat.zero, rate);
    read.integer("DanOld22", settings.previousVat.high, rate);
    read.integer("DanOld05", settings.previousVat.reduced, rate);
    read.integer("DanOld00", settings.previousVat.zero, rate);
    // Case does not matter, and a missing key counts as Ano, which leaves the default mode. Every
    // other value, a misspelt one included, switches to prices without VAT and raises no error.
    if (text::upperAscii(read.value("ZakladniCenySDPH", "Ano")) != "ANO") settings.priceMode = PriceMode::WithoutVat;
    read.text("Mena", settings.currency);
    read.integer("UserRequestType", settings.userRequestType, {0, 6});
    read.text("OpravnaOdb", settings.repairCustomer);
    read.text("OpravnaPob", settings.repairBranch);
    read.trimmed("UctKodInt", settings.internalRentAccount);
    read.trimmed("UctKodExt", settings.externalRentAccount);
}

void readWorkstation(const KeyReader& read, Configuration& settings) {
    settings.loginForm = read.flag("LoginForm", settings.loginForm);
    // rx() and ry() give references into the point, so each coordinate is written straight into
    // the setting and keeps its default when only the other is in the file.
    read.integer("MainX", settings.mainPosition.rx(), coordinate);
    read.integer("MainY", settings.mainPosition.ry(), coordinate);
    read.integer("HlavniTiskarna", settings.mainPrinter, printerPlace);
    read.integer("ParagonovaTiskarna", settings.receiptPrinter, printerPlace);
    read.integer("PocetTiskuPreceneni", settings.repricingCopies, copies);
    read.integer("PocetTiskuInventury", settings.stocktakingCopies, copies);
}

void readPrintTexts(const KeyReader& read, PrintTexts& texts) {
    read.text("PrintFooterText", texts.PrintFooterText);
    read.text("TitulFirmy", texts.TitulFirmy);
    read.text("VnitroFirma", texts.VnitroFirma);
    read.text("VnitroAdresa", texts.VnitroAdresa);
    read.text("VnitroIC", texts.VnitroIC);
    read.text("VnitroUtvar", texts.VnitroUtvar);
    read.text("VnitroVystavil", texts.VnitroVystavil);
    read.text("VnitroVystavilTel", texts.VnitroVystavilTel);
}

/// A relative path starts at the program's folder, wherever the program was started from.
void readPaths(const KeyReader& read, Configuration& settings) {
    // With the program in C:/App, "data" becomes C:/App/data and "../data" becomes C:/data, while
    // an absolute path keeps its place. The program folder must therefore be in the settings
    // before this runs.
    const auto resolved = [&](const QString& path) {
        return QDir::cleanPath(QDir(settings.programFolder).absoluteFilePath(files::path(path)));
    };
    settings.logoFile = resolved(read.value("LogoFile", "Logo.bmp"));
    settings.dataFolder = resolved(read.value("CestaData", "data"));
    settings.importFolder = resolved(read.value("CestaImport", "Import"));
    // Asked for with find(), because the default is a folder of the system and not a name under
    // the program's folder.
    const auto personalPath = read.find("PersonalPath");
    settings.personalFolder = personalPath ? resolved(*personalPath) : sys::GetPersonalFolder();
}

// A window's key in the ini file and the size that holds when the key is missing; an entry that
// names no size gets 361.
struct SizeKey {
    const char* name;
    int fallback = 361;
};

// Each WindowSize needs its case here. A value without one would run on to Q_UNREACHABLE(), where
// the behaviour is undefined.
SizeKey keyOf(WindowSize kind) {
    switch (kind) {
    case WindowSize::FakHeight: return {"FakHeight"};
    case WindowSize::DobHeight: return {"DobHeight"};
    case WindowSize::DodHeight: return {"DodHeight"};
    case WindowSize::PriHeight: return {"PriHeight"};
    case WindowSize::VydHeight: return {"VydHeight"};
    case WindowSize::OdbHeight: return {"OdbHeight"};
    case WindowSize::VstHeight: return {"VstHeight"};
    case WindowSize::PrcHeight: return {"PrcHeight"};
    case WindowSize::SklHeight: return {"SklHeight"};
    case WindowSize::PohHeight: return {"PohHeight"};
    case WindowSize::InvHeight: return {"InvHeight"};
    case WindowSize::PrsHeight: return {"PrsHeight", 223};
    case WindowSize::PrsWidth: return {"PrsWidth", 592};
    }
    Q_UNREACHABLE();
}

/// One row for each installation variant, by its number.
const VariantTraits variants[] = {
    {.rentalTitle = RentalTitle::Plain,
     .rentInvoiceTitle = RentInvoiceTitle::WithOwner,
     .inHouseIssuer = InHouseIssuer::Owner,
     .saleInvoiceTitle = SaleInvoiceTitle::WithOwner},
    {.rentalTitle = RentalTitle::None},
    {.showsPricesOf2007 = true,
     .generalLinesZeroRated = true,
     .rentalTitle = RentalTitle::PlainOrManualRecords,
     .rentInvoiceTitle = RentInvoiceTitle::Plain,
     .namesInvoiceIssuer = true,
     .inHouseIssuer = InHouseIssuer::HeadOffice,
     .inHouseUnits = InHouseUnits::Division,
     .showsCardDiscount = true,
     .saleInvoiceTitle = SaleInvoiceTitle::WithFirmTitle,
     .generalInvoicesInHouse = true,
     .namesOfferRentOfOneDay = true,
     .namesRentAccount = true,
     .workingTime = {14, 31}},
    {.invoiceLogo = LogoWidth::Stretched,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Division,
     .saleInvoiceLogo = LogoWidth::Stretched},
    {.discountsRentOnly = true,
     .listsNoStockByCard = true,
     .invoiceLogo = LogoWidth::Proportional,
     .printsWithoutTaxDocument = true,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Division,
     .saleInvoiceLogo = LogoWidth::Stretched},
    {.invoiceLogo = LogoWidth::Stretched,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Establishment,
     .showsCardDiscount = true,
     .showsCardEan = true,
     .saleInvoiceLogo = LogoWidth::Stretched},
    {.chargesBothDays = true,
     .saleInvoicesInRentSeries = true,
     .rentalLogo = LogoWidth::Proportional,
     .invoiceLogo = LogoWidth::Proportional,
     .inHouseIssuer = InHouseIssuer::Owner,
     .showsCardDiscount = true,
     .saleInvoiceLogo = LogoWidth::Proportional},
};

} // namespace

// The number is the place in the table, so the rows must keep their order and a new one belongs at
// the end. The seven rows answer to 0 to 6; any other number, negative ones included, gets the
// traits' defaults. Both the table and the defaults are static, so the reference stays valid.
const VariantTraits& variantTraits(int variant) {
    static const VariantTraits other;
    return variant >= 0 && variant < int(std::size(variants)) ? variants[variant] : other;
}

QString configurationFile(const QString& programFolder) {
    return QDir(programFolder).filePath("Kvelmira.ini");
}

Configuration IniPrepare(const QString& programFolder) {
    // Tested first, so that a missing file is reported by its path and does not pass for one in
    // which every key is left at its default.
    if (!hasIni(programFolder)) throw Error(notFoundMessage(programFolder));
    const KeyReader read{openIni(programFolder)};
    // The folder is set at once, because readPaths() resolves the relative paths against it.
    Configuration settings{.programFolder = programFolder};
    readConnection(read, settings);
    readBusiness(read, settings);
    readWorkstation(read, settings);
    readPrintTexts(read, settings.printTexts);
    readPaths(read, settings);
    return settings;
}

// Only the file changes: the configuration passed in keeps its old mainPosition. A missing file is
// reported to the user and gives false, with nothing written.
bool IniPositionWrite(const Configuration& configuration, QPoint position) {
    if (!hasIni(configuration.programFolder)) {
        sys::showMessage(notFoundMessage(configuration.programFolder));
        return false;
    }
    files::IniFile ini = openIni(configuration.programFolder);
    ini.set("MainX", position.x());
    ini.set("MainY", position.y());
    ini.save();
    return true;
}

// Writes the two printers as they stand in the configuration, so a new choice has to be put there
// before the call. Other settings changed in it are not saved.
void ZapisNastaveniTiskaren(const Configuration& configuration) {
    files::IniFile ini = openIni(configuration.programFolder);
    ini.set("HlavniTiskarna", configuration.mainPrinter);
    ini.set("ParagonovaTiskarna", configuration.receiptPrinter);
    ini.save();
}

int defaultSize(WindowSize kind) {
    return keyOf(kind).fallback;
}

// The file is read at each call, so a size stored by SeTIniWinHigh() is found at once, without
// building the Configuration again.
int GetIniWinHigh(const Configuration& configuration, WindowSize kind) {
    const SizeKey key = keyOf(kind);
    return openIni(configuration.programFolder).integer(key.name, key.fallback);
}

void SeTIniWinHigh(const Configuration& configuration, WindowSize kind, int size) {
    // Without the file the size is dropped silently. Saving would otherwise risk leaving a file
    // with this one key, which hasIni() would then accept as the configuration.
    if (!hasIni(configuration.programFolder)) return;
    files::IniFile ini = openIni(configuration.programFolder);
    ini.set(keyOf(kind).name, size);
    ini.save();
}

#include "core/Configuration.h"

#include "platform/files/IniFile.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "platform/system/Messages.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <QDir>
#include <QFile>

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

/// Overwrites the settings whose keys the file has.
struct KeyReader {
    files::IniFile ini;

    void text(const char* key, QString& setting) const { setting = ini.text(key, setting); }
    void trimmed(const char* key, QString& setting) const { setting = ini.text(key, setting).trimmed(); }
    void integer(const char* key, int& setting) const { setting = ini.integer(key, setting); }
};

void readConnection(const KeyReader& read, Configuration& settings) {
    read.text("Kvelmira", settings.shop);
    read.trimmed("AliasName", settings.alias);
    read.trimmed("Protocol", settings.protocol);
    read.trimmed("Host", settings.host);
    read.trimmed("ServerName", settings.serverName);
    read.integer("Port", settings.port);
    read.trimmed("StationName", settings.stationName);
}

void readBusiness(const KeyReader& read, Configuration& settings) {
    read.integer("Dan22", settings.vat.high);
    read.integer("Dan05", settings.vat.reduced);
    read.integer("Dan00", settings.vat.zero);
    read.integer("DanOld22", settings.previousVat.high);
    read.integer("DanOld05", settings.previousVat.reduced);
    read.integer("DanOld00", settings.previousVat.zero);
    if (text::upperAscii(read.ini.text("ZakladniCenySDPH", "Ano")) != "ANO") settings.priceMode = PriceMode::WithoutVat;
    read.text("Mena", settings.currency);
    read.integer("UserRequestType", settings.userRequestType);
    read.text("OpravnaOdb", settings.repairCustomer);
    read.text("OpravnaPob", settings.repairBranch);
    read.trimmed("UctKodInt", settings.internalRentAccount);
    read.trimmed("UctKodExt", settings.externalRentAccount);
}

void readWorkstation(const KeyReader& read, Configuration& settings) {
    settings.loginForm = read.ini.flag("LoginForm", settings.loginForm);
    read.integer("MainX", settings.mainPosition.rx());
    read.integer("MainY", settings.mainPosition.ry());
    read.integer("HlavniTiskarna", settings.mainPrinter);
    read.integer("ParagonovaTiskarna", settings.receiptPrinter);
    read.integer("PocetTiskuPreceneni", settings.repricingCopies);
    read.integer("PocetTiskuInventury", settings.stocktakingCopies);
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
void readPaths(const files::IniFile& ini, Configuration& settings) {
    const auto resolved = [&](const QString& path) {
        return QDir::cleanPath(QDir(settings.programFolder).absoluteFilePath(files::path(path)));
    };
    settings.logoFile = resolved(ini.text("LogoFile", "Logo.bmp"));
    settings.dataFolder = resolved(ini.text("CestaData", "data"));
    settings.importFolder = resolved(ini.text("CestaImport", "Import"));
    const auto personalPath = ini.find("PersonalPath");
    settings.personalFolder = personalPath ? resolved(*personalPath) : sys::GetPersonalFolder();
}

struct SizeKey {
    const char* name;
    int fallback = 361;
};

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
     .inHouseIssuer = InHouseIssuer::Owner},
    {.rentalTitle = RentalTitle::None},
    {.showsPricesOf2007 = true,
     .rentalTitle = RentalTitle::PlainOrManualRecords,
     .rentInvoiceTitle = RentInvoiceTitle::Plain,
     .namesInvoiceIssuer = true,
     .inHouseIssuer = InHouseIssuer::HeadOffice,
     .inHouseUnits = InHouseUnits::Division,
     .showsCardDiscount = true,
     .workingTime = {14, 31}},
    {.invoiceLogo = LogoWidth::Stretched,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Division},
    {.discountsRentOnly = true,
     .invoiceLogo = LogoWidth::Proportional,
     .printsWithoutTaxDocument = true,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Division},
    {.invoiceLogo = LogoWidth::Stretched,
     .inHouseIssuer = InHouseIssuer::Owner,
     .inHouseUnits = InHouseUnits::Establishment,
     .showsCardDiscount = true,
     .showsCardEan = true},
    {.chargesBothDays = true,
     .saleInvoicesInRentSeries = true,
     .rentalLogo = LogoWidth::Proportional,
     .invoiceLogo = LogoWidth::Proportional,
     .inHouseIssuer = InHouseIssuer::Owner,
     .showsCardDiscount = true},
};

} // namespace

const VariantTraits& variantTraits(int variant) {
    static const VariantTraits other;
    return variant >= 0 && variant < int(std::size(variants)) ? variants[variant] : other;
}

QString configurationFile(const QString& programFolder) {
    return QDir(programFolder).filePath("Kvelmira.ini");
}

Configuration IniPrepare(const QString& programFolder) {
    if (!hasIni(programFolder)) throw Error(notFoundMessage(programFolder));
    const KeyReader read{openIni(programFolder)};
    Configuration settings{.programFolder = programFolder};
    readConnection(read, settings);
    readBusiness(read, settings);
    readWorkstation(read, settings);
    readPrintTexts(read, settings.printTexts);
    readPaths(read.ini, settings);
    return settings;
}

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

void ZapisNastaveniTiskaren(const Configuration& configuration) {
    files::IniFile ini = openIni(configuration.programFolder);
    ini.set("HlavniTiskarna", configuration.mainPrinter);
    ini.set("ParagonovaTiskarna", configuration.receiptPrinter);
    ini.save();
}

int defaultSize(WindowSize kind) {
    return keyOf(kind).fallback;
}

int GetIniWinHigh(const Configuration& configuration, WindowSize kind) {
    const SizeKey key = keyOf(kind);
    return openIni(configuration.programFolder).integer(key.name, key.fallback);
}

void SeTIniWinHigh(const Configuration& configuration, WindowSize kind, int size) {
    if (!hasIni(configuration.programFolder)) return;
    files::IniFile ini = openIni(configuration.programFolder);
    ini.set(keyOf(kind).name, size);
    ini.save();
}

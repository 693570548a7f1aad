#pragma once

#include <QPoint>
#include <QString>

#include <optional>

/// Whether the prices on cards and document lines include VAT.
enum class PriceMode { WithoutVat = 1, WithVat = 2 };

/// The percentage of each VAT class.
struct VatRates {
    int high;    ///< class 22
    int reduced; ///< class 05
    int zero;    ///< class 00
};

/// The firm's own words on printed documents; each has a key of its name.
struct PrintTexts {
    QString PrintFooterText = "Brelinda"; ///< begins the footer line
    QString TitulFirmy;                   ///< in the title of sale invoices, in installation variant 2

    // On in-house invoices: the head office, the issuing division and who issues them.
    QString VnitroFirma;
    QString VnitroAdresa;
    QString VnitroIC;
    QString VnitroUtvar;
    QString VnitroVystavil;
    QString VnitroVystavilTel;
};

/// How wide a printed logo is: across the head of the page, or as wide as its height allows.
enum class LogoWidth { Stretched, Proportional };

/// The title at the head of a printed rental contract or return.
enum class RentalTitle {
    None,                 ///< nothing above the parties
    Plain,                ///< the document's title and the owner's short name
    PlainOrManualRecords, ///< the same, but a number of the paper series takes the title of manual records
    BesideLogo,           ///< the logo, with a short title at its right end
};

/// The title line of an external rent invoice, above the logo when there is one.
enum class RentInvoiceTitle {
    None,
    WithOwner, ///< the firm's title text and the owner's short name
    Plain,     ///< the firm's title text alone
};

/// The title line of a sale invoice, when it prints no logo.
enum class SaleInvoiceTitle {
    None,
    WithOwner,     ///< "Daňový doklad - Faktura " and the owner's short name
    WithFirmTitle, ///< the same with the firm title of the print texts (TitulFirmy)
};

/// Who is named under the title of an in-house rent invoice.
enum class InHouseIssuer {
    None,
    Owner,      ///< the owner's name, address and company number
    HeadOffice, ///< the head office of the print texts (VnitroFirma, VnitroAdresa, VnitroIC)
};

/// The organisational units of the two parties on an in-house rent invoice.
enum class InHouseUnits {
    None,          ///< only the names and the street
    Division,      ///< the issuing division of the print texts, with the units and the object
    Establishment, ///< the owner's establishment, with the units and the object, and the town and postcode
};

/// A stretch of the day in half hours counted from midnight, both ends included: 16 is 8:00 to 8:30.
struct HalfHours {
    int first;
    int last;
};

/// What an installation variant changes. Code asks for these, never for the variant's number.
struct VariantTraits {
    // Rules.
    bool chargesBothDays = false;          ///< a contract's day is paid as well as a return's, not only the latter
    bool discountsRentOnly = false;        ///< a rent invoice's discount leaves the handling charges whole
    bool saleInvoicesInRentSeries = false; ///< sale invoices are numbered in the series of external rent invoices
    bool showsPricesOf2007 = false;     ///< the stock overview shows price lists F and G as those of 2007, not C and D
    bool listsNoStockByCard = false;    ///< the stock at a date in the order of cards lists what it holds none of, too
    bool generalLinesZeroRated = false; ///< a new line of a general invoice proposes the zero rate, not the high one

    // Print layouts.
    RentalTitle rentalTitle = RentalTitle::BesideLogo;
    LogoWidth rentalLogo = LogoWidth::Stretched; ///< with RentalTitle::BesideLogo
    std::optional<LogoWidth> invoiceLogo;        ///< on both rent invoices, when they print one
    bool printsWithoutTaxDocument = false;       ///< rent invoices are only a basis for invoicing elsewhere
    RentInvoiceTitle rentInvoiceTitle = RentInvoiceTitle::None;
    bool namesInvoiceIssuer = false;                   ///< rent invoices sign with the name of who issued them
    InHouseIssuer inHouseIssuer = InHouseIssuer::None; ///< when the invoice prints no logo
    InHouseUnits inHouseUnits = InHouseUnits::None;
    bool showsCardDiscount = false; ///< a card's heading in the rent breakdown gives its discount
    bool showsCardEan = false;      ///< and its EAN code
    SaleInvoiceTitle saleInvoiceTitle = SaleInvoiceTitle::None;
    std::optional<LogoWidth> saleInvoiceLogo; ///< in place of the title, when the station has a logo
    bool generalInvoicesInHouse = false;      ///< general invoices print as in-house ones, with no VAT recapitulation
    bool namesOfferRentOfOneDay = false;      ///< an offer's rent total says that it is the rent of one day

    // Windows.
    bool namesRentAccount = false; ///< a general invoice's proforma field holds the code of the rent account
    HalfHours workingTime{16, 40}; ///< the calendar shades these half hours of each day as working time
};

/// The traits of the installation variants 0 to 6; any other number has the traits of a default `VariantTraits`.
const VariantTraits& variantTraits(int variant);

/// A workstation's settings, read once at start-up from Kvelmira.ini. Each holds the default of its key.
struct Configuration {
    QString programFolder; ///< where the file lies

    QString shop = "0001";        ///< Kvelmira: ends the names of the shop's tables
    QString alias = "0001";       ///< AliasName: the database to start with
    QString protocol = "LOCAL";   ///< Protocol: exactly "TCPIP" for a server
    QString host = "127.0.0.1";   ///< Host
    QString serverName = "KLT";   ///< ServerName
    int port = 25445;             ///< Port
    QString stationName = "USER"; ///< StationName

    VatRates vat{21, 15, 0};                  ///< Dan22, Dan05, Dan00
    VatRates previousVat{20, 14, 0};          ///< DanOld22, DanOld05, DanOld00
    PriceMode priceMode = PriceMode::WithVat; ///< ZakladniCenySDPH: for warehouse documents without a price list
    QString currency = "Kč";                  ///< Mena
    /// UserRequestType: the installation variant, 0 to 6, as stored. Only traits() reads it.
    int userRequestType = 0;
    bool loginForm = false; ///< LoginForm: always ask for name and password

    QString repairCustomer = "0000001";   ///< OpravnaOdb: stands for the repair shop in rental returns
    QString repairBranch = "001";         ///< OpravnaPob
    QString internalRentAccount = "2301"; ///< UctKodInt
    QString externalRentAccount = "2302"; ///< UctKodExt

    QPoint mainPosition{10, 10}; ///< MainX, MainY
    int mainPrinter = 1;         ///< HlavniTiskarna: a zero-based place in the list of printers
    int receiptPrinter = 1;      ///< ParagonovaTiskarna
    int repricingCopies = 1;     ///< PocetTiskuPreceneni
    int stocktakingCopies = 1;   ///< PocetTiskuInventury
    PrintTexts printTexts;

    // Folders have no closing separator; join with files::path(folder, name).
    QString logoFile;       ///< LogoFile
    QString dataFolder;     ///< CestaData: the DBF source of the credit-note overview
    QString importFolder;   ///< CestaImport: exchange files and DBF delivery bases
    QString personalFolder; ///< PersonalPath: exported reports

    /// What the installation variant changes.
    const VariantTraits& traits() const { return variantTraits(userRequestType); }
};

QString configurationFile(const QString& programFolder);

/// Reads the file in the folder. Throws when it is missing, or when a number in it is none.
Configuration IniPrepare(const QString& programFolder);

/// Saves the main window's position; when the file is missing, says so and answers false.
bool IniPositionWrite(const Configuration& configuration, QPoint position);

/// Saves the two printers. A missing file is made with these keys alone.
void ZapisNastaveniTiskaren(const Configuration& configuration);

/// The sizes that list windows remember.
enum class WindowSize {
    FakHeight, ///< rent and sale invoices, offers, reservations, damage protocols, contracts and returns
    DobHeight, ///< credit notes
    DodHeight, ///< deliveries
    PriHeight, ///< receipts
    VydHeight, ///< issue slips
    OdbHeight, ///< customers
    VstHeight, ///< suppliers
    PrcHeight, ///< repricing
    SklHeight, ///< the stock overview
    PohHeight, ///< stock movements
    InvHeight, ///< stocktaking
    PrsHeight, ///< items
    PrsWidth,  ///< items
};

int defaultSize(WindowSize kind);

/// The size that the file holds now, or its default. Throws when the stored value is not a whole number.
int GetIniWinHigh(const Configuration& configuration, WindowSize kind);

/// Does nothing when the file is missing.
void SeTIniWinHigh(const Configuration& configuration, WindowSize kind, int size);

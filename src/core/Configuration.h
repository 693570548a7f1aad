#pragma once

#include <QPoint>
#include <QString>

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
    int userRequestType = 0;                  ///< UserRequestType: the installation variant, 0 to 6
    bool loginForm = false;                   ///< LoginForm: always ask for name and password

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

/*
 * Writes small configuration files into a temporary folder, reads them with IniPrepare and checks
 * the resulting settings, their defaults and the refusal of impossible values. Other tests save
 * settings and look at what reaches the file. Some values are read when IniPrepare runs, while
 * window sizes are fetched from the file at the time of the call, which is why deleting or
 * spoiling the file matters to them.
 */
#include "core/Configuration.h"
#include "core/StartUp.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "support/Doubles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

struct ConfigurationFile : testing::Test {
    RecordedMessages messages;
    QTemporaryDir folder;
    // Built from `folder`, which therefore has to be declared before it.
    QString file = folder.filePath("Kvelmira.ini");

    // Replaces the whole file, so keys of an earlier call do not linger.
    Configuration with(const QString& keys) {
        files::replaceText(file, "[Kvelmira]\n" + keys);
        return IniPrepare(folder.path());
    }
};

TEST_F(ConfigurationFile, PathsStartAtTheProgramsFolder) {
    const Configuration defaults = with("");
    EXPECT_EQ(defaults.logoFile, folder.filePath("Logo.bmp"));
    EXPECT_EQ(defaults.dataFolder, folder.filePath("data"));
    EXPECT_EQ(defaults.importFolder, folder.filePath("Import"));
    EXPECT_EQ(defaults.personalFolder, sys::GetPersonalFolder());
    EXPECT_TRUE(QDir(defaults.personalFolder).exists());

    // The relative path with backslashes lands under the program's folder, the absolute one stays
    // where it is, and both lose their closing separator.
    const Configuration chosen = with("CestaImport=in\\new\\\nPersonalPath=/srv/reports/");
    EXPECT_EQ(chosen.importFolder, folder.filePath("in/new"));
    EXPECT_EQ(chosen.personalFolder, "/srv/reports");
}

TEST_F(ConfigurationFile, PricesIncludeVatOnlyForAnoWhichIsTheDefault) {
    for (const char* keys : {"", "ZakladniCenySDPH=ano", "ZakladniCenySDPH=ANO"})
        EXPECT_EQ(with(keys).priceMode, PriceMode::WithVat) << keys;
    // An empty value is not the same as a missing key: without the key prices include VAT, with
    // nothing after the equals sign they do not.
    for (const char* keys : {"ZakladniCenySDPH=Yes", "ZakladniCenySDPH="})
        EXPECT_EQ(with(keys).priceMode, PriceMode::WithoutVat) << keys;
}

TEST_F(ConfigurationFile, OnlyTheExactProtocolNameMeansAServer) {
    // Lower case does not count as the protocol's name, so this opens a local file. Quotes and the
    // blanks inside them, as in the next case, do no harm.
    const db::Settings local = databaseSettings(with("Protocol=tcpip\nKvelmira=0007"), "Sk1");
    EXPECT_EQ(local.engine, db::Engine::SQLite);
    EXPECT_EQ(local.name, folder.filePath("Sk1.sqlite"));
    EXPECT_EQ(local.shop, "0007");

    const db::Settings server = databaseSettings(with("Protocol=\" TCPIP \"\nHost=db\nStationName=KASA"), "Sk1");
    EXPECT_EQ(server.engine, db::Engine::PostgreSQL);
    EXPECT_EQ(server.name, "klt_sk1");
    EXPECT_EQ(server.host, "db");
    EXPECT_EQ(server.port, 25445);
    EXPECT_EQ(server.applicationName, "KASA");
}

TEST_F(ConfigurationFile, WhatTheProgramSavesIsThereAtTheNextStart) {
    // The height is no number, yet reading the configuration accepts it; the error comes when that
    // height is asked for.
    Configuration configuration = with("Mena=€\nFakHeight=tall");
    configuration.mainPrinter = 0;
    configuration.receiptPrinter = 3;
    ZapisNastaveniTiskaren(configuration);
    EXPECT_TRUE(IniPositionWrite(configuration, {-20, 35}));
    SeTIniWinHigh(configuration, WindowSize::PrsHeight, 400);

    // Reads the file anew, so the checks see what was saved and not what the first object still
    // holds.
    const Configuration next = IniPrepare(folder.path());
    EXPECT_EQ(next.mainPosition, QPoint(-20, 35));
    EXPECT_EQ(next.mainPrinter, 0);
    EXPECT_EQ(next.receiptPrinter, 3);
    EXPECT_EQ(next.currency, "€");
    EXPECT_EQ(GetIniWinHigh(next, WindowSize::PrsHeight), 400);
    // Was never saved, so the built-in width is returned.
    EXPECT_EQ(GetIniWinHigh(next, WindowSize::PrsWidth), 592);
    EXPECT_THROW(GetIniWinHigh(next, WindowSize::FakHeight), Error);
}

TEST_F(ConfigurationFile, OnlyThePrintersBringADeletedFileBack) {
    const Configuration configuration = with("FakHeight=500");
    QFile::remove(file);

    // The 500 went with the file although `configuration` was read before the deletion; 361 is the
    // built-in height.
    EXPECT_EQ(GetIniWinHigh(configuration, WindowSize::FakHeight), 361);
    SeTIniWinHigh(configuration, WindowSize::FakHeight, 400);
    EXPECT_FALSE(IniPositionWrite(configuration, {1, 2}));
    // One message for two attempts: saving the height gives up silently, saving the position
    // returns false and complains.
    EXPECT_EQ(messages.take(), QStringList{"Konfigurační soubor " + file + " nenalezen !"});
    EXPECT_FALSE(QFile::exists(file));

    // The new file holds the two printers alone; the height does not come back.
    ZapisNastaveniTiskaren(configuration);
    EXPECT_EQ(files::readText(file), "[Kvelmira]\nHlavniTiskarna=1\nParagonovaTiskarna=1\n");
}

TEST_F(ConfigurationFile, AValueThatNoKeyCanMeanStopsTheStartNamingTheKey) {
    // Long enough to show that a message quotes the first 40 characters of a value and marks the
    // cut with an ellipsis.
    const QString huge = "C:\\" + QString(20'000'000, 'x');
    // Covers numbers just outside a range, such as 7 where 6 is still taken, a number too big for
    // 32 bits, words in place of a number, and texts that are too long.
    const struct {
        QString line;
        QString message;
    } refused[] = {
        {"Dan05=-1", "klíč Dan05 má nepřípustnou hodnotu '-1'"},
        {"DanOld22=101", "klíč DanOld22 má nepřípustnou hodnotu '101'"},
        {"UserRequestType=2147483647", "klíč UserRequestType má nepřípustnou hodnotu '2147483647'"},
        {"UserRequestType=7", "klíč UserRequestType má nepřípustnou hodnotu '7'"},
        {"MainX=-2147483648", "klíč MainX má nepřípustnou hodnotu '-2147483648'"},
        {"Port=0", "klíč Port má nepřípustnou hodnotu '0'"},
        {"PocetTiskuInventury=9999999999", "klíč PocetTiskuInventury má nepřípustnou hodnotu '9999999999'"},
        {"HlavniTiskarna=první", "klíč HlavniTiskarna má nepřípustnou hodnotu 'první'"},
        {"CestaData=" + huge, "klíč CestaData má nepřípustnou hodnotu '" + huge.left(40) + "'…"},
        {"Mena=" + QString(1001, '$'), "klíč Mena má nepřípustnou hodnotu '" + QString(40, '$') + "'…"},
    };
    for (const auto& [line, message] : refused) {
        try {
            // Has to throw; the next line is reached when the value was accepted, and shortens it
            // to keep the failure readable.
            with(line);
            ADD_FAILURE() << line.left(50).toStdString() << " was taken";
        } catch (const Error& error) {
            EXPECT_EQ(messageOf(error), "Konfigurační soubor: " + message);
        }
    }

    // The edges of each range, and a place off every screen, which the main window ignores.
    const Configuration edges = with("Dan22=100\nDan05=0\nUserRequestType=6\nMainX=-32768\nMainY=32767\nPort=65535\n"
                                     "HlavniTiskarna=-1\nPocetTiskuPreceneni=99\nCestaImport=" +
                                     QString(990, 'i'));
    EXPECT_EQ(edges.vat.high, 100);
    EXPECT_EQ(edges.userRequestType, 6);
    EXPECT_EQ(edges.mainPosition, QPoint(-32768, 32767));
    EXPECT_EQ(edges.mainPrinter, -1);
    // A file without the rates keeps the built-in ones.
    EXPECT_EQ(with("").previousVat.high, 20);
}

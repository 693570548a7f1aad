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
    QString file = folder.filePath("Kvelmira.ini");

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

    const Configuration chosen = with("CestaImport=in\\new\\\nPersonalPath=/srv/reports/");
    EXPECT_EQ(chosen.importFolder, folder.filePath("in/new"));
    EXPECT_EQ(chosen.personalFolder, "/srv/reports");
}

TEST_F(ConfigurationFile, PricesIncludeVatOnlyForAnoWhichIsTheDefault) {
    for (const char* keys : {"", "ZakladniCenySDPH=ano", "ZakladniCenySDPH=ANO"})
        EXPECT_EQ(with(keys).priceMode, PriceMode::WithVat) << keys;
    for (const char* keys : {"ZakladniCenySDPH=Yes", "ZakladniCenySDPH="})
        EXPECT_EQ(with(keys).priceMode, PriceMode::WithoutVat) << keys;
}

TEST_F(ConfigurationFile, OnlyTheExactProtocolNameMeansAServer) {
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
    Configuration configuration = with("Mena=€\nFakHeight=tall");
    configuration.mainPrinter = 0;
    configuration.receiptPrinter = 3;
    ZapisNastaveniTiskaren(configuration);
    EXPECT_TRUE(IniPositionWrite(configuration, {-20, 35}));
    SeTIniWinHigh(configuration, WindowSize::PrsHeight, 400);

    const Configuration next = IniPrepare(folder.path());
    EXPECT_EQ(next.mainPosition, QPoint(-20, 35));
    EXPECT_EQ(next.mainPrinter, 0);
    EXPECT_EQ(next.receiptPrinter, 3);
    EXPECT_EQ(next.currency, "€");
    EXPECT_EQ(GetIniWinHigh(next, WindowSize::PrsHeight), 400);
    EXPECT_EQ(GetIniWinHigh(next, WindowSize::PrsWidth), 592);
    EXPECT_THROW(GetIniWinHigh(next, WindowSize::FakHeight), Error);
}

TEST_F(ConfigurationFile, OnlyThePrintersBringADeletedFileBack) {
    const Configuration configuration = with("FakHeight=500");
    QFile::remove(file);

    EXPECT_EQ(GetIniWinHigh(configuration, WindowSize::FakHeight), 361);
    SeTIniWinHigh(configuration, WindowSize::FakHeight, 400);
    EXPECT_FALSE(IniPositionWrite(configuration, {1, 2}));
    EXPECT_EQ(messages.take(), QStringList{"Konfigurační soubor " + file + " nenalezen !"});
    EXPECT_FALSE(QFile::exists(file));

    ZapisNastaveniTiskaren(configuration);
    EXPECT_EQ(files::readText(file), "[Kvelmira]\nHlavniTiskarna=1\nParagonovaTiskarna=1\n");
}

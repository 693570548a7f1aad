/*
 * Runs the setup program as a separate process and checks what it leaves: the administrator, the
 * initial contents of the tables, the configuration and the files. The fixture prepares a scratch
 * database for either engine, and its `create` runs the setup and starts the application on the
 * result, so that most checks go through the application's own tables and login. The tests of the
 * folder need no fixture and use a temporary one of their own.
 */
#include "core/DataModules.h"
#include "core/Rights.h"
#include "core/StartUp.h"
#include "core/users/Login.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "support/Doubles.h"
#include "support/ScratchDatabase.h"

#include <QProcess>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome runSetup(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(SETUP_PROGRAM, arguments);
    process.write(input);
    // Closing the input lets a program that reads it see the end; otherwise it could wait until
    // the time limit.
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit);
    return {process.exitCode(), process.readAll().toStdString()};
}

/// The values of a field in all rows, with blanks between them.
QString column(const db::Field& field) {
    QStringList values;
    // Moves the table the field belongs to, as a field shows the row its table stands on. An empty
    // table gives an empty text.
    for (bool onRow = field.table().first(); onRow; onRow = field.table().next())
        values << field.asText();
    return values.join(' ');
}

struct SetupProgram : testing::TestWithParam<db::Engine> {
    SetupProgram() {
        // PostgreSQL needs the address of the scratch server in the configuration before the setup
        // runs; for SQLite the setup starts without one.
        if (GetParam() == db::Engine::PostgreSQL)
            files::replaceText(configurationFile(folder), QString("[Kvelmira]\nProtocol=TCPIP\nPort=%1\nServerName=%2")
                                                              .arg(scratch.settings().port)
                                                              .arg(scratch.serverName()));
    }

    // Its assertions end only this helper, so the tests wrap each call in ASSERT_NO_FATAL_FAILURE
    // to stop as well. It may be called again in one test.
    void create(const QStringList& options = {}, const QByteArray& input = {}) {
        const Outcome outcome = runSetup(QStringList{folder} + options, input);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        ASSERT_TRUE(startUp(data, folder)) << messages.shown.join('\n');
    }

    RecordedMessages messages;
    ScratchDatabase scratch{GetParam()};
    QString folder = scratch.folder();
    // Members are destroyed in reverse order, so the tables go before the scratch database they
    // work on. `folder` likewise needs `scratch` above it.
    TData data;
};

} // namespace

ON_BOTH_ENGINES(SetupProgram);

TEST_P(SetupProgram, TheAdministratorHasTheGivenNameAndPasswordAndEveryRight) {
    // Of the input only the first line counts, without the blank before it. The login below shows
    // that case does not matter and that the first ten characters of the name are enough.
    ASSERT_NO_FATAL_FAILURE(create({"--user", "správce.skladu", "--password-stdin"}, " Tajné heslo\r\nmore\n"));

    EXPECT_TRUE(data.ffUzivatele.USR_PSW.get().startsWith("$argon2id$"));
    ASSERT_TRUE(logInByPassword(data, {"SPRÁVCE.SK", "tajné HESLO"}));
    // Two groups exist, and neither has the code of the user.
    EXPECT_EQ(data.ffUzivSkup.count(), 2);
    EXPECT_FALSE(column(data.ffUzivSkup.UGR_KOD).contains(data.user.code));
    const QStringList codes = column(data.ffUziPopPrav.URT_KOD).split(' ');
    // One row for each defined right; the loop then asks for each of them as the application does.
    EXPECT_EQ(codes.size(), std::ssize(rightDefinitions));
    for (const QString& code : codes)
        EXPECT_TRUE(HasRight(data, Right(code.toInt()))) << code;
}

TEST_P(SetupProgram, WithoutAPasswordOnlyTheSystemUserGetsIn) {
    ASSERT_NO_FATAL_FAILURE(create());

    ASSERT_TRUE(logInBySystemName(data, sys::GetWinUserName()));
    // Comes after the login, which fills `data.user`. An empty password must not open an account
    // that has none.
    EXPECT_FALSE(logInByPassword(data, {data.user.login, ""}));
}

TEST_P(SetupProgram, ANewDatabaseHoldsWhatHasNoEditor) {
    ASSERT_NO_FATAL_FAILURE(create({"--firm", "Lešení a.s."}));

    EXPECT_EQ(data.ffVlastnik.VLA_FIR.get(), "Lešení a.s.");
    EXPECT_EQ(data.ffVlastnik.VLA_POC.get(), QDate(QDate::currentDate().year(), 1, 1));
    // Each text lists the field in all rows, so a surplus row fails as well as a wrong value.
    // Price lists A, B and E have Ano in the first flag and the others in the second, so no list
    // has both or neither.
    const std::pair<const db::Field&, const char*> contents[] = {
        {data.ffProdejny.ORG_KOD, "0001"},
        {data.ffProdejny.ORG_LOK, "Ano"},
        {data.ffCeniky.CEN_KOD, "A B C D E F G"},
        {data.ffCeniky.CEN_FAK, "Ano Ano Ne Ne Ano Ne Ne"},
        {data.ffCeniky.CEN_NAJ, "Ne Ne Ano Ano Ne Ano Ano"},
        {data.ffFormaUhrady.FUH_FUH, "1 2"},
        {data.ffMaska.EXT_CEP, "C"},
        {data.ffMaska.EXT_FUH, "2"},
        {data.ffMjeJed.MJE_TYP, "ks"},
        {data.ffSortiVyrobce.SVR_CIS, "000"},
        {data.ffTypVydeje.TYP_SEL, "0 1"},
        {data.ffInveTyp.INT_CIS, "001 002"},
        {data.ffHlasky.MSG_TXT, "Lešení a.s. Daňový doklad - Faktura"},
        {data.ffOdberatele.EXT_KOD, "0000001"},
        {data.ffOdberatele.EXT_CEP, "C"},
        {data.ffOdbPob.POS_KOD, "001"},
        {data.ffCiselnik.CIS_ODB, "1"},
        {data.ffCiselnik.CIS_FAN, "15000000"},
        {data.ffCiselnik.CIS_FAI, "16000000"},
    };
    for (const auto& [field, values] : contents)
        EXPECT_EQ(column(field), values) << field.name();

    QSet<int> millions;
    // A counter keeps its series in the millions: 15000000 gives 15 and 16000000 gives 16, while
    // small values give 0. Two kinds of document sharing a series would make the set smaller than
    // 17.
    for (const db::Field* counter : data.ffCiselnik.fields())
        millions << counter->asText().toInt() / 1'000'000;
    EXPECT_EQ(millions.size(), 1 + 16) << "none, and one for each kind of document";
}

TEST_P(SetupProgram, AnExistingDatabaseIsNotTouchedButASecondAliasGetsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(create({"--firm", "První"}));
    const QByteArray configuration = files::read(configurationFile(folder));

    // The same alias again: the setup has to fail and say that the database exists.
    const Outcome again = runSetup({folder, "--firm", "Druhá"});
    EXPECT_NE(again.exitCode, 0);
    EXPECT_THAT(again.output, HasSubstr("existuje"));

    ASSERT_NO_FATAL_FAILURE(create({"--alias", "0002", "--firm", "Druhá"}));
    // The second setup started the application anew, and the configuration still leads it to the
    // first firm.
    EXPECT_EQ(column(data.ffVlastnik.VLA_FIR), "První");
    // Opened by its own settings, since the configuration does not name the second alias.
    db::Database second(scratch.settings("0002"));
    EXPECT_EQ(Vlastnik(second).VLA_JED.get(), "0002");
    EXPECT_EQ(files::read(configurationFile(folder)), configuration);
}

TEST(SetupFolder, ANewConfigurationTakesTheAliasPricesWithoutVatAndTheRatesInForce) {
    const QTemporaryDir parent;
    // Neither of the two folders exists yet, so the setup has to create both.
    const QString folder = parent.filePath("new/program");
    ASSERT_EQ(runSetup({folder, "--alias", "SEV1"}).exitCode, 0);

    const Configuration configuration = IniPrepare(folder);
    EXPECT_EQ(configuration.alias, "SEV1");
    EXPECT_EQ(configuration.priceMode, PriceMode::WithoutVat);
    const auto rates = [](const VatRates& vat) { return std::tuple(vat.high, vat.reduced, vat.zero); };
    EXPECT_EQ(rates(configuration.vat), std::tuple(21, 12, 0));
    EXPECT_EQ(rates(configuration.previousVat), std::tuple(21, 15, 0));
    // Hidden files are listed too, so a journal or log left beside the database would fail here.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"Kvelmira.ini", "SEV1.sqlite"}));
}

TEST(SetupFolder, HelpAndBadArgumentsLeaveNothingBehind) {
    const QTemporaryDir parent;
    const QString folder = parent.filePath("program");

    const Outcome help = runSetup({folder, "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.output, HasSubstr("--password-stdin"));

    // In turn: no folder, two folders, an unknown option, an alias that leads out of the folder, a
    // blank user name, and a password announced but not given on the input.
    const QList<QStringList> mistakes{{},
                                      {folder, "another"},
                                      {folder, "--unknown"},
                                      {folder, "--alias", "../x"},
                                      {folder, "--user", " "},
                                      {folder, "--password-stdin"}};
    for (const QStringList& arguments : mistakes) {
        const Outcome outcome = runSetup(arguments);
        EXPECT_NE(outcome.exitCode, 0) << arguments.join(' ');
        EXPECT_NE(outcome.output, "");
    }
    // Looks at the parent, where a folder made too early would show, and where the alias "../x"
    // would have put its file.
    EXPECT_TRUE(QDir(parent.path()).isEmpty());
}

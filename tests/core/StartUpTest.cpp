#include "core/StartUp.h"
#include "platform/files/Files.h"
#include "support/firm/Firm.h"

#include <QImage>
#include <QScopeGuard>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct StartUp : FirmOnBothEngines {
    /// What a start shows; nothing exactly when it succeeds.
    QStringList startShows() {
        Station started;
        const bool succeeded = startUp(started, folder());
        EXPECT_EQ(succeeded, messages.shown.isEmpty());
        return messages.take();
    }

    QStringList startShows(const QString& keys) {
        configure(keys);
        return startShows();
    }

    QStringList startShowsAtVersion(const QString& version) {
        data.ffVlastnik.edit();
        data.ffVlastnik.VLA_VER = version;
        data.ffVlastnik.post();
        return startShows();
    }
};

auto oneMessageWith(const char* part) {
    return ElementsAre(testing::ResultOf([](const QString& shown) { return shown.toStdString(); }, HasSubstr(part)));
}

} // namespace

ON_BOTH_ENGINES(StartUp);

TEST_P(StartUp, TheWarehouseStartsAsTheShopNumberWhateverTheAlias) {
    addWarehouse("0002");
    configure("AliasName=0002");
    Station started;

    ASSERT_TRUE(startUp(started, folder()));
    EXPECT_EQ(Vlastnik(started.database).VLA_JED.get(), "0002");
    EXPECT_EQ(started.warehouse, "0001");
    EXPECT_EQ(started.configuration.priceMode, PriceMode::WithoutVat);
    EXPECT_FALSE(started.address.isEmpty());
}

TEST_P(StartUp, EachFailureShowsItsMessageAndCreatesNothing) {
    const QStringList filesBefore = QDir(folder()).entryList();
    const QStringList noDatabase{"Nelze spustit Server [session]"};

    EXPECT_THAT(startShows("Port=25445x"), oneMessageWith("25445x"));
    EXPECT_THAT(startShows("AliasName=../0001"), oneMessageWith("../0001"));
    EXPECT_THAT(startShows("Kvelmira=1\"; --"), oneMessageWith("1\"; --"));
    EXPECT_EQ(startShows("AliasName=0009"), noDatabase);
    EXPECT_EQ(startShows(), noDatabase);
    EXPECT_THAT(startShows("Protocol=TCPIP\nPort=1\nServerName=KLT"),
                ElementsAre("Nelze spustit Server", "Aplikační server KLT@127.0.0.1 není dostupný "));
    EXPECT_EQ(QDir(folder()).entryList(), filesBefore);

    QFile::remove(configurationFile(folder()));
    EXPECT_THAT(startShows(), ElementsAre("Konfigurační soubor " + folder() + "/Kvelmira.ini nenalezen !"));
}

TEST_P(StartUp, TheVersionIsADecimalNumber) {
    const QStringList tooOld{"Tato verze programu vyžaduje verzi databáze alespoň 4.44"};
    EXPECT_EQ(startShowsAtVersion("4.5"), QStringList());
    EXPECT_EQ(startShowsAtVersion("10"), QStringList());
    EXPECT_EQ(startShowsAtVersion("4.43"), tooOld);
    EXPECT_EQ(startShowsAtVersion("4.100"), tooOld);
    EXPECT_THAT(startShowsAtVersion("4,5"), oneMessageWith("4,5"));

    data.ffVlastnik.remove();
    EXPECT_EQ(startShows().size(), 1);
}

TEST(StartUpOnAServer, RefusedCredentialsAreNotTakenForAServerThatIsDown) {
    const Installation installation(db::Engine::PostgreSQL);
    RecordedMessages messages;
    const auto restoreAccount = qScopeGuard([account = qgetenv("PGUSER")] { qputenv("PGUSER", account); });
    qputenv("PGUSER", "stranger");

    Station started;
    EXPECT_FALSE(startUp(started, installation.folder()));
    EXPECT_THAT(messages.take(), ElementsAre("Nelze spustit Server [session]"));
}

using Logo = FirmTest;

TEST_F(Logo, MayBeMissingButNotDamaged) {
    const QString logo = folder() + "/Logo.bmp";
    EXPECT_TRUE(station.logo.isEmpty());

    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(logo);
    EXPECT_EQ(secondStation()->logo, files::read(logo));

    files::replace(logo, "BM, and nothing more");
    Station started;
    EXPECT_FALSE(startUp(started, folder()));
    EXPECT_THAT(messages.take(), oneMessageWith("Logo.bmp"));
}

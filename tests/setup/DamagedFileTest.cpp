/*
 * Spoils a database file in many ways and checks that the program either refuses it at the start
 * or stops writing once it meets the damage, and that no run changes a byte of it. The fixture
 * lets the setup program make a sound SQLite file and keeps its bytes, from which each case builds
 * its damaged content. The tests then start the application on the file, run the setup program
 * with and without --check, and compare the bytes again.
 */
#include "core/StartUp.h"
#include "core/tables/Firm.h"
#include "core/tables/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "support/Doubles.h"
#include "support/ScratchDatabase.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// Has to agree with the page size of the file the setup program makes, as offsets and page numbers
// are both reckoned from it.
constexpr qint64 pageSize = 4096;

struct Outcome {
    int exitCode;
    QString output;
};

// Joins standard output and errors, so a message is found wherever it was written. A program that
// crashes or runs over two minutes fails the test.
Outcome run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120'000) && process.exitStatus() == QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

// The fixed seed gives the same bytes on each call, so a damaged file can be built again later for
// comparison.
QByteArray noise(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// Works on its own copy and replaces as many bytes as it puts in, so `sound` and the length of the
// file stay as they were.
QByteArray withNoise(QByteArray file, qint64 at, qint64 size) {
    return file.replace(at, size, noise(size));
}

/// The table that owns a page of the database, by the engine's own account of its pages.
QString tableAt(const QString& file, qint64 page) {
    // The inner query finds what lies on the page, which may be an index; the outer one turns that
    // into its table. A page in no table or index gives an empty answer.
    const Outcome outcome = run("sqlite3", {file, QString("SELECT tbl_name FROM sqlite_master WHERE name = "
                                                          "(SELECT name FROM dbstat WHERE pageno = %1)")
                                                      .arg(page)});
    return outcome.output.trimmed();
}

// Matches exactly one message, which has to name the file, call it damaged and point to the
// README. The text is converted because HasSubstr needs a standard string.
auto damagedMessage(const QString& file) {
    return testing::ElementsAre(
        testing::ResultOf([](const QString& shown) { return shown.toStdString(); },
                          testing::AllOf(HasSubstr(file.toStdString()), HasSubstr("poškozena"), HasSubstr("README"))));
}

struct DamagedFile : testing::Test {
    DamagedFile() {
        const Outcome made = run(SETUP_PROGRAM, {folder});
        EXPECT_EQ(made.exitCode, 0) << made.output.toStdString();
        sound = files::read(file);
    }

    /// What the program shows when it starts on the file.
    QStringList startShows() {
        // The station ends with this function, so a caller that wants to work on the database has
        // to start another. An empty list means that the start succeeded.
        Station started;
        if (startUp(started, folder)) return {};
        return messages.take();
    }

    RecordedMessages messages;
    ScratchDatabase scratch{db::Engine::SQLite};
    QString folder = scratch.folder();
    QString file = folder + "/0001.sqlite";
    QByteArray sound;
};

} // namespace

TEST_F(DamagedFile, IsRefusedOrStopsWritingAndIsNeverChanged) {
    // Page numbers count from 1, so page n begins at (n - 1) × 4096: with 40 pages the middle is
    // 20, at byte 77824. More than ten pages keep the middle apart from the first and the last.
    const qint64 pages = sound.size() / pageSize, middle = pages / 2;
    ASSERT_GT(pages, 10);
    // An SQLite file opens with a header of 100 bytes, whose first 16 name the format. Noise from
    // byte 16 leaves that name and spoils the rest; noise from byte 100 leaves the whole header
    // and spoils the content of page 1.
    const struct {
        const char* what;
        QByteArray content;
        qint64 damagedPage; ///< where the engine cannot tell at the start
    } cases[] = {
        {"cut to 0 bytes", {}, 0},
        {"cut to 1 byte", sound.left(1), 0},
        {"cut to 16 bytes", sound.left(16), 0},
        {"cut to 100 bytes", sound.left(100), 0},
        {"cut to half", sound.left(sound.size() / 2), 0},
        {"cut to half, at a page", sound.left(pages / 2 * pageSize), 0},
        {"noise in the header", withNoise(sound, 16, 84), 0},
        {"noise in the first page", withNoise(sound, 100, pageSize - 100), 0},
        {"noise in a middle page", withNoise(sound, (middle - 1) * pageSize, pageSize), middle},
        {"noise in the last page", withNoise(sound, (pages - 1) * pageSize, pageSize), pages},
        {"a text file", "[Kvelmira]\nAliasName=0001\n", 0},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.what);
        QFile::remove(file);
        files::replace(file, damage.content);
        const QString owner = damage.damagedPage ? tableAt(file, damage.damagedPage) : QString();

        if (!damage.damagedPage) {
            EXPECT_THAT(startShows(), damagedMessage(file));
        } else {
            // Without an owner the loop below would match no table and prove nothing.
            ASSERT_FALSE(owner.isEmpty());
            ASSERT_THAT(startShows(), testing::IsEmpty());
            Station started;
            ASSERT_TRUE(startUp(started, folder));
            forEachTable(started.database, [&](db::Table& table) {
                // Only the owner of the page is sure to run into the damage when it is emptied.
                if (table.name().compare(owner, Qt::CaseInsensitive) == 0) {
                    EXPECT_THROW(table.removeAll(), db::Damaged);
                }
            });
            // Any other write, too, from now on.
            EXPECT_THROW(db::Transaction{started.database}, db::Damaged);
            // A new connection with the same settings is refused as well, so the refusal does not
            // hang on the connection that met the damage.
            db::Database another(started.database.settings());
            EXPECT_THROW(Vlastnik(another).removeAll(), db::Damaged);
        }
        const Outcome checked = run(SETUP_PROGRAM, {folder, "--check"});
        EXPECT_NE(checked.exitCode, 0);
        EXPECT_THAT(checked.output.toStdString(), HasSubstr("poškozena"));
        EXPECT_NE(run(SETUP_PROGRAM, {folder}).exitCode, 0);

        // Compared inside EXPECT_TRUE so that a failure does not print whole files.
        EXPECT_TRUE(files::read(file) == damage.content) << "the file has changed";
    }

    QFile::remove(file);
    // A folder in place of the file is reported like damage, and must be neither removed nor
    // filled.
    QDir().mkdir(file);
    EXPECT_THAT(startShows(), damagedMessage(file));
    EXPECT_NE(run(SETUP_PROGRAM, {folder, "--check"}).exitCode, 0);
    EXPECT_TRUE(QFileInfo(file).isDir() && QDir(file).isEmpty());
}

TEST_F(DamagedFile, ASoundOneIsCheckedAndAMissingOneIsToldApart) {
    const Outcome checked = run(SETUP_PROGRAM, {folder, "--check"});
    EXPECT_EQ(checked.exitCode, 0) << checked.output.toStdString();
    EXPECT_EQ(checked.output, "Databáze " + file + " je v pořádku\n");
    EXPECT_TRUE(files::read(file) == sound);

    QFile::remove(file);
    EXPECT_EQ(startShows(), QStringList{"Nelze spustit Server [session]"});
    EXPECT_NE(run(SETUP_PROGRAM, {folder, "--check"}).exitCode, 0);
    // SQLite by default creates a file it is asked to open, so neither the start nor the check may
    // leave an empty database here.
    EXPECT_FALSE(QFile::exists(file));
}

// After a real session the newest changes are in the write-ahead log, and the check has to leave
// both that log and the file alone.
TEST_F(DamagedFile, StaysAsTheProgramLeftItWithItsLogThroughTheCheck) {
    const qint64 pages = sound.size() / pageSize;
    files::replace(file, withNoise(sound, (pages - 1) * pageSize, pageSize));
    const QString owner = tableAt(file, pages);
    const QString log = file + "-wal";
    {
        Station started;
        ASSERT_TRUE(startUp(started, folder));
        Vlastnik firm(started.database); // what the start and the first work leave in the log
        // The first row may be unreadable only if the damaged page belongs to this very table.
        ASSERT_TRUE(firm.first() || owner.compare(firm.name(), Qt::CaseInsensitive) == 0);
        firm.edit();
        firm.VLA_KRA = "Bednění";
        firm.post();
        forEachTable(started.database, [&](db::Table& table) {
            if (table.name().compare(owner, Qt::CaseInsensitive) == 0) {
                EXPECT_THROW(table.removeAll(), db::Damaged);
            }
        });
    }
    // Read once the station is gone. "none" tells a log that does not exist from an empty one.
    const QByteArray left = files::read(file), leftLog = QFile::exists(log) ? files::read(log) : QByteArray("none");
    // SQLite usually merges the log and deletes it when the last connection closes; here it has to
    // survive the closing.
    EXPECT_FALSE(leftLog.isEmpty() || leftLog == "none") << "the start writes to the log";

    const Outcome checked = run(SETUP_PROGRAM, {folder, "--check"});
    EXPECT_NE(checked.exitCode, 0);
    EXPECT_TRUE(files::read(file) == left) << "the file has changed";
    EXPECT_TRUE((QFile::exists(log) ? files::read(log) : QByteArray("none")) == leftLog) << "the log has changed";
    // The changed firm is thus in the log alone: nothing of it was merged into the damaged file.
    EXPECT_TRUE(left == withNoise(sound, (pages - 1) * pageSize, pageSize));
}

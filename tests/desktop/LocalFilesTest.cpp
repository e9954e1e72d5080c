// The program's own small files in a folder that other users, or another run
// of the program, share: saves never tear the file, and a remembered login is
// read only from the user's own private file.
#include "app/Credentials.h"
#include "app/LocalFiles.h"
#include "tests/support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utime.h>

namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void Write(const QString& path, const QByteArray& bytes, mode_t mode = 0600)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// While it lives, files cannot grow past `bytes`: a write fails as on a full disk.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        const rlimit lowered{bytes, saved_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

class LocalFilesTest : public ::testing::Test {
protected:
    QString File(const QString& name = QStringLiteral("log.log")) const { return dir.filePath(name); }
    QStringList Names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden); }

    QTemporaryDir dir;
};

// What SaveLoop writes for a tag.
QByteArray Saved(const std::string& tag)
{
    return QByteArray::fromStdString("login-" + tag + "\r\npassword-" + tag + std::string(tag.size() * 1000, 'p')
                                     + "\r\n");
}

// Two runs saving the same file for a few seconds: every read sees one whole
// file, no save fails, and no temporary is left behind.
TEST_F(LocalFilesTest, TwoRunsSavingAtOnceNeverTearTheFile)
{
    const QByteArray first = Saved("a"), second = Saved("bbb");
    Write(File(), first);
    const std::string path = File().toStdString();
    TChildProcess a({HOOPLINE_SAVE_LOOP, path, "a", "2500"}, {}, true);
    TChildProcess b({HOOPLINE_SAVE_LOOP, path, "bbb", "2500"}, {}, true);

    int reads = 0, torn = 0;
    QByteArray sample;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((a.Running() || b.Running()) && std::chrono::steady_clock::now() < deadline) {
        const QByteArray seen = Read(File());
        ++reads;
        if (seen != first && seen != second) {
            ++torn;
            sample = seen.left(40);
        }
    }
    ASSERT_FALSE(a.Running() || b.Running()) << "the saving runs did not end in time";
    EXPECT_EQ(torn, 0) << "of " << reads << " reads, e.g. \"" << sample.toStdString() << "\"";
    EXPECT_GT(reads, 100);
    EXPECT_EQ(a.Ending(), "exit status 0") << "a save of the first run failed";
    EXPECT_EQ(b.Ending(), "exit status 0") << "a save of the second run failed";
    EXPECT_EQ(Names(), QStringList{"log.log"});
}

// A run killed while saving leaves its temporary; a later save removes it once
// it is old, and never touches a young one (a save in progress) or other files.
TEST_F(LocalFilesTest, SaveRemovesOnlyOldTemporariesOfItsFile)
{
    const auto make = [this](const QString& name, std::chrono::seconds age) {
        Write(File(name), "left over");
        const std::time_t when = std::time(nullptr) - age.count();
        const utimbuf times{when, when};
        ASSERT_EQ(::utime(QFile::encodeName(File(name)).constData(), &times), 0);
    };
    const auto old = std::chrono::duration_cast<std::chrono::seconds>(kStaleTempAge) + std::chrono::seconds(60);
    make("log.log.0123456789abcdef.tmp", old);
    make("log.log.fedcba9876543210.tmp", std::chrono::seconds(5));
    make("1.png.0123456789abcdef.tmp", old);
    make("log.log.not-ours.tmp", old);

    QString why;
    ASSERT_TRUE(WriteCredentialsFile(File(), "demo", "secret", &why)) << why.toStdString();
    QStringList names = Names();
    names.sort();
    EXPECT_EQ(names, (QStringList{"1.png.0123456789abcdef.tmp", "log.log", "log.log.fedcba9876543210.tmp",
                                  "log.log.not-ours.tmp"}));
}

// A write that fails (the file size limit stands in for a full disk) says why,
// keeps the old file whole and removes its own temporary.
TEST_F(LocalFilesTest, FailedSaveSaysWhyAndKeepsTheOldFile)
{
    Write(File(), "old\r\nfile\r\n");
    QString why;
    bool saved;
    {
        const TFileSizeLimit limit(64);
        saved = WriteCredentialsFile(File(), "new", std::string(1000, 'p'), &why);
    }

    EXPECT_FALSE(saved);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(Read(File()), "old\r\nfile\r\n");
    EXPECT_EQ(Names(), QStringList{"log.log"});
}

struct TrustCase {
    const char* label;
    mode_t mode;
    bool foreignOwner;  // owned by another user (needs root to set up)
    const char* why;    // part of the reason, empty when the file is read
    friend void PrintTo(const TrustCase& c, std::ostream* os) { *os << c.label; }
};

class CredentialsTrustTest : public LocalFilesTest, public ::testing::WithParamInterface<TrustCase> {};

// A file another user planted or can change would log the user in as someone
// else: it is refused, and the reason never quotes its content.
TEST_P(CredentialsTrustTest, ReadsOnlyTheUsersOwnPrivateFile)
{
    const TrustCase& c = GetParam();
    Write(File(), "planted\r\nsecret\r\n", c.mode);
    if (c.foreignOwner) {
        if (::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another user";
        ASSERT_EQ(::chown(QFile::encodeName(File()).constData(), 65534, 65534), 0);
    }
    std::vector<std::string> lines;
    QString why;
    const bool read = ReadCredentialsFile(File(), &lines, &why);
    EXPECT_EQ(read, *c.why == '\0');
    EXPECT_TRUE(why.contains(QString::fromLatin1(c.why))) << why.toStdString();
    EXPECT_FALSE(why.contains("planted") || why.contains("secret"));
    if (read) {
        EXPECT_EQ(lines, (std::vector<std::string>{"planted", "secret"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CredentialsTrustTest,
    ::testing::Values(TrustCase{"own_private", 0600, false, ""}, TrustCase{"own_readable_by_all", 0644, false, ""},
                      TrustCase{"group_writable", 0620, false, "can be changed by other users"},
                      TrustCase{"world_writable", 0606, false, "can be changed by other users"},
                      TrustCase{"another_users", 0600, true, "belongs to another user"}),
    [](const auto& testCase) { return testCase.param.label; });

TEST_F(LocalFilesTest, NoFileIsNoErrorToTell)
{
    std::vector<std::string> lines;
    QString why = QStringLiteral("stale");
    EXPECT_FALSE(ReadCredentialsFile(File(), &lines, &why));
    EXPECT_TRUE(why.isEmpty());
    EXPECT_TRUE(DeleteCredentialsFile(File(), &why));
}

} // namespace

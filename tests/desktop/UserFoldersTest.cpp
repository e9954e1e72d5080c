// Where the per-user files live: the platform's folders for this user, or the
// one folder given with --data-dir.
#include "app/CommandLine.h"
#include "app/UserFolders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// With the XDG variables pointed into a temporary home, each file lands in an application-named
// folder: credentials under data, logos under cache, settings under config. Create() makes all
// three.
TEST(UserFolders, StandardFoldersAreTheUsersOwn)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString oldName = QCoreApplication::applicationName();
    // Runs even when an ASSERT returns early. It unsets the variables rather than restoring any
    // earlier values.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::setApplicationName(oldName);
        for (const char* var : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            qunsetenv(var);
    });
    // This application name becomes the folder name in every expected path.
    QCoreApplication::setApplicationName(QStringLiteral("Hoopline"));
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());

    const TUserFolders folders = ChooseUserFolders({});
    EXPECT_EQ(folders.CredentialsFile(), home.path() + "/data/Hoopline/log.log");
    EXPECT_EQ(folders.LogoFile(1), home.path() + "/cache/Hoopline/1.png");
    EXPECT_EQ(folders.LogoFile(2), home.path() + "/cache/Hoopline/2.png");
    EXPECT_EQ(folders.SettingsFile(), home.path() + "/config/Hoopline/hoopline.conf");
    ASSERT_TRUE(folders.Create());
    for (const QString& dir : {folders.data, folders.cache, folders.config})
        EXPECT_TRUE(QFileInfo(dir).isDir()) << dir.toStdString();
}

// --data-dir puts every file in that one folder, and an empty value is rejected. options is reused
// across parses; notifications is true again after a parse without --no-notifications.
TEST(UserFolders, DataDirHoldsEveryFile)
{
    TCommandLine options;
    ASSERT_TRUE(ParseCommandLine({"hoopline", "--data-dir", "/tmp/hl-data"}, &options, nullptr));
    const TUserFolders folders = ChooseUserFolders(options.dataDir);
    EXPECT_EQ(folders.CredentialsFile(), "/tmp/hl-data/log.log");
    EXPECT_EQ(folders.LogoFile(2), "/tmp/hl-data/2.png");
    EXPECT_EQ(folders.SettingsFile(), "/tmp/hl-data/hoopline.conf");

    EXPECT_FALSE(ParseCommandLine({"hoopline", "--data-dir="}, &options, nullptr));
    ASSERT_TRUE(ParseCommandLine({"hoopline", "--no-notifications"}, &options, nullptr));
    EXPECT_FALSE(options.notifications);
    ASSERT_TRUE(ParseCommandLine({"hoopline"}, &options, nullptr));
    EXPECT_TRUE(options.notifications);
}

// A default TUserFolders gives bare file names, which resolve against the current directory, and
// no settings file.
TEST(UserFolders, NoFoldersMeansTheCurrentDirectoryAndNoSettings)
{
    const TUserFolders folders;
    EXPECT_EQ(folders.CredentialsFile(), "log.log");
    EXPECT_EQ(folders.LogoFile(1), "1.png");
    EXPECT_EQ(folders.SettingsFile(), "");
}

}  // namespace

// A remembered login that others can change is not used, the user is told
// once, and saving the user's own login never writes through the planted file.
#include "tests/window/WindowFixture.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST_F(WindowTest, PlantedLoginIsNeitherUsedNorWrittenThrough)
{
    WriteFile("log.log", "stolen\r\nsecret\r\n");
    ASSERT_EQ(::chmod("log.log", 0666), 0);
    ASSERT_EQ(::link("log.log", "planted"), 0);  // the planter's own view of the file

    TForm1& f = Open();
    EXPECT_EQ(f.loginedit->text(), "");
    EXPECT_EQ(f.passedit->Text(), "");
    EXPECT_FALSE(f.zap->Checked());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("can be changed by other users")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("stolen") || messages[0].contains("secret"));

    LogIn("demo", "demo", true);
    ASSERT_TRUE(f.LoggedIn());
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ReadFile("log.log"), QByteArray("demo\r\ndemo\r\n"));
    EXPECT_EQ(ReadFile("planted"), QByteArray("stolen\r\nsecret\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat("log.log", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(st.st_uid, ::geteuid());
}

} // namespace

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/system/Folders.h"

namespace {

// The documents folder as the environment names it, falling back to the home folder.
class DocumentsDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath("config")));
    }
    void TearDown() override {
        restore("HOME", savedHome);
        restore("XDG_CONFIG_HOME", savedConfig);
        qunsetenv("XDG_DOCUMENTS_DIR");
    }
    static void restore(const char* name, const QByteArray& value) {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    void writeUserDirectorySettings(const QByteArray& documentsEntry) {
        QDir(home.path()).mkpath("config");
        QFile settings(home.filePath("config/user-dirs.dirs"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("XDG_DOCUMENTS_DIR=\"" + documentsEntry + "\"\n");
    }
    // The documents folder of a program started in the home folder.
    QString documentsStartedAtHome() const {
        const QString started = QDir::currentPath();
        QDir::setCurrent(home.path());
        const QString documents = documentsDirectory();
        QDir::setCurrent(started);
        return documents;
    }

    QByteArray savedHome = qgetenv("HOME");
    QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir home;
};

TEST_F(DocumentsDirectoryTest, TheHomeFolderWhenThereIsNoDocumentsFolder) {
    EXPECT_EQ(documentsDirectory(), home.path());
}

TEST_F(DocumentsDirectoryTest, TheDocumentsFolderOfTheUserDirectorySettings) {
    QDir(home.path()).mkpath("我的文档");
    writeUserDirectorySettings("$HOME/我的文档");
    EXPECT_EQ(documentsDirectory(), home.filePath("我的文档"));
}

// The XDG rules ignore a relative entry; it would name a folder below wherever the
// program was started.
TEST_F(DocumentsDirectoryTest, ARelativeEntryIsIgnored) {
    QDir(home.path()).mkpath("docs");
    writeUserDirectorySettings("docs");
    EXPECT_EQ(documentsStartedAtHome(), home.path());

    qputenv("XDG_DOCUMENTS_DIR", "docs");
    EXPECT_EQ(documentsStartedAtHome(), home.path());
}

// Without HOME the user's home folder comes from the password database, never the root.
TEST_F(DocumentsDirectoryTest, WithoutHomeTheUsersOwnHomeFolder) {
    qunsetenv("HOME");
    const passwd* user = ::getpwuid(::getuid());
    ASSERT_NE(user, nullptr);
    const QString documents = documentsDirectory();
    EXPECT_NE(documents, QDir::rootPath());
    EXPECT_TRUE(documents.startsWith(QFile::decodeName(user->pw_dir))) << documents.toStdString();
}

TEST_F(DocumentsDirectoryTest, TheEnvironmentNamesItFirst) {
    QDir(home.path()).mkpath("docs");
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath("docs")));
    EXPECT_EQ(documentsDirectory(), home.filePath("docs"));

    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(home.filePath("gone")));
    EXPECT_EQ(documentsDirectory(), home.path());
}

// The XDG state home: the environment's when absolute, else ~/.local/state; a relative
// one is ignored as the XDG rules say, whatever folder the program started in.
TEST_F(DocumentsDirectoryTest, TheStateFolder) {
    const QByteArray savedState = qgetenv("XDG_STATE_HOME");
    const struct {
        const char* variable;  // null: unset
        QString expected;
    } cases[] = {
        {nullptr, home.filePath(".local/state")},
        {"", home.filePath(".local/state")},
        {"state", home.filePath(".local/state")},
        {"/var/状态/", QStringLiteral("/var/状态")},
    };
    for (const auto& tested : cases) {
        if (tested.variable) {
            qputenv("XDG_STATE_HOME", tested.variable);
        } else {
            qunsetenv("XDG_STATE_HOME");
        }
        EXPECT_EQ(stateDirectory(), tested.expected)
            << (tested.variable ? tested.variable : "unset");
    }
    restore("XDG_STATE_HOME", savedState);
}

}  // namespace

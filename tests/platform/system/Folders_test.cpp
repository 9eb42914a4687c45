// The folders file dialogs open in: the user's documents folder of the user's folder
// settings, the home folder without one, and the folder last used while it exists.

#include "platform/system/Folders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A home folder of its own with the user's folder settings in it; the former environment
// comes back at the end.
class OwnHome {
 public:
  OwnHome() : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home() + QStringLiteral("/.config")).toLocal8Bit());
    QDir().mkpath(home() + QStringLiteral("/.config"));
  }
  ~OwnHome() {
    qputenv("HOME", oldHome_);
    qputenv("XDG_CONFIG_HOME", oldConfig_);
  }
  QString home() const { return dir_.path(); }
  // The user's folder settings name this documents folder.
  void setDocuments(const QString& line) {
    QFile settings(home() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
    settings.write("XDG_DOCUMENTS_DIR=\"" + line.toUtf8() + "\"\n");
  }

 private:
  QTemporaryDir dir_;
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

TEST(Folders, FileDialogsOpenInTheLastFolderOfTheirKindOrTheDocuments) {
  OwnHome own;
  const QString documents = own.home() + QStringLiteral("/Dokumenty");
  const QString used = own.home() + QStringLiteral("/Księgowość");
  QDir().mkpath(documents);
  QDir().mkpath(used);
  own.setDocuments(QStringLiteral("$HOME/Dokumenty"));
  struct Case {
    const char* what;
    QString lastUsed;
    QString opened;
  };
  const Case cases[] = {
      {"never used", QString(), documents},
      {"used before", used + QLatin1Char('/'), used},
      {"used before, since removed", own.home() + QStringLiteral("/Usunięty/"), documents},
      {"blanks", QStringLiteral("  "), documents},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::fileDialogFolder(c.lastUsed), c.opened) << c.what;

  // A documents folder that the settings name but nobody made: the home folder.
  own.setDocuments(QStringLiteral("$HOME/Brak"));
  EXPECT_EQ(platform::documentsFolder(), QDir::cleanPath(own.home()));
  EXPECT_EQ(platform::fileDialogFolder(QString()), QDir::cleanPath(own.home()));
}

}  // namespace

// The save mode of a seller's edit and the background picture file that follows its ident.

#include "VendorFields.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(VendorBackground, PicturesDecideTheModeBeforeTheComparison) {
  const Vendor loaded = VendorFields().make();
  VendorFields comments;
  comments.sender = QStringLiteral("Biuro");
  VendorFields printed;
  printed.phone = QStringLiteral("999");
  struct Case {
    const char* what;
    Vendor edited;
    bool pictures;
    bool background;
    int mode;
  };
  const Case cases[] = {
      {"nothing", VendorFields().make(), false, false, 0},
      {"only a background", VendorFields().make(), false, true, 2},
      {"only a new logo", VendorFields().make(), true, false, 1},
      {"a logo and a background", VendorFields().make(), true, true, 1},
      {"sender and a background", comments.make(), false, true, 2},
      {"phone and a background", printed.make(), false, true, 1},
      {"phone", printed.make(), false, false, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Vendor::editMode(loaded, c.edited, c.pictures, c.background), c.mode) << c.what;
}

TEST(VendorBackground, TheFileIsWrittenUnderTheSafeIdentAndFollowsARename) {
  QTemporaryDir dir;
  const QString folder = dir.path() + QLatin1Char('/');
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  auto file = [&](const char* ident) { return Vendor::backgroundImageFile(folder, QString::fromUtf8(ident)); };

  // A new seller: the file is named by its safe ident, inside the folder.
  EXPECT_EQ(file("A/B:C"), folder + QStringLiteral("bg_A_B_C.bmp"));
  ASSERT_TRUE(Vendor::storeBackgroundImage(folder, QString(), QStringLiteral("A/B:C"), &picture));
  EXPECT_EQ(QImage(file("A/B:C")).size(), QSize(8, 4));

  // Renamed without a new picture: the file moves along.
  ASSERT_TRUE(Vendor::storeBackgroundImage(folder, QStringLiteral("A/B:C"), QStringLiteral("NOWA"), nullptr));
  EXPECT_FALSE(QFile::exists(file("A/B:C")));
  EXPECT_EQ(QImage(file("NOWA")).size(), QSize(8, 4));

  // Renamed with a new picture: the new one under the new ident, the old file gone.
  QImage other(3, 3, QImage::Format_RGB32);
  other.fill(Qt::white);
  ASSERT_TRUE(Vendor::storeBackgroundImage(folder, QStringLiteral("NOWA"), QStringLiteral("TRZECIA"), &other));
  EXPECT_FALSE(QFile::exists(file("NOWA")));
  EXPECT_EQ(QImage(file("TRZECIA")).size(), QSize(3, 3));

  // Nothing new and no rename, or a seller that never had a file: nothing happens.
  EXPECT_TRUE(Vendor::storeBackgroundImage(folder, QStringLiteral("TRZECIA"), QStringLiteral("TRZECIA"), nullptr));
  EXPECT_TRUE(Vendor::storeBackgroundImage(folder, QStringLiteral("BRAK"), QStringLiteral("INNA"), nullptr));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("bg_TRZECIA.bmp")});

  // A folder that cannot be written: false, nothing lost.
  EXPECT_FALSE(Vendor::storeBackgroundImage(folder + QStringLiteral("brak/"), QString(), QStringLiteral("X"), &picture));
}

// Every #include "…" under src/ and app/ points down the layers:
//   platform <- core <- database <- records <- documents <- rates <- dialogs, mainwindow, online, jpk
// servicetools uses platform only; only the main window's own files include the main window;
// app/tocarra may include any library, app/kindrel and app/dousel only platform and
// servicetools. A failure names the file, the line and the include.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// The rank of each library of src/: a library may include those of a lower rank. The four
// top libraries share one rank and may include each other (except the main window).
const std::map<QString, int> kRanks = {{QStringLiteral("platform"), 0},   {QStringLiteral("core"), 1},
                                       {QStringLiteral("database"), 2},   {QStringLiteral("records"), 3},
                                       {QStringLiteral("documents"), 4},  {QStringLiteral("rates"), 5},
                                       {QStringLiteral("dialogs"), 6},    {QStringLiteral("mainwindow"), 6},
                                       {QStringLiteral("online"), 6},     {QStringLiteral("jpk"), 6}};

// The area of a file: "src/<library>" or "app/<program>"; nothing outside them.
std::optional<QString> areaOf(const QString& relativePath) {
  const QStringList parts = relativePath.split(QLatin1Char('/'));
  if (parts.size() < 3 || (parts[0] != u"src" && parts[0] != u"app")) return std::nullopt;
  return parts[0] + QLatin1Char('/') + parts[1];
}

QString libraryOf(const QString& area) { return area.section(QLatin1Char('/'), 1); }

// Why an include from one area into another is against the direction; empty when allowed.
QString refusal(const QString& from, const QString& to) {
  if (from == to) return {};
  if (!to.startsWith(u"src/")) return QStringLiteral("a program is not a library");
  const QString target = libraryOf(to);
  if (from == u"app/tocarra") return {};
  if (from == u"app/kindrel" || from == u"app/dousel")
    return target == u"platform" || target == u"servicetools" ? QString()
                                                              : QStringLiteral("a service tool uses platform and servicetools only");
  if (!from.startsWith(u"src/")) return QStringLiteral("an area without rules");
  const QString source = libraryOf(from);
  if (source == u"servicetools")
    return target == u"platform" ? QString() : QStringLiteral("servicetools uses platform only");
  if (target == u"servicetools") return QStringLiteral("servicetools is for the service tools");
  if (target == u"mainwindow") return QStringLiteral("only the main window includes the main window");
  const auto sourceRank = kRanks.find(source);
  const auto targetRank = kRanks.find(target);
  if (sourceRank == kRanks.end()) return QStringLiteral("src/") + source + QStringLiteral(" is not a known layer");
  if (targetRank == kRanks.end()) return QStringLiteral("src/") + target + QStringLiteral(" is not a known layer");
  if (targetRank->second < sourceRank->second) return {};
  if (targetRank->second == sourceRank->second && sourceRank->second == kRanks.at(QStringLiteral("dialogs"))) return {};
  return source + QStringLiteral(" lies below ") + target;
}

// The area an include names: the file beside the includer, else a path from src/. Names
// that are neither (generated ui_*.h beside the build) are no library's.
std::optional<QString> includedArea(const QDir& root, const QString& includer, const QString& name) {
  const QString beside = QDir::cleanPath(QFileInfo(includer).path() + QLatin1Char('/') + name);
  if (QFileInfo::exists(root.filePath(beside))) return areaOf(beside);
  const QString fromSrc = QStringLiteral("src/") + QDir::cleanPath(name);
  const QString first = name.section(QLatin1Char('/'), 0, 0);
  if (QFileInfo::exists(root.filePath(fromSrc)) || kRanks.count(first) || first == u"servicetools")
    return areaOf(fromSrc);
  return std::nullopt;
}

// "path:line: include \"name\": reason" for every include against the direction.
QStringList violations(const QString& rootPath) {
  static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
  const QDir root(rootPath);
  QStringList found;
  for (const char* top : {"src", "app"}) {
    QDirIterator it(root.filePath(QLatin1String(top)), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = root.relativeFilePath(it.next());
      const auto from = areaOf(path);
      if (!from) continue;
      QFile file(root.filePath(path));
      if (!file.open(QIODevice::ReadOnly)) {
        found << path + QStringLiteral(": cannot be read");
        continue;
      }
      QTextStream in(&file);
      for (int line = 1; !in.atEnd(); ++line) {
        const auto match = include.match(in.readLine());
        if (!match.hasMatch()) continue;
        const auto to = includedArea(root, path, match.captured(1));
        if (!to) continue;
        const QString why = refusal(*from, *to);
        if (!why.isEmpty())
          found << QStringLiteral("%1:%2: include \"%3\": %4").arg(path).arg(line).arg(match.captured(1), why);
      }
    }
  }
  found.sort();
  return found;
}

TEST(IncludeDirection, EveryIncludeOfTheProjectPointsDownTheLayers) {
  const QString source = qEnvironmentVariable("TOCARRA_SOURCE_DIR");
  ASSERT_TRUE(QFileInfo::exists(source + QStringLiteral("/src/platform"))) << source.toStdString();
  const QStringList found = violations(source);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The check itself, on a small tree: each case is a file of the given area whose third
// line includes the given header.
TEST(IncludeDirection, TheCheckNamesTheFileAndLineOfEveryIncludeAgainstTheDirection) {
  QTemporaryDir tree;
  ASSERT_TRUE(tree.isValid());
  const auto write = [&](const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(tree.filePath(path)).path());
    QFile file(tree.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  for (const char* header : {"src/platform/text/Text.h", "src/core/log/Log.h", "src/database/Data.h",
                             "src/records/wares/Ware.h", "src/documents/base/Document.h", "src/rates/Rate.h",
                             "src/dialogs/wares/Dialog.h", "src/mainwindow/TFormMain.h", "src/online/Mail.h",
                             "src/jpk/Jpk.h", "src/servicetools/Service.h", "src/core/log/Sibling.h"})
    write(QString::fromLatin1(header), "#pragma once\n");
  struct Case {
    const char* file;
    const char* include;
    bool allowed;
  };
  const Case cases[] = {
      {"src/core/log/A.cpp", "platform/text/Text.h", true},
      {"src/core/log/B.cpp", "Sibling.h", true},
      {"src/core/log/C.cpp", "database/Data.h", false},
      {"src/platform/text/D.cpp", "core/log/Log.h", false},
      {"src/platform/text/E.cpp", "../../core/log/Log.h", false},
      {"src/records/wares/F.cpp", "documents/base/Document.h", false},
      {"src/documents/base/G.cpp", "records/wares/Ware.h", true},
      {"src/rates/H.cpp", "documents/base/Document.h", true},
      {"src/dialogs/wares/I.cpp", "online/Mail.h", true},
      {"src/dialogs/wares/J.cpp", "mainwindow/TFormMain.h", false},
      {"src/mainwindow/K.cpp", "dialogs/wares/Dialog.h", true},
      {"src/jpk/L.cpp", "rates/Rate.h", true},
      {"src/rates/M.cpp", "jpk/Jpk.h", false},
      {"src/servicetools/N.cpp", "platform/text/Text.h", true},
      {"src/servicetools/O.cpp", "core/log/Log.h", false},
      {"src/core/log/P.cpp", "servicetools/Service.h", false},
      {"src/core/log/Q.cpp", "ui_TFormNothing.h", true},
      {"src/newlayer/R.cpp", "platform/text/Text.h", false},
      {"app/tocarra/S.cpp", "mainwindow/TFormMain.h", true},
      {"app/kindrel/T.cpp", "servicetools/Service.h", true},
      {"app/kindrel/U.cpp", "platform/text/Text.h", true},
      {"app/dousel/V.cpp", "core/log/Log.h", false},
  };
  QStringList expected;
  for (const Case& c : cases) {
    write(QString::fromLatin1(c.file), QByteArray("// a unit\n\n#include \"") + c.include + "\"\n");
    if (!c.allowed) expected << QString::fromLatin1(c.file) + QStringLiteral(":3: include \"") + QString::fromLatin1(c.include);
  }
  const QStringList found = violations(tree.path());
  ASSERT_EQ(found.size(), expected.size()) << found.join(QLatin1Char('\n')).toStdString();
  expected.sort();
  for (qsizetype i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].startsWith(expected[i])) << found[i].toStdString();
}

}  // namespace

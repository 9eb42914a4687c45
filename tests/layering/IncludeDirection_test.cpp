// Every #include "…" under src/ and app/ points down the layers:
//   platform <- core <- database <- records <- documents <- rates <- dialogs, mainwindow, online, jpk
// servicetools uses platform only; only the main window's own files include the main window;
// app/tocarra may include any library, app/kindrel and app/dousel only platform and
// servicetools. Inside the main window a page (archive, issue, ledger, orders, registers,
// devices, settings) includes its own folder, the shared folders, the common pieces beside
// the frame and the interfaces (I*.h) of other pages; only the frame includes the frame.
// A failure names the file, the line and the include.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>
#include <set>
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

// The file an include names: the file beside the includer, else a path from src/. Names
// that are neither (generated ui_*.h beside the build) are no library's.
std::optional<QString> includedPath(const QDir& root, const QString& includer, const QString& name) {
  const QString beside = QDir::cleanPath(QFileInfo(includer).path() + QLatin1Char('/') + name);
  if (QFileInfo::exists(root.filePath(beside))) return beside;
  const QString fromSrc = QStringLiteral("src/") + QDir::cleanPath(name);
  const QString first = name.section(QLatin1Char('/'), 0, 0);
  if (QFileInfo::exists(root.filePath(fromSrc)) || kRanks.count(first) || first == u"servicetools") return fromSrc;
  return std::nullopt;
}

// ---- the main window's page folders

// The pages of the main window, each a folder of src/mainwindow. Every other folder there
// holds pieces the pages share (columns, filters, grids, model, options, sorting …).
const QStringList kPages = {QStringLiteral("archive"), QStringLiteral("issue"),     QStringLiteral("ledger"),
                            QStringLiteral("orders"),  QStringLiteral("registers"), QStringLiteral("devices"),
                            QStringLiteral("settings")};

// An include of another page's class let through for now: the including page and the header.
using CrossPageInclude = std::pair<QString, QString>;
using CrossPageIncludes = std::set<CrossPageInclude>;

// Includes of another page's classes let through while a change moves them to a shared
// folder. An entry that no longer occurs fails the test, so the change that moves them
// empties this table. None now: the output pieces the archive and the orders share with the
// issue tab live in mainwindow/output.
const CrossPageIncludes kKnownCrossPageIncludes = {};

// The folder of a main-window file below src/mainwindow; empty for the frame's own files
// and the common pieces beside it.
QString mainWindowFolder(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'));
  return parts.size() > 3 ? parts[2] : QString();
}

bool isInterface(const QString& path) {
  static const QRegularExpression name(QStringLiteral(R"re(^I[A-Z][A-Za-z0-9]*\.h$)re"));
  return name.match(QFileInfo(path).fileName()).hasMatch();
}

// Why an include from one main-window file into another breaks the page folders; empty when
// allowed. Both paths are files of src/mainwindow.
QString pageRefusal(const QString& from, const QString& to, const CrossPageIncludes& known) {
  const QString source = mainWindowFolder(from);
  const QString target = mainWindowFolder(to);
  if (source.isEmpty()) return {};  // the frame builds the pages
  if (target.isEmpty())
    return QFileInfo(to).fileName().startsWith(u"TFormMain") ? QStringLiteral("only the frame includes the frame")
                                                             : QString();
  if (target == source || !kPages.contains(target) || isInterface(to)) return {};
  if (known.count({source, to})) return {};
  return kPages.contains(source) ? QStringLiteral("a page includes only the interfaces of another page")
                                 : QStringLiteral("a shared piece includes only the interfaces of a page");
}

// "path:line: include \"name\": reason" for every include against the direction, and for
// every known cross-page include that no longer occurs.
QStringList violations(const QString& rootPath, const CrossPageIncludes& known = kKnownCrossPageIncludes) {
  static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s*"([^"]+)")re"));
  const QDir root(rootPath);
  QStringList found;
  CrossPageIncludes knownSeen;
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
        const auto header = includedPath(root, path, match.captured(1));
        const auto to = header ? areaOf(*header) : std::nullopt;
        if (!to) continue;
        QString why = refusal(*from, *to);
        if (why.isEmpty() && *from == u"src/mainwindow" && *to == u"src/mainwindow") {
          why = pageRefusal(path, *header, known);
          if (known.count({mainWindowFolder(path), *header})) knownSeen.emplace(mainWindowFolder(path), *header);
        }
        if (!why.isEmpty())
          found << QStringLiteral("%1:%2: include \"%3\": %4").arg(path).arg(line).arg(match.captured(1), why);
      }
    }
  }
  for (const auto& [page, header] : known)
    if (!knownSeen.count({page, header}))
      found << QStringLiteral(
                   "src/mainwindow/%1: include \"%2\": no longer occurs; take it out of the known "
                   "cross-page includes")
                   .arg(page, header);
  found.sort();
  return found;
}

TEST(IncludeDirection, EveryIncludeOfTheProjectPointsDownTheLayers) {
  const QString source = qEnvironmentVariable("TOCARRA_SOURCE_DIR");
  ASSERT_TRUE(QFileInfo::exists(source + QStringLiteral("/src/platform"))) << source.toStdString();
  const QStringList found = violations(source);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// A small tree for the check: the headers, and for each case a file of the given area whose
// third line includes the given header.
struct IncludeCase {
  const char* file;
  const char* include;
  bool allowed;
};

class SmallTree {
 public:
  SmallTree(std::initializer_list<const char*> headers, std::initializer_list<IncludeCase> cases) {
    for (const char* header : headers) write(QString::fromLatin1(header), "#pragma once\n");
    for (const IncludeCase& c : cases) {
      write(QString::fromLatin1(c.file), QByteArray("// a unit\n\n#include \"") + c.include + "\"\n");
      if (!c.allowed)
        refused_ << QString::fromLatin1(c.file) + QStringLiteral(":3: include \"") + QString::fromLatin1(c.include);
    }
  }
  QString path() const { return tree_.path(); }
  // The beginnings of the lines the check should give: the refused cases' and the given ones.
  QStringList expected(const QStringList& more = {}) const { return refused_ + more; }

 private:
  void write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(tree_.filePath(path)).path());
    QFile file(tree_.filePath(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  QTemporaryDir tree_;
  QStringList refused_;
};

// Each line found begins with its expected line, in the sorted order of both.
void expectLines(const QStringList& found, QStringList expected) {
  ASSERT_EQ(found.size(), expected.size()) << found.join(QLatin1Char('\n')).toStdString();
  expected.sort();
  for (qsizetype i = 0; i < found.size(); ++i) EXPECT_TRUE(found[i].startsWith(expected[i])) << found[i].toStdString();
}

// The check itself, on a small tree.
TEST(IncludeDirection, TheCheckNamesTheFileAndLineOfEveryIncludeAgainstTheDirection) {
  const SmallTree tree(
      {"src/platform/text/Text.h", "src/core/log/Log.h", "src/database/Data.h", "src/records/wares/Ware.h",
       "src/documents/base/Document.h", "src/rates/Rate.h", "src/dialogs/wares/Dialog.h", "src/mainwindow/TFormMain.h",
       "src/online/Mail.h", "src/jpk/Jpk.h", "src/servicetools/Service.h", "src/core/log/Sibling.h"},
      {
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
      });
  expectLines(violations(tree.path(), {}), tree.expected());
}

// The page folders, on a small main window; one known cross-page include is let through,
// another one no longer occurs.
TEST(IncludeDirection, APageIncludesItsOwnFolderTheSharedPiecesAndOtherPagesInterfacesOnly) {
  const SmallTree tree(
      {"src/mainwindow/TFormMain.h", "src/mainwindow/MainPage.h", "src/mainwindow/issue/IssuePage.h",
       "src/mainwindow/issue/IIssueTab.h", "src/mainwindow/issue/WystawLayout.h",
       "src/mainwindow/archive/ArchivePage.h", "src/mainwindow/archive/IArchiveDialogs.h",
       "src/mainwindow/grids/ListGrids.h", "src/mainwindow/newshared/Piece.h"},
      {
          {"src/mainwindow/archive/A.cpp", "mainwindow/archive/ArchivePage.h", true},
          {"src/mainwindow/archive/B.cpp", "ArchivePage.h", true},
          {"src/mainwindow/archive/C.cpp", "mainwindow/issue/IIssueTab.h", true},
          {"src/mainwindow/archive/D.cpp", "mainwindow/issue/IssuePage.h", false},
          {"src/mainwindow/archive/E.cpp", "mainwindow/grids/ListGrids.h", true},
          {"src/mainwindow/archive/F.cpp", "mainwindow/newshared/Piece.h", true},
          {"src/mainwindow/archive/G.cpp", "mainwindow/MainPage.h", true},
          {"src/mainwindow/archive/H.cpp", "mainwindow/TFormMain.h", false},
          {"src/mainwindow/archive/I.cpp", "../issue/IssuePage.h", false},
          {"src/mainwindow/archive/J.cpp", "mainwindow/issue/WystawLayout.h", true},
          {"src/mainwindow/orders/K.cpp", "mainwindow/issue/WystawLayout.h", false},
          {"src/mainwindow/grids/L.cpp", "mainwindow/archive/IArchiveDialogs.h", true},
          {"src/mainwindow/grids/M.cpp", "mainwindow/archive/ArchivePage.h", false},
          {"src/mainwindow/grids/N.cpp", "mainwindow/TFormMain.h", false},
          {"src/mainwindow/O.cpp", "mainwindow/issue/IssuePage.h", true},
      });
  const CrossPageIncludes known = {{QStringLiteral("archive"), QStringLiteral("src/mainwindow/issue/WystawLayout.h")},
                                   {QStringLiteral("settings"), QStringLiteral("src/mainwindow/issue/IssuePage.h")}};
  expectLines(violations(tree.path(), known),
              tree.expected({QStringLiteral("src/mainwindow/settings: include \"src/mainwindow/issue/IssuePage.h\": "
                                            "no longer occurs")}));
}

}  // namespace

#pragma once

#include <QDir>
#include <QString>

#include <string>

// The Ministry's JPK_FA(1) schema with the type schemas it imports is kept outside the
// repository (see tests/jpk/CMakeLists.txt): CMake's setting TOCARRA_JPK_FA_SCHEMA_DIR names
// its folder. A clone of the repository alone has no such folder; the checks against it are
// then left out and say why, while every other check of their tests still runs.
namespace officialfa {

inline QString folder() { return QStringLiteral(JPK_FA_OFFICIAL_SCHEMA_DIR); }
inline QString mainSchema() { return QDir(folder()).filePath(QStringLiteral("Schemat_JPK_FA(1)_v1-0.xsd")); }
inline bool folderPresent() { return QDir(folder()).exists(); }
// Why a check against the schema is left out.
inline std::string absentReason() {
  return ("The folder of the Ministry's JPK_FA(1) schema, " + folder() +
          ", is not there: the checks against that schema are left out. The CMake setting "
          "TOCARRA_JPK_FA_SCHEMA_DIR points to the folder (by default ../shared/data/jpk-fa1-schemas "
          "beside the repository).")
      .toStdString();
}

}  // namespace officialfa

// The last check of a test: the file passes the Ministry's schema; the test is reported as
// skipped, with the reason, where the schema's folder is absent.
#define EXPECT_OFFICIAL_FA_SCHEMA_ACCEPTS(text)                                             \
  do {                                                                                       \
    if (!officialfa::folderPresent()) GTEST_SKIP() << officialfa::absentReason();            \
    EXPECT_EQ(officialFaSchemaErrors(text), QString());                                      \
  } while (false)

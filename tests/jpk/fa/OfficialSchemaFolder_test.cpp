// The folder of the Ministry's JPK_FA(1) schema, where it is there, holds the schema and every
// schema it imports or includes, so that the files' checks against it can run offline.
#include "OfficialFaSchema.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The local files a schema names in its xsd:import and xsd:include elements.
QStringList schemasNamedIn(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList named;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() != QLatin1String("import") && xml.name() != QLatin1String("include")) continue;
    const QString location = xml.attributes().value(QLatin1String("schemaLocation")).toString();
    if (!location.isEmpty()) named << location;
  }
  return named;
}

TEST(OfficialFaSchemaFolder, HoldsTheSchemaAndEverySchemaItImports) {
  if (!officialfa::folderPresent()) GTEST_SKIP() << officialfa::absentReason();
  ASSERT_TRUE(QFile::exists(officialfa::mainSchema())) << officialfa::mainSchema().toStdString();
  QStringList waiting{officialfa::mainSchema()};
  QSet<QString> read;
  while (!waiting.isEmpty()) {
    const QString schema = waiting.takeFirst();
    if (read.contains(schema)) continue;
    read.insert(schema);
    for (const QString& location : schemasNamedIn(schema)) {
      // An address on the web would be fetched by the validator: the folder's files name
      // the files beside them.
      EXPECT_FALSE(location.contains(QLatin1String("://")))
          << QFileInfo(schema).fileName().toStdString() << " names " << location.toStdString();
      const QString beside = QFileInfo(schema).dir().filePath(location);
      EXPECT_TRUE(QFile::exists(beside)) << QFileInfo(schema).fileName().toStdString() << " imports "
                                         << location.toStdString() << ", missing in " << officialfa::folder().toStdString();
      if (QFile::exists(beside)) waiting << QFileInfo(beside).canonicalFilePath();
    }
  }
  // The main schema and the four type schemas it draws on.
  EXPECT_GE(read.size(), 5);
}

}  // namespace

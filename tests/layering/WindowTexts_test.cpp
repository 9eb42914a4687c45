// The texts the window designs give their controls, read from the .ui files themselves:
// captions, group titles, tab titles and hints speak of invoices ("faktura") and the service
// terms in Polish words. The program's internal names of them ("lumeno", "tocarrau") stay
// in control, table, column, file and INI names only; the products named "Lumeno …" keep
// their names.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// The texts a user sees in one .ui file, each as "property: text".
QStringList shownTexts(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("unreadable")};
  static const QStringList shownProperties = {QStringLiteral("text"),        QStringLiteral("title"),
                                              QStringLiteral("toolTip"),     QStringLiteral("windowTitle"),
                                              QStringLiteral("placeholderText"), QStringLiteral("statusTip"),
                                              QStringLiteral("whatsThis")};
  QStringList texts;
  QString property;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && (xml.name() == QLatin1String("property") || xml.name() == QLatin1String("attribute")))
      property = xml.attributes().value(QLatin1String("name")).toString();
    else if (xml.isStartElement() && xml.name() == QLatin1String("string") && shownProperties.contains(property))
      texts << property + QStringLiteral(": ") + xml.readElementText();
    else if (xml.isEndElement() && (xml.name() == QLatin1String("property") || xml.name() == QLatin1String("attribute")))
      property.clear();
  }
  return texts;
}

// A shown text that uses an internal name as a word.
bool usesAnInternalName(QString text) {
  static const QRegularExpression productName(QStringLiteral("Lumeno (Zevra|on-line)"));
  text.remove(productName);
  return text.contains(QStringLiteral("lumeno"), Qt::CaseInsensitive) ||
         text.contains(QStringLiteral("tocarrau"), Qt::CaseInsensitive);
}

TEST(WindowTexts, EveryShownTextOfTheWindowDesignsIsPolish) {
  const QString source = qEnvironmentVariable("TOCARRA_SOURCE_DIR");
  ASSERT_TRUE(QFileInfo::exists(source + QStringLiteral("/src"))) << source.toStdString();
  QStringList found;
  int files = 0;
  QDirIterator ui(source + QStringLiteral("/src"), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
  while (ui.hasNext()) {
    const QString path = ui.next();
    ++files;
    for (const QString& text : shownTexts(path))
      if (usesAnInternalName(text)) found << path.mid(source.size() + 1) + QStringLiteral(": ") + text;
  }
  EXPECT_GT(files, 0);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(WindowTexts, TheCheckTellsNamesFromWords) {
  EXPECT_TRUE(usesAnInternalName(QStringLiteral("Filtruj lumeno")));
  EXPECT_TRUE(usesAnInternalName(QStringLiteral("Warunki Tocarrau")));
  EXPECT_TRUE(usesAnInternalName(QStringLiteral("Lumeno Zevra: lumeno pro-forma")));
  EXPECT_FALSE(usesAnInternalName(QStringLiteral("Lumeno Zevra")));
  EXPECT_FALSE(usesAnInternalName(QStringLiteral("Lumeno on-line")));
  EXPECT_FALSE(usesAnInternalName(QStringLiteral("Faktury pro forma")));
}

}  // namespace

/*
 * Moves the two rate lists between memory and their INI files, and looks up entries for callers.
 * Construction reads nothing: the lists are empty until load or loadList runs, and the destructor
 * writes both back only when `changed` is set. Section [Ogolne] holds the count and date, and for
 * list 0 the table number; each entry has a section named by its position, from 0. The table
 * number and dates live in the instance, and findByCode copies them into an entry when it is asked
 * for.
 */
#include "rates/Currencies.h"

#include "core/app/Weakmethods.h"
#include "core/log/Logging.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/ErrorText.h"
#include "platform/text/Formats.h"
#include "platform/text/IniDocument.h"

#include <QComboBox>
#include <QFile>

namespace {

// Reading and writing share these names. Renaming one makes existing files fall back to defaults:
// without the count, for example, a list loads empty.
const QString kGeneral = QStringLiteral("Ogolne");
const QString kCount = QStringLiteral("Ilosc");
const QString kTable = QStringLiteral("Tabela");
const QString kDate = QStringLiteral("Data");
const QString kCode = QStringLiteral("Kod");
const QString kUnits = QStringLiteral("Przelicznik");
const QString kRate = QStringLiteral("Kurs");

QString valueOr(const platform::IniDocument& ini, const QString& section, const QString& key, const QString& fallback) {
  return ini.value(section, key).value_or(fallback);
}

}  // namespace

void logRatesError(const char* operation, const QString& text) {
  getLogging().error(QStringLiteral("LumenoCode\\class\\classCurrencies currencies::") + QLatin1String(operation) +
                     QLatin1Char(' ') + text);
}

currencies::currencies() : currencies(rateSourcesOfTheRun()) {}

currencies::currencies(RateSources sources) : sources_(std::move(sources)) {}

currencies::~currencies() {
  if (!changed) return;
  saveList(0);
  saveList(1);
}

// No separator is added between folder and name, so the folder must already end with one.
QString currencies::filePath(int list) const { return sources_.dataFolder + rateFileName(list); }

void currencies::load() {
  loadList(0);
  loadList(1);
}

bool currencies::loadList(int listNumber) {
  std::vector<currency>& entries = list(listNumber);
  const QString path = filePath(listNumber);
  if (!QFile::exists(path)) {
    // Both lists start from the template of list 0, so a new ECB file first holds that template's
    // rates and date.
    const QString templatePath = sources_.programFolder + rateFileName(0);
    if (!QFile::exists(templatePath)) {
      entries.emplace_back(QStringLiteral("PLN"), 1, 1.0, platform::formatShortDate(currentDate()));
      return false;
    }
    QString error;
    if (!platform::copyFileAtomically(templatePath, path, platform::FileAccess::Keep, &error))
      logRatesError("loadList", path + QLatin1Char(' ') + error);
  }

  platform::IniDocument ini;
  try {
    ini = platform::IniDocument::load(path);
  } catch (const std::exception& e) {
    logRatesError("loadList", platform::errorText(e));
  }
  const QString date = valueOr(ini, kGeneral, kDate, QString());
  if (listNumber == 0) {
    nbpTableNumber = valueOr(ini, kGeneral, kTable, QString());
    nbpPublicationDate = date;
  } else {
    ecbDate = date;
  }
  // A missing or unreadable count gives 0, which leaves the list empty, and the function still
  // returns true.
  const int count = platform::parseInt(valueOr(ini, kGeneral, kCount, QString())).value_or(0);
  entries.clear();
  for (int i = 0; i < count; ++i) {
    const QString section = QString::number(i);
    const QString rateText = valueOr(ini, section, kRate, QStringLiteral("1"));
    const double rate = platform::parseFloat(rateText).value_or(1.0);
    const QString code = valueOr(ini, section, kCode, QStringLiteral("PLN"));
    // Skipping leaves no gap in the list, so positions can differ from section numbers. With
    // sections 0 to 2 and a zero rate in 1, the old section 2 becomes entry 1, and the next save
    // writes it as section 1 with a count of 2.
    if (rate <= 0) {
      // A currency without a usable rate would convert every amount to nothing.
      logRatesError("loadList", path + QStringLiteral(" [") + section + QStringLiteral("] ") + code +
                                    QStringLiteral(": rate '") + rateText + QStringLiteral("' skipped"));
      continue;
    }
    const int units = platform::parseInt(valueOr(ini, section, kUnits, QStringLiteral("1"))).value_or(1);
    entries.emplace_back(code, units, rate, date);
  }
  return true;
}

bool currencies::saveList(int listNumber) {
  const QString path = filePath(listNumber);
  const std::vector<currency>& entries = getList(listNumber);
  // The file is read first so that what it holds beyond the list (sections past the
  // count, keys of other programs) stays.
  platform::IniDocument ini;
  try {
    ini = platform::IniDocument::load(path);
  } catch (const std::exception& e) {
    logRatesError("saveList", platform::errorText(e));
  }
  // Failures end as a log line and false because the destructor calls this too, and an exception
  // leaving a destructor would end the program.
  try {
    ini.setValue(kGeneral, kCount, QString::number(entries.size()));
    if (listNumber == 0) {
      ini.setValue(kGeneral, kTable, nbpTableNumber);
      ini.setValue(kGeneral, kDate, nbpPublicationDate);
    } else {
      ini.setValue(kGeneral, kDate, ecbDate);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const QString section = QString::number(i);
      ini.setValue(section, kCode, entries[i].getCode(false));
      ini.setValue(section, kUnits, QString::number(entries[i].getMultiplier()));
      ini.setValue(section, kRate, platform::formatFloat(entries[i].getRate()));
    }
    ini.save(path);
    return true;
  } catch (const std::exception& e) {
    logRatesError("saveList", path + QLatin1Char(' ') + platform::errorText(e));
    return false;
  }
}

void currencies::fillComboBox(QComboBox* box, int listNumber) const {
  if (!box) return;
  // Read before clear, which would lose it. The index is then set even when nothing matches,
  // because a box can select its first added item by itself; -1 leaves none chosen.
  const QString shown = box->currentText();
  box->clear();
  for (const currency& entry : getList(listNumber)) box->addItem(entry.getCode(false));
  box->setCurrentIndex(shown.isEmpty() ? -1 : box->findText(shown, Qt::MatchFixedString));
}

currency* currencies::findByCode(int listNumber, const QString& code) {
  for (currency& entry : list(listNumber)) {
    // The comparison is exact, unlike the one in fillComboBox: "eur" does not find "EUR". Of two
    // entries with the same code the first is returned.
    if (entry.getCode(false) != code) continue;
    if (listNumber == 0) {
      // Stamped at each lookup, so a number or date changed in the instance since loading reaches
      // the entry. Entries read through getList keep whatever stamp they had.
      entry.setTableNumber(nbpTableNumber);
      entry.setDate(nbpPublicationDate);
    } else {
      // The ECB publishes no table numbers: its rates carry the date of their file.
      entry.setTableNumber(QString());
      entry.setDate(ecbDate);
    }
    return &entry;
  }
  return nullptr;
}

QString nbpTableCaption(const currencies& tables) {
  return QStringLiteral("Z dnia: ") + tables.nbpPublicationDate + QStringLiteral(", tabela ") + tables.nbpTableNumber;
}

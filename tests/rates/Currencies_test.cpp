#include "RateServer.h"
#include "TempHome.h"
#include "core/app/Weakmethods.h"
#include "rates/Currencies.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray ini(const char* text) { return QByteArray(text).replace('\n', "\r\n"); }

class CurrencyFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(data()));
    ASSERT_TRUE(QDir().mkpath(program()));
    setCurrentDateTime(QDateTime(QDate(2017, 12, 18), QTime(10, 0)));
  }
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  QString data() const { return root_.path() + QStringLiteral("/data/"); }
  QString program() const { return root_.path() + QStringLiteral("/program/"); }
  RateSources sources() const {
    RateSources s;
    s.dataFolder = data();
    s.programFolder = program();
    return s;
  }
  QStringList codes(const currencies& rates, int list) const {
    QStringList out;
    for (const currency& c : rates.getList(list)) out << c.getCode(false);
    return out;
  }

  QTemporaryDir root_;
};

const char* kTemplate =
    "[Ogolne]\nIlosc=3\nTabela=001/A/NBP/2017\nData=2017-01-02\n"
    "[0]\nKod=PLN\nPrzelicznik=1\nKurs=1\n[1]\nKod=EUR\nPrzelicznik=1\nKurs=4,4157\n"
    "[2]\nKod=HUF\nPrzelicznik=100\nKurs=1,4253\n";

}  // namespace

// A data folder without the ECB list: it starts as a copy of the NBP template of the
// program folder, and so does the NBP list.
TEST_F(CurrencyFiles, MissingListsStartFromTheTemplate) {
  writeFile(program() + QStringLiteral("walutynbp.ini"), ini(kTemplate));
  currencies rates(sources());
  rates.load();
  EXPECT_TRUE(QFile::exists(data() + QStringLiteral("walutyecb.ini")));
  EXPECT_EQ(readFile(data() + QStringLiteral("walutyecb.ini")), ini(kTemplate));
  EXPECT_EQ(codes(rates, 1), QStringList({"PLN", "EUR", "HUF"}));
  EXPECT_EQ(codes(rates, 0), QStringList({"PLN", "EUR", "HUF"}));
  EXPECT_EQ(rates.nbpTableNumber, QStringLiteral("001/A/NBP/2017"));
  EXPECT_EQ(rates.nbpPublicationDate, QStringLiteral("2017-01-02"));
  EXPECT_EQ(rates.getList(0)[2].getMultiplier(), 100);
  EXPECT_DOUBLE_EQ(rates.getList(0)[2].getRate(), 1.4253);
  EXPECT_EQ(rates.getList(0)[2].getDate(), QStringLiteral("2017-01-02"));
}

TEST_F(CurrencyFiles, WithoutFileAndTemplateOnlyTheZloty) {
  currencies rates(sources());
  EXPECT_FALSE(rates.loadList(0));
  EXPECT_EQ(codes(rates, 0), QStringList({"PLN"}));
  EXPECT_EQ(rates.getList(0)[0].getDate(), QStringLiteral("2017-12-18"));
  EXPECT_FALSE(QFile::exists(data() + QStringLiteral("walutynbp.ini")));
}

// The count decides what is read: sections beyond it are ignored, a rate of 0 or less is
// left out (it would turn every amount into nothing), a missing count gives no entries.
TEST_F(CurrencyFiles, TheCountAndUsableRatesDecideTheList) {
  writeFile(data() + QStringLiteral("walutynbp.ini"),
            ini("[Ogolne]\nIlosc=3\n[0]\nKod=PLN\nKurs=1\n[1]\nKod=USD\nKurs=0\n[2]\nKod=EUR\nKurs=4,2\n"
                "[3]\nKod=GBP\nKurs=5\n"));
  writeFile(data() + QStringLiteral("walutyecb.ini"), ini("[0]\nKod=PLN\nKurs=1\n"));
  currencies rates(sources());
  rates.load();
  EXPECT_EQ(codes(rates, 0), QStringList({"PLN", "EUR"}));
  EXPECT_TRUE(rates.getList(1).empty());
  EXPECT_EQ(rates.findByCode(1, QStringLiteral("PLN")), nullptr);

  QComboBox box;
  rates.fillComboBox(&box, 1);
  EXPECT_EQ(box.count(), 0);
}

// Saving writes the count, the NBP table and each entry with a decimal comma; lists that
// did not change are not written at all.
TEST_F(CurrencyFiles, ASavedListReadsBackAndUnchangedListsAreNotWritten) {
  writeFile(data() + QStringLiteral("walutynbp.ini"), ini(kTemplate));
  writeFile(data() + QStringLiteral("walutyecb.ini"), ini(kTemplate));
  {
    currencies rates(sources());
    rates.load();
    rates.GetFromNbpPage(QString());  // no address: nothing happens
    EXPECT_FALSE(rates.changed);
  }
  // Unchanged lists are not written.
  EXPECT_EQ(readFile(data() + QStringLiteral("walutynbp.ini")), ini(kTemplate));

  {
    currencies rates(sources());
    rates.load();
    rates.nbpTableNumber = QStringLiteral("245/A/NBP/2017");
    rates.nbpPublicationDate = QStringLiteral("2017-12-18");
    rates.ecbDate = QStringLiteral("2017-12-15");
    ASSERT_TRUE(rates.saveList(0));
  }
  currencies reread(sources());
  reread.load();
  EXPECT_EQ(reread.nbpTableNumber, QStringLiteral("245/A/NBP/2017"));
  EXPECT_EQ(reread.nbpPublicationDate, QStringLiteral("2017-12-18"));
  EXPECT_EQ(codes(reread, 0), QStringList({"PLN", "EUR", "HUF"}));
  const QByteArray nbpFile = readFile(data() + QStringLiteral("walutynbp.ini"));
  EXPECT_TRUE(nbpFile.contains("Kurs=4,4157")) << nbpFile.constData();
  EXPECT_TRUE(nbpFile.contains("Przelicznik=100"));
}

TEST_F(CurrencyFiles, FindByCodeStampsTheEntryWithItsTable) {
  writeFile(data() + QStringLiteral("walutynbp.ini"), ini(kTemplate));
  writeFile(data() + QStringLiteral("walutyecb.ini"),
            ini("[Ogolne]\nIlosc=2\nData=2017-12-15\n[0]\nKod=PLN\nKurs=1\n[1]\nKod=EUR\nKurs=4,21\n"));
  currencies rates(sources());
  rates.load();

  const currency* nbpEuro = rates.findByCode(0, QStringLiteral("EUR"));
  ASSERT_NE(nbpEuro, nullptr);
  EXPECT_EQ(nbpEuro->getTableNumber(), QStringLiteral("001/A/NBP/2017"));
  EXPECT_EQ(nbpEuro->getDate(), QStringLiteral("2017-01-02"));

  // The ECB's rates carry the ECB's date, never the NBP table.
  const currency* ecbEuro = rates.findByCode(1, QStringLiteral("EUR"));
  ASSERT_NE(ecbEuro, nullptr);
  EXPECT_EQ(ecbEuro->getTableNumber(), QString());
  EXPECT_EQ(ecbEuro->getDate(), QStringLiteral("2017-12-15"));

  // An unknown code, "zł" among them, finds nothing instead of the złoty.
  EXPECT_EQ(rates.findByCode(0, QStringLiteral("zł")), nullptr);
  EXPECT_EQ(rates.findByCode(0, QStringLiteral("eur")), nullptr);
}

TEST_F(CurrencyFiles, TheBoxKeepsTheCodeItShowed) {
  writeFile(data() + QStringLiteral("walutynbp.ini"), ini(kTemplate));
  currencies rates(sources());
  rates.loadList(0);
  QComboBox box;
  box.addItems({QStringLiteral("USD"), QStringLiteral("huf")});
  box.setCurrentIndex(1);
  rates.fillComboBox(&box, 0);
  EXPECT_EQ(box.count(), 3);
  EXPECT_EQ(box.currentText(), QStringLiteral("HUF"));

  box.clear();
  box.addItem(QStringLiteral("CHF"));
  rates.fillComboBox(&box, 0);
  EXPECT_EQ(box.currentIndex(), -1);
}

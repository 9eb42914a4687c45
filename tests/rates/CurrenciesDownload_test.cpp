#include "MessageBoxRecorder.h"
#include "RateServer.h"
#include "TempHome.h"
#include "core/app/Weakmethods.h"
#include "core/messages/Messages.h"
#include "rates/Currencies.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

// The NBP's and the ECB's files at their places on the stand-in server.
class RateDownload : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server_.isRunning());
    QDir().mkpath(data());
    QDir().mkpath(program());
    writeFile(program() + QStringLiteral("walutynbp.ini"), sampleBytes(QStringLiteral("walutynbp-template.ini")));
    server_.putSample(QStringLiteral("/kursy/KursyA.html"), QStringLiteral("KursyA.html"));
    server_.putSample(QStringLiteral("/kursy/xml/a245z171218.xml"), QStringLiteral("a245z171218.xml"));
    server_.putSample(QStringLiteral("/kursy/xml/a043z170302.xml"), QStringLiteral("a043z170302.xml"));
    server_.putSample(QStringLiteral("/Kursy/xml/dir.txt"), QStringLiteral("dir2017.txt"));
    server_.putSample(QStringLiteral("/Kursy/xml/dir2017.txt"), QStringLiteral("dir2017.txt"));
    server_.putSample(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"), QStringLiteral("eurofxref-daily.xml"));
    server_.putSample(QStringLiteral("/stats/eurofxref/eurofxref-hist-90d.xml"),
                      QStringLiteral("eurofxref-hist-90d.xml"));
    today(QDate(2017, 12, 18));
  }
  void TearDown() override { setCurrentDateTime(std::nullopt); }

  void today(const QDate& day) { setCurrentDateTime(QDateTime(day, QTime(12, 0))); }
  QString data() const { return root_.path() + QStringLiteral("/data/"); }
  QString program() const { return root_.path() + QStringLiteral("/program/"); }
  RateSources sources(int timeoutMs = 5000) const {
    RateSources s;
    s.dataFolder = data();
    s.programFolder = program();
    s.nbpSite = server_.site();
    s.ecbSite = server_.site() + QStringLiteral("/");
    s.timeoutMs = timeoutMs;
    s.connectTimeoutMs = timeoutMs;
    return s;
  }
  QStringList codes(const currencies& rates, int list) const {
    QStringList out;
    for (const currency& c : rates.getList(list)) out << c.getCode(false);
    return out;
  }
  // The catalogue messages and plain boxes shown, by their texts.
  QStringList shown() const {
    QStringList texts;
    for (const auto& box : boxes_.boxes()) texts << box.text;
    return texts;
  }
  static QString message(int id) { return getMessage(id).text; }

  RateServer server_;
  QTemporaryDir root_;
  MessageBoxRecorder boxes_;
};

const QStringList kTemplateCodes = {"PLN", "EUR", "USD", "CHF", "GBP", "CZK", "HUF", "SEK", "NOK", "DKK"};

}  // namespace

// The current tables: the NBP's page links today's table, the ECB's daily file; both lists
// are replaced and written back when the instance goes.
TEST_F(RateDownload, CurrentTablesReplaceBothLists) {
  {
    currencies rates(sources());
    rates.load();
    EXPECT_EQ(codes(rates, 0), kTemplateCodes);
    ASSERT_TRUE(rates.updateWaluty(nullptr, false, QDate(2017, 3, 2)));
    EXPECT_TRUE(rates.changed);
    EXPECT_TRUE(shown().isEmpty()) << shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(codes(rates, 0), QStringList({"PLN", "EUR", "USD", "THB", "HUF", "IDR", "CZK"}));
    EXPECT_EQ(rates.nbpTableNumber, QStringLiteral("245/A/NBP/2017"));
    EXPECT_EQ(codes(rates, 1), QStringList({"PLN", "EUR", "USD", "JPY", "CZK", "HUF", "IDR"}));
    EXPECT_EQ(rates.ecbDate, QStringLiteral("2017-12-18"));
    EXPECT_EQ(server_.requests(), QStringList({"/kursy/KursyA.html", "/stats/eurofxref/eurofxref-daily.xml",
                                               "/kursy/xml/a245z171218.xml"}));
  }
  // Written on destruction; the list shrank from ten to seven, the older sections stay.
  const QByteArray file = readFile(data() + QStringLiteral("walutynbp.ini"));
  EXPECT_TRUE(file.contains("Ilosc=7"));
  EXPECT_TRUE(file.contains("Tabela=245/A/NBP/2017"));
  EXPECT_TRUE(file.contains("[9]\r\nKod=DKK"));
  currencies reread(sources());
  reread.load();
  EXPECT_EQ(codes(reread, 0), QStringList({"PLN", "EUR", "USD", "THB", "HUF", "IDR", "CZK"}));
  const currency* forint = reread.findByCode(0, QStringLiteral("HUF"));
  ASSERT_NE(forint, nullptr);
  EXPECT_EQ(forint->getMultiplier(), 100);
  EXPECT_DOUBLE_EQ(forint->getRate(), 1.1033);
  EXPECT_EQ(forint->getRateText(), QStringLiteral("1,1033 zł / 100 HUF"));
  EXPECT_EQ(reread.ecbDate, QStringLiteral("2017-12-18"));
  EXPECT_DOUBLE_EQ(reread.findByCode(1, QStringLiteral("USD"))->getRate(), 3.8182);
}

// Archival tables: today's date means the current tables; a day of the current year is
// looked up in "dir.txt", one of an earlier year in "dir<year>.txt", and only table A counts.
TEST_F(RateDownload, ArchivalTablesComeFromTheYearsDirectory) {
  {
    currencies rates(sources());
    ASSERT_TRUE(rates.updateWaluty(nullptr, true, QDate(2017, 12, 18)));
    EXPECT_EQ(server_.requests().value(0), QStringLiteral("/kursy/KursyA.html"));
  }
  struct Case {
    QDate today;
    const char* directory;
  };
  for (const Case& c : {Case{QDate(2017, 5, 5), "/Kursy/xml/dir.txt"}, Case{QDate(2018, 1, 10), "/Kursy/xml/dir2017.txt"}}) {
    today(c.today);
    currencies rates(sources());
    const qsizetype before = server_.requests().size();
    ASSERT_TRUE(rates.updateWaluty(nullptr, true, QDate(2017, 3, 2)));
    EXPECT_EQ(server_.requests().mid(before),
              QStringList({QLatin1String(c.directory), "/stats/eurofxref/eurofxref-hist-90d.xml",
                           "/kursy/xml/a043z170302.xml"}));
    EXPECT_EQ(rates.nbpTableNumber, QStringLiteral("043/A/NBP/2017"));
    EXPECT_EQ(rates.ecbDate, QStringLiteral("2017-03-02"));
    EXPECT_EQ(codes(rates, 1), QStringList({"PLN", "EUR", "USD", "GBP"}));
    rates.changed = false;
  }
  EXPECT_TRUE(shown().isEmpty());
}

// A day without a table A (a weekend; the directory lists other tables of it): one
// warning naming the day, no other message, nothing asked of either bank, lists unchanged.
TEST_F(RateDownload, ADayWithoutATableWarnsOnce) {
  server_.put(QStringLiteral("/Kursy/xml/dir2017.txt"), "a043z170302\r\nc044z170304\r\nb044z170304\r\n");
  today(QDate(2018, 1, 10));
  currencies rates(sources());
  rates.load();
  EXPECT_FALSE(rates.updateWaluty(nullptr, true, QDate(2017, 3, 4)));
  ASSERT_EQ(boxes_.boxes().size(), 1u);
  EXPECT_EQ(boxes_.boxes()[0].caption, QStringLiteral("Uwaga"));
  EXPECT_EQ(boxes_.boxes()[0].icon, MessageBoxRequest::Icon::Warning);
  EXPECT_EQ(boxes_.boxes()[0].text, QStringLiteral("Nie znaleziono tablicy z dnia 2017-03-04"));
  EXPECT_EQ(server_.requests(), QStringList({"/Kursy/xml/dir2017.txt"}));
  EXPECT_EQ(codes(rates, 0), kTemplateCodes);
  EXPECT_FALSE(rates.changed);
}

// A table that is not complete leaves the old list and says so (121); a file that is not
// there says 148; the other bank's table still counts.
TEST_F(RateDownload, ABrokenOrMissingTableKeepsTheOldList) {
  server_.put(QStringLiteral("/kursy/xml/a245z171218.xml"), "<html><body>Przerwa techniczna</body></html>");
  server_.remove(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"));
  currencies rates(sources());
  rates.load();
  EXPECT_FALSE(rates.updateWaluty(nullptr, false, QDate()));
  EXPECT_EQ(shown(), QStringList({message(148), message(121)}));
  EXPECT_EQ(codes(rates, 0), kTemplateCodes);
  EXPECT_EQ(codes(rates, 1), kTemplateCodes);
  EXPECT_EQ(rates.nbpTableNumber, QStringLiteral("001/A/NBP/2017"));
  EXPECT_FALSE(rates.changed);

  // The ECB's file back: that list alone is replaced.
  boxes_.clear();
  server_.putSample(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"), QStringLiteral("eurofxref-daily.xml"));
  EXPECT_TRUE(rates.updateWaluty(nullptr, false, QDate()));
  EXPECT_EQ(shown(), QStringList({message(121)}));
  EXPECT_EQ(codes(rates, 0), kTemplateCodes);
  EXPECT_EQ(rates.getList(1).size(), 7u);
  EXPECT_TRUE(rates.changed);
}

// A body that is no XML document at all (the ECB's CSV file or its zipped history in place
// of the XML, a truncated file) was not loaded: message 148, as for a file that is not
// there, and the list stays as it was. A well-formed document of the wrong kind is a table
// that was refused (121). The NBP's file is asked for once more under "Kursy" first.
TEST_F(RateDownload, ABodyThatIsNoXmlIsAMissingPage) {
  struct Case {
    const char* what;
    QByteArray ecb;
    QByteArray nbp;
    QStringList shown;
    bool nbpReplaced;
  };
  const Case cases[] = {
      {"ECB CSV", "Date, USD, JPY, PLN,\n18 December 2017, 1.1766, 132.75, 4.2078,\n", {}, {"148"}, true},
      {"ECB zip", QByteArray("PK\x03\x04\x14\x00\x00\x00\x08\x00", 10) + QByteArray(40, '\x7f'), {}, {"148"}, true},
      {"ECB cut short", "<?xml version=\"1.0\"?><gesmes:Envelope xmlns:gesmes=\"urn:g\"><Cube><Cube time=\"2017-12-18\">",
       {}, {"148"}, true},
      {"ECB empty", "", {}, {"148"}, true},
      {"NBP CSV", {}, "kod;kurs\nUSD;3,5\n", {"148"}, false},
      {"ECB well-formed of another kind", "<html><body>Przerwa</body></html>", {}, {"121"}, true},
  };
  for (const Case& c : cases) {
    server_.putSample(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"), QStringLiteral("eurofxref-daily.xml"));
    server_.putSample(QStringLiteral("/kursy/xml/a245z171218.xml"), QStringLiteral("a245z171218.xml"));
    if (!c.ecb.isNull()) server_.put(QStringLiteral("/stats/eurofxref/eurofxref-daily.xml"), c.ecb);
    if (!c.nbp.isNull()) server_.put(QStringLiteral("/kursy/xml/a245z171218.xml"), c.nbp);
    // Each case starts from the lists of the program folder's template.
    QFile::remove(data() + QStringLiteral("walutynbp.ini"));
    QFile::remove(data() + QStringLiteral("walutyecb.ini"));
    boxes_.clear();
    currencies rates(sources());
    rates.load();
    rates.updateWaluty(nullptr, false, QDate());
    QStringList expected;
    for (const QString& id : c.shown) expected << message(id.toInt());
    EXPECT_EQ(shown(), expected) << c.what;
    if (!c.ecb.isNull()) EXPECT_EQ(codes(rates, 1), kTemplateCodes) << c.what;
    EXPECT_EQ(rates.nbpTableNumber == QStringLiteral("245/A/NBP/2017"), c.nbpReplaced) << c.what;
    if (!c.nbp.isNull())
      EXPECT_TRUE(server_.requests().contains(QStringLiteral("/Kursy/xml/a245z171218.xml"))) << c.what;
  }
}

// The table file is asked for with "kursy" first and, only when that fails, with "Kursy";
// redirects are followed.
TEST_F(RateDownload, SecondTryWithKursyAndRedirects) {
  server_.remove(QStringLiteral("/kursy/xml/a245z171218.xml"));
  server_.putSample(QStringLiteral("/Kursy/xml/a245z171218.xml"), QStringLiteral("a245z171218.xml"));
  server_.redirect(QStringLiteral("/kursy/KursyA.html"), QStringLiteral("/kursy/KursyA-new.html"));
  server_.putSample(QStringLiteral("/kursy/KursyA-new.html"), QStringLiteral("KursyA.html"));
  currencies rates(sources());
  ASSERT_TRUE(rates.updateWaluty(nullptr, false, QDate()));
  EXPECT_TRUE(shown().isEmpty());
  EXPECT_EQ(rates.nbpTableNumber, QStringLiteral("245/A/NBP/2017"));
  EXPECT_EQ(server_.requests(),
            QStringList({"/kursy/KursyA.html", "/kursy/KursyA-new.html", "/stats/eurofxref/eurofxref-daily.xml",
                         "/kursy/xml/a245z171218.xml", "/Kursy/xml/a245z171218.xml"}));
}

// A server that never answers and one that is not there: the request gives up within its
// time-out and the user learns there is no connection; nothing else is asked.
TEST_F(RateDownload, NoAnswerMeansNoConnection) {
  server_.silence(QStringLiteral("/kursy/KursyA.html"));
  {
    currencies rates(sources(400));
    rates.load();
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(rates.updateWaluty(nullptr, false, QDate()));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(shown(), QStringList({message(6)}));
    EXPECT_EQ(codes(rates, 0), kTemplateCodes);
  }
  boxes_.clear();
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  RateSources nowhere = sources(400);
  nowhere.nbpSite = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
  closed.close();
  currencies rates(nowhere);
  EXPECT_FALSE(rates.updateWaluty(nullptr, false, QDate()));
  EXPECT_EQ(shown(), QStringList({message(6)}));
}

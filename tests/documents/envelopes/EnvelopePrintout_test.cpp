// The envelopes: the address blocks, the template of each format and layout, and the
// printed pages measured word by word: the sheet, the sender block at the top left (moved
// up without the logo), the receiver block bottom-aligned to the right, one page per
// envelope in the list's order.

#include "PrintQString.h"

#include "documents/envelopes/EnvelopePrintout.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportOutput.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Address blocks and template names are compared as plain values, while the page tests go the
// whole way to paper: pair() builds sender and receiver, print() runs them through
// EnvelopePrintout into a PDF, and readWords() asks pdftotext where each word landed. The results
// stay in the fixture's words and pages, which print() refills, so a test measures only after
// printing. Positions are in millimetres from the sheet's top left corner. The page tests
// therefore need the pdftotext program on the machine.
Envelope::Person person(const QString& company, const QString& name, const QString& street, const QString& code,
                        const QString& place, const QString& country = QStringLiteral("Polska")) {
  return {company, name, street, code, place, country};
}

// The blocks pin down the separators: lines are joined by \r\n, while postal code and place share
// a line with one space between them. A result of a single line is wrapped in straight quotes, so
// a person with nothing filled in gives two quote characters and not an empty string.
TEST(EnvelopeAddress, BlankPiecesAreLeftOutAndTheBlockIsQuotedForTheReport) {
  const struct {
    Envelope::Person who;
    // person() fills in "Polska" unless told otherwise, so the rows with false here also show that
    // a known country stays out of the block until it is asked for.
    bool country;
    QString block;
  } cases[] = {
      // Several lines are handed over as they are; a single line in straight quotes.
      {person("Serwis Żółw", "Jan Nowak", "Długa 5/3", "30-001", "Kraków"), false,
       "Serwis Żółw\r\nJan Nowak\r\nDługa 5/3\r\n30-001 Kraków"},
      // No name: no empty line; the country only when asked, and only when there is one.
      {person("Serwis Żółw", "  ", "Długa 5", "30-001", "Kraków"), true, "Serwis Żółw\r\nDługa 5\r\n30-001 Kraków\r\nPolska"},
      {person("Serwis Żółw", "", "Długa 5", "30-001", "Kraków", ""), true, "Serwis Żółw\r\nDługa 5\r\n30-001 Kraków"},
      // Straight quotes become a low opening and a high closing quote.
      {person("Spółdzielnia \"Zgoda\"", "", "", "", ""), false, QStringLiteral("\"Spółdzielnia „Zgoda”\"")},
      {person("", "", "", "", "", ""), true, "\"\""},
      // No street: the place stands alone.
      {person("Firma", "", "", "", "Kraków"), false, "Firma\r\nKraków"},
  };
  for (const auto& c : cases) EXPECT_EQ(Envelope::composeAddressBlock(c.who, c.country), c.block) << c.block.toStdString();
}

// The second argument decides the ending: true gives the bare format name, false adds an "a". For
// C5 that is "C5" and "C5a", and the same two arguments later choose the sheet size in the page
// tests.
TEST(EnvelopeTemplates, EachFormatHasAnEnvelopeAndAnA4Layout) {
  const struct {
    int format;
    bool tray;
    const char* name;
  } cases[] = {{Envelope::C4, true, "C4"}, {Envelope::C4, false, "C4a"}, {Envelope::C5, true, "C5"},
               {Envelope::C5, false, "C5a"}, {Envelope::C6, true, "C6"}, {Envelope::C6, false, "C6a"},
               {Envelope::DL, true, "DL"}, {Envelope::DL, false, "DLa"}};
  for (const auto& c : cases) EXPECT_EQ(Envelope::templateName(c.format, c.tray), QLatin1String(c.name));
}

// A word pdftotext found, in millimetres from the sheet's top left corner.
struct Word {
  // Counted from 0, in the order the pages appear in the pdftotext output.
  int page;
  QString text;
  // The vertical axis runs downwards, so bottom is the larger of the two and a word further down
  // the sheet has a larger top.
  double left, top, right, bottom;
};

struct PdfPage {
  double width, height;  // mm
};

double mm(const QString& points) { return points.toDouble() * 25.4 / 72.0; }

// Appends to both vectors without clearing them, so the caller empties them first. Pages and words
// are found by two separate patterns and merged in document order, which is how a word learns its
// page.
void readWords(const QString& pdf, std::vector<Word>& words, std::vector<PdfPage>& pages) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // If the tool is missing or fails before printing anything, the output is empty, no page is
  // added, and the page count checked by the tests shows it.
  p.waitForFinished(30000);
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
  int index = -1;
  qsizetype from = 0;
  while (true) {
    // Both patterns search from the same position, and only the nearer match is used up; the other
    // is found again in the next round.
    const auto nextPage = page.match(html, from);
    const auto nextWord = word.match(html, from);
    if (!nextPage.hasMatch() && !nextWord.hasMatch()) break;
    // With a page tag at 100 and a word at 150 the page is taken first and the word then belongs
    // to it. A page with no word after it is still counted, because a missing word match also
    // leads here.
    if (nextPage.hasMatch() && (!nextWord.hasMatch() || nextPage.capturedStart() < nextWord.capturedStart())) {
      pages.push_back({mm(nextPage.captured(1)), mm(nextPage.captured(2))});
      ++index;
      from = nextPage.capturedEnd();
    } else {
      words.push_back({index, nextWord.captured(5), mm(nextWord.captured(1)), mm(nextWord.captured(2)),
                       mm(nextWord.captured(3)), mm(nextWord.captured(4))});
      from = nextWord.capturedEnd();
    }
  }
}

// Gives the first word that matches exactly. Since pdftotext splits lines at spaces, the tests
// look for single words such as "Łódź" out of "90-006 Łódź". The pointer leads into the vector and
// is void after the next print().
const Word* find(const std::vector<Word>& words, int page, const QString& text) {
  for (const Word& w : words)
    if (w.page == page && w.text == text) return &w;
  return nullptr;
}

QByteArray logoPicture() {
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(QColor(20, 90, 160));
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // The buffer writes straight into bytes and has to be open for writing before QImage can save to
  // it.
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

class EnvelopePagesTest : public ::testing::Test {
 protected:
  // The sender is the same each time; the receiver's company is the caller's, so that one word
  // tells which envelope a page belongs to.
  Envelope::Pair pair(const QString& receiver, bool logo = false) {
    Envelope::Pair p;
    p.sender.company = QStringLiteral("Nadawca");
    p.sender.name = QStringLiteral("Grzegorz Brzęczyszczykiewicz");
    p.sender.street = QStringLiteral("Źródlana 7/3");
    p.sender.postalCode = QStringLiteral("30-001");
    p.sender.place = QStringLiteral("Kraków");
    if (logo) p.sender.logo = logoPicture();
    p.receiver = person(receiver, QStringLiteral("Anna Kowalska"), QStringLiteral("Piotrkowska 100"),
                        QStringLiteral("90-006"), QStringLiteral("Łódź"));
    return p;
  }
  // Prints the list and reads its words back.
  void print(const Envelope::PersonsList& list, int format, bool fromTray, bool withLogo, const QString& name) {
    Envelope::Data data;
    // Only a pointer to the list is stored. A temporary list passed by a test is enough, since it
    // lives until print() returns.
    data.list = &list;
    data.format = format;
    data.fromTray = fromTray;
    data.withLogo = withLogo;
    EnvelopePrintout printout;
    // A failed ASSERT leaves this function only, not the test that called it, so the tests check
    // the page count themselves.
    ASSERT_TRUE(printout.prepare(data));
    const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
    ASSERT_TRUE(platform::writePdf(*printout.prepared(), pdf));
    words.clear();
    pages.clear();
    readWords(pdf, words, pages);
    // Kept to be looked at.
    const QString kept = QDir::tempPath() + QStringLiteral("/tocarra-dialogs");
    QDir().mkpath(kept);
    // QFile::copy does not overwrite, so without this the copy of an earlier run would stay. The
    // outcome of copying and of pdftoppm is not checked: these files decide nothing in the tests.
    QFile::remove(kept + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QFile::copy(pdf, kept + QLatin1Char('/') + name + QStringLiteral(".pdf"));
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                    pdf, kept + QLatin1Char('/') + name});
  }

  QTemporaryDir dir;
  std::vector<Word> words;
  std::vector<PdfPage> pages;
};

TEST_F(EnvelopePagesTest, TheBlocksStandWhereEachTemplatePutsThem) {
  const struct {
    int format;
    bool tray;
    double width, height;        // the sheet
    double senderLeft, senderTop;  // the sender block without logo, inside the margins
    // Measured like the sender's, from the margin. C4 ends its block at 199.3 on a sheet 229 high;
    // on the A4 sheet, 210 high, that would be 209.3 from the top edge, and its block ends at 190
    // instead.
    double receiverLeft, receiverBottom;
  } cases[] = {
      {Envelope::C6, true, 162, 114, 2.4, 2.6, 76.1, 93.0},    {Envelope::C6, false, 210, 297, 1.3, 2.6, 76.1, 93.0},
      {Envelope::DL, true, 220, 110, 5.3, 5.3, 116.0, 88.0},   {Envelope::DL, false, 297, 210, 5.3, 5.3, 116.0, 88.0},
      {Envelope::C5, true, 229, 162, 7.9, 13.2, 113.0, 140.0}, {Envelope::C5, false, 297, 210, 7.4, 13.2, 113.0, 140.0},
      {Envelope::C4, true, 324, 229, 7.9, 13.2, 176.5, 199.3}, {Envelope::C4, false, 297, 210, 7.4, 13.2, 176.5, 190.0},
  };
  constexpr double kMargin = 10;
  for (const auto& c : cases) {
    const QString name = QStringLiteral("koperta_") + Envelope::templateName(c.format, c.tray);
    SCOPED_TRACE(name.toStdString());
    print({pair(QStringLiteral("Odbiorca"))}, c.format, c.tray, false, name);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].width, c.width, 0.5);
    EXPECT_NEAR(pages[0].height, c.height, 0.5);
    const Word* sender = find(words, 0, QStringLiteral("Nadawca"));
    ASSERT_NE(sender, nullptr);
    // The text may begin from 0 to 1.2 mm inside the block's left edge: for C6 that is 12.4 to
    // 13.6 mm from the sheet's edge.
    EXPECT_NEAR(sender->left, kMargin + c.senderLeft + 0.6, 0.6);
    EXPECT_GE(sender->top, kMargin + c.senderTop);
    EXPECT_LE(sender->top, kMargin + c.senderTop + 2.0);
    const Word* receiver = find(words, 0, QStringLiteral("Odbiorca"));
    const Word* lastLine = find(words, 0, QStringLiteral("Łódź"));
    ASSERT_NE(receiver, nullptr);
    ASSERT_NE(lastLine, nullptr);
    EXPECT_NEAR(receiver->left, kMargin + c.receiverLeft + 0.6, 0.6);
    // Bottom-aligned: the last line ends just above the block's bottom edge.
    EXPECT_LE(lastLine->bottom, kMargin + c.receiverBottom);
    // For C6 the edge lies at 10 + 93 = 103 mm, so the last line has to end between 99.5 and 103.
    // Text aligned to the top of a taller block would end above that range.
    EXPECT_GE(lastLine->bottom, kMargin + c.receiverBottom - 3.5);
  }
}

TEST_F(EnvelopePagesTest, TheLogoKeepsItsPlaceAndTheSenderBlockMovesUpWithoutIt) {
  // With the logo the sender block stays below it, also for a seller without a logo.
  print({pair(QStringLiteral("Odbiorca"), true), pair(QStringLiteral("Drugi"), false)}, Envelope::C6, true, true,
        QStringLiteral("koperta_C6_logo"));
  ASSERT_EQ(pages.size(), 2u);
  for (int page : {0, 1}) {
    const Word* sender = find(words, page, QStringLiteral("Nadawca"));
    ASSERT_NE(sender, nullptr) << page;
    // Without the logo the C6 block starts at 2.6 inside the margin, here at 27.8. The accepted
    // range is 37.8 to 39.8 mm, so a block that had moved up on the second page would miss it by
    // far.
    EXPECT_GE(sender->top, 10 + 27.8) << page;
    EXPECT_LE(sender->top, 10 + 27.8 + 2.0) << page;
  }
  EXPECT_NE(find(words, 1, QStringLiteral("Drugi")), nullptr);
}

TEST_F(EnvelopePagesTest, EveryEnvelopeOfTheListIsAPageInItsOrder) {
  Envelope::PersonsList list;
  for (const char* receiver : {"Alfa", "Beta", "Gamma", "Delta", "Epsilon"}) list.push_back(pair(QLatin1String(receiver)));
  print(list, Envelope::DL, true, false, QStringLiteral("koperty_lista"));
  ASSERT_EQ(pages.size(), 5u);
  int page = 0;
  for (const char* receiver : {"Alfa", "Beta", "Gamma", "Delta", "Epsilon"})
    EXPECT_NE(find(words, page++, QLatin1String(receiver)), nullptr) << receiver;

  // An empty list is refused by prepare(), so there is no report to write and no blank page.
  Envelope::PersonsList none;
  Envelope::Data data;
  data.list = &none;
  EnvelopePrintout printout;
  EXPECT_FALSE(printout.prepare(data));
}

}  // namespace

// The remarks, additional text, remarks picture and service terms the issue tab keeps in
// the business database.
#include "DocumentsFixture.h"

#include "documents/parts/IssueTexts.h"

#include <QBuffer>
#include <QImage>

namespace {

// Stores issue tab texts and pictures through the functions under test and reads them back with
// plain SQL. Pictures are told apart by their width alone: bitmap() makes one of a given width and
// storedWidth() decodes what the table holds. The text tables are checked for staying at one row
// while their columns are filled one after another.
class IssueTextsTest : public DocumentsFixture {
 protected:
  static QByteArray bitmap(int width) {
    QImage image(width, 8, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
  }
  // Meaningful only while UWAGI_OBRAZ has a single row, so the tests check the count first.
  int storedWidth() {
    QImage stored;
    stored.loadFromData(value(QStringLiteral("SELECT OBRAZ FROM UWAGI_OBRAZ")).toByteArray());
    return stored.width();
  }
};

// Whatever the table held, a new picture leaves exactly one row, ID 1; a picture the
// database refuses leaves the stored one.
TEST_F(IssueTextsTest, ANewRemarksPictureReplacesTheStoredOneWholeOrNotAtAll) {
  exec(QStringLiteral("DELETE FROM UWAGI_OBRAZ"));
  // Two rows, neither with ID 1, so the final single row with ID 1 can't be one of the old ones
  // left in place.
  exec(QStringLiteral("INSERT INTO UWAGI_OBRAZ (ID, OBRAZ) VALUES (5, ?)"), {bitmap(10)});
  exec(QStringLiteral("INSERT INTO UWAGI_OBRAZ (ID, OBRAZ) VALUES (6, ?)"), {bitmap(11)});
  replaceRemarksPicture(bitmap(20));
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT ID FROM UWAGI_OBRAZ")).toInt(), 1);
  EXPECT_EQ(storedWidth(), 20);
  platform::Dataset* shown = module->dataset(QStringLiteral("Uwagi"));
  ASSERT_TRUE(shown->isOpen());
  EXPECT_EQ(shown->recordCount(), 1) << "the table is read again";

  // The exception has to exist before the trigger that names it. The trigger then refuses every
  // insert into the table, so the picture of width 20 survives only if nothing done before the
  // refused insert remains.
  exec(QStringLiteral("CREATE EXCEPTION TEST_ZAKAZ 'zakaz'"));
  exec(QStringLiteral("CREATE TRIGGER TEST_UWAGI_OBRAZ FOR UWAGI_OBRAZ BEFORE INSERT AS BEGIN "
                      "EXCEPTION TEST_ZAKAZ; END"));
  // The refusal reaches the caller as an exception and is not swallowed.
  EXPECT_ANY_THROW(replaceRemarksPicture(bitmap(30)));
  EXPECT_EQ(count(QStringLiteral("UWAGI_OBRAZ")), 1);
  EXPECT_EQ(storedWidth(), 20);
}

TEST_F(IssueTextsTest, TextsAndServiceTermsAreStoredColumnByColumn) {
  storeIssueText(QStringLiteral("UWAGI"), QStringLiteral("Dziękujemy za zakupy"));
  // The second call fills another column of the same row: the count stays 1 and the first text is
  // still there.
  storeIssueText(QStringLiteral("DODATKOWY"), QStringLiteral("Bank: PKO"));
  EXPECT_EQ(count(QStringLiteral("UWAGI")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT UWAGI FROM UWAGI")).toString(), QStringLiteral("Dziękujemy za zakupy"));
  EXPECT_EQ(value(QStringLiteral("SELECT DODATKOWY FROM UWAGI")).toString(), QStringLiteral("Bank: PKO"));

  storeServiceTerm(QStringLiteral("P3"), QStringLiteral("Gwarancja obejmuje części."));
  storeServiceTerm(QStringLiteral("P7"), QStringLiteral("Odbiór w ciągu 14 dni."));
  EXPECT_EQ(count(QStringLiteral("WARUNKI_TOCARRAU")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT P3 FROM WARUNKI_TOCARRAU")).toString(), QStringLiteral("Gwarancja obejmuje części."));
  // P7 is read back through serviceTerm(), P3 with plain SQL, so storing and reading are checked
  // apart.
  EXPECT_EQ(serviceTerm(QStringLiteral("P7")), QStringLiteral("Odbiór w ciągu 14 dni."));
}

}  // namespace

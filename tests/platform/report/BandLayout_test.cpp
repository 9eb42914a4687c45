// The rules of a single band: hidden objects give their room back, stacks, texts that grow
// push what lies below them, numbers keep to one line.
#include "platform/report/LayoutCheck.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using platform::PreparedItem;

namespace {

const PreparedItem* only(const platform::PreparedPage& page, const QString& text) {
  const auto found = textItems(page, text);
  return found.size() == 1 ? found.front() : nullptr;
}

// Payment details with an optional account line and a signature picture that a name
// replaces; a band after it shows where the band ends.
const char* const kPayment = R"X(<report name="T">
  <page margin-left="10" margin-top="10"/>
  <variables>
    <variable name="sKonto" type="text"/>
    <variable name="bPodpis" type="boolean"/>
  </variables>
  <title height="30">
    <text x="0" y="5" width="38" height="5">Termin:</text>
    <text x="38" y="5" width="60" height="5">7 dni</text>
    <text x="0" y="10" width="38" height="5" visible="not empty(sKonto)">Konto:</text>
    <text x="38" y="10" width="60" height="5" hide-empty="true">[sKonto]</text>
    <text x="38" y="15" width="60" height="5">Pod kontem</text>
    <picture x="116" y="0" width="70" height="12" source="':/brak.png'" visible="bPodpis"/>
    <text x="116" y="7" width="70" height="5">Jan Kowalski</text>
    <line x1="116" y1="13" x2="186" y2="13"/>
  </title>
  <band height="5"><text x="0" y="0" width="50" height="5">Dalej</text></band>
</report>)X";

TEST(BandLayout, HiddenObjectsGiveTheirRoomToWhatLiesBelowThem) {
  auto report = reportFromXml(QString::fromUtf8(kPayment));
  report->setVariable(QStringLiteral("sKonto"), QStringLiteral("12 1020 2892 0000 5102 0123 4567"));
  auto page = report->prepare().pages.at(0);
  ASSERT_NE(only(page, QStringLiteral("Pod kontem")), nullptr);
  EXPECT_NEAR(only(page, QStringLiteral("Pod kontem"))->rect.top(), 25.0, 0.01);
  EXPECT_NEAR(only(page, QStringLiteral("Dalej"))->rect.top(), 40.0, 0.01);

  // No account: its line and its label go, the line below moves up and the band is 5 mm
  // shorter. The name beside the missing picture keeps its place, and so does the
  // signature line under the name.
  report->setVariable(QStringLiteral("sKonto"), QString());
  page = report->prepare().pages.at(0);
  EXPECT_EQ(only(page, QStringLiteral("Konto:")), nullptr);
  EXPECT_NEAR(only(page, QStringLiteral("Pod kontem"))->rect.top(), 20.0, 0.01);
  EXPECT_NEAR(only(page, QStringLiteral("Dalej"))->rect.top(), 35.0, 0.01);
  EXPECT_NEAR(only(page, QStringLiteral("Jan Kowalski"))->rect.top(), 17.0, 0.01);
  for (const auto& item : page.items)
    if (item.kind == PreparedItem::Kind::Line) EXPECT_NEAR(item.line.y1(), 23.0, 0.01);
}

TEST(BandLayout, AStackPlacesItsTextsOneBelowTheOtherAsHighAsTheirLines) {
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <page margin-left="10" margin-top="10"/>
    <variables><variable name="sNazwa" type="text"/><variable name="sAdres" type="text"/>
      <variable name="sNip" type="text"/></variables>
    <title height="10">
      <stack x="0" y="2" width="60" gap="1">
        <text bold="true">[sNazwa]</text>
        <text>[sAdres]</text>
        <text>[sNip]</text>
      </stack>
      <text x="0" y="3" width="60" height="4">Pod stosem</text>
      <text x="70" y="3" width="60" height="4">Obok stosu</text>
    </title>
  </report>)X"));
  report->setVariable(QStringLiteral("sNazwa"), QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe „Żuraw” Spółka z ograniczoną odpowiedzialnością"));
  report->setVariable(QStringLiteral("sAdres"), QStringLiteral("ul. Długa 1\r\n00-001 Warszawa"));
  report->setVariable(QStringLiteral("sNip"), QStringLiteral("NIP 525-000-00-00"));
  auto page = report->prepare().pages.at(0);
  const PreparedItem* name = nullptr;
  for (const auto& item : page.items)
    if (item.text().startsWith(QStringLiteral("Przedsiębiorstwo"))) name = &item;
  ASSERT_NE(name, nullptr);
  ASSERT_GE(name->lines.size(), 2);
  const auto* address = only(page, QStringLiteral("ul. Długa 1\n00-001 Warszawa"));
  const auto* nip = only(page, QStringLiteral("NIP 525-000-00-00"));
  ASSERT_NE(address, nullptr);
  ASSERT_NE(nip, nullptr);
  EXPECT_NEAR(name->rect.top(), 12.0, 0.01);
  EXPECT_NEAR(address->rect.top(), name->rect.bottom() + 1.0, 0.01);
  EXPECT_NEAR(nip->rect.top(), address->rect.bottom() + 1.0, 0.01);
  // What lay under the stack moves below it; what lies beside it stays.
  EXPECT_GE(only(page, QStringLiteral("Pod stosem"))->rect.top(), nip->rect.bottom() - 0.01);
  EXPECT_NEAR(only(page, QStringLiteral("Obok stosu"))->rect.top(), 13.0, 0.01);
  EXPECT_TRUE(platform::layoutFaults(report->prepared()).isEmpty());

  // An empty text of a stack takes no room.
  report->setVariable(QStringLiteral("sAdres"), QString());
  page = report->prepare().pages.at(0);
  EXPECT_NEAR(only(page, QStringLiteral("NIP 525-000-00-00"))->rect.top(), name->rect.bottom() + 1.0, 0.01);
}

TEST(BandLayout, ATextThatGrowsPushesDownATextItOverlapsSlightly) {
  // The program line starts 1 mm inside the footer text's box: a footer of two lines must
  // still not print over it.
  auto report = reportFromXml(QStringLiteral(R"X(<report name="T">
    <variables><variable name="Stopka" type="text"/></variables>
    <page-footer height="9">
      <text x="0" y="2" width="80" height="4" font-size="7" hide-empty="true">[Stopka]</text>
      <text x="0" y="5" width="80" height="4" font-size="6.5" wrap="false">Tocarra Zevra • www.brenvik.pl</text>
    </page-footer>
  </report>)X"));
  report->setVariable(QStringLiteral("Stopka"),
                      QStringLiteral("Serwis Żółw – naprawy telefonów i komputerów, pon.–pt. 9–17, soboty 10–14; "
                                     "drugi punkt przy ul. Długiej 15"));
  const auto& prepared = report->prepare();
  EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
  const auto* program = only(prepared.pages.at(0), QStringLiteral("Tocarra Zevra • www.brenvik.pl"));
  ASSERT_NE(program, nullptr);
  EXPECT_LE(program->rect.bottom(), 287.0 + 0.01);  // still on the bottom margin
}

// A row of an item table: a stretching name, a narrow number, an amount.
const char* const kNumbers = R"X(<report name="T">
  <variables><variable name="iCzcionka" type="integer" value="9"/><variable name="dKwota" type="double"/></variables>
  <table name="t" x="0" width="120">
    <column name="colNazwa" stretch="true"/>
    <column name="colLp" width="8"/>
    <column name="colKwota" width="22"/>
  </table>
  <title height="6">
    <text column="colNazwa" y="0" height="6" frame="all">Nazwa</text>
    <text column="colLp" y="0" height="6" frame="all" format="number">[Line + 99]</text>
    <text column="colKwota" y="0" height="6" frame="all" align="right" font-size="iCzcionka">[money(dKwota)]</text>
  </title>
  <band height="6">
    <text column="colKwota" y="0" height="6" frame="all" align="right">Kwota</text>
  </band>
</report>)X";

TEST(BandLayout, NumbersStayOnOneLineShrinkingThenWideningTheirColumn) {
  const struct {
    double amount;
    int fontSize;
    bool shrinks;
    bool widens;
  } cases[] = {
      {1234.5, 9, false, false},
      {1234567.89, 12, true, false},
      {123456789.99, 14, true, true},
  };
  for (const auto& c : cases) {
    auto report = reportFromXml(QString::fromUtf8(kNumbers));
    report->setVariable(QStringLiteral("dKwota"), c.amount);
    report->setVariable(QStringLiteral("iCzcionka"), c.fontSize);
    const auto& prepared = report->prepare();
    const auto& page = prepared.pages.at(0);
    const PreparedItem* amount = nullptr;
    for (const auto& item : page.items)
      if (item.text().endsWith(QStringLiteral(",89")) || item.text().endsWith(QStringLiteral(",99")) ||
          item.text().endsWith(QStringLiteral(",50")))
        amount = &item;
    ASSERT_NE(amount, nullptr) << c.amount;
    EXPECT_EQ(amount->lines.size(), 1) << c.amount;
    EXPECT_EQ(amount->font.pointSizeF() < c.fontSize, c.shrinks) << c.amount;
    EXPECT_GE(amount->font.pointSizeF(), c.fontSize * 0.7 - 0.01) << c.amount;
    EXPECT_EQ(amount->rect.width() > 22.01, c.widens) << c.amount;
    // The heading of the column below moved with it; the name gave the width.
    EXPECT_NEAR(only(page, QStringLiteral("Kwota"))->rect.left(), amount->rect.left(), 0.01);
    EXPECT_NEAR(only(page, QStringLiteral("Nazwa"))->rect.width() + 8 + amount->rect.width(), 120.0, 0.01);
    EXPECT_TRUE(platform::layoutFaults(prepared).isEmpty()) << platform::layoutFaults(prepared).join(u'\n').toStdString();
  }
}

}  // namespace

// The register client against an HTTPS stand-in: the wire format, the session, the search
// with its full reports, the reading of the answers and the failures.

#include "HttpsStandIn.h"
#include "MessageBoxRecorder.h"
#include "TempHome.h"
#include "TlsFixture.h"

#include "core/log/Logging.h"
#include "core/messages/Messages.h"
#include "online/register/TGusParser.h"
#include "platform/text/Cp1250.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace {

const QString kEndpoint = QStringLiteral("POST /wsBIR/UslugaBIRzewnPubl.svc/ajaxEndpoint/");

// Wraps the payload as {"d": payload} and stores that JSON as text in "body", so it is encoded
// twice: once for the client and once for the scenario. A delay of 4 is longer than the 2000 ms
// that serve() gives the client, so such an answer counts as a timeout.
QJsonObject answer(const QString& payload, double delay = 0) {
  return QJsonObject{{"body", QString::fromUtf8(QJsonDocument(QJsonObject{{"d", payload}}).toJson(QJsonDocument::Compact))},
                     {"delay", delay}};
}

// A search answer as the service writes it: one record per company.
QString searchAnswer(const QStringList& records) {
  QString xml = QStringLiteral("<root>\r\n");
  for (const QString& record : records) xml += QStringLiteral("  <dane>\r\n") + record + QStringLiteral("  </dane>\r\n");
  return xml + QStringLiteral("</root>");
}

// One record with fixed address data; the tests vary the type, the name and the link. The link is
// escaped because it may hold quotes and tags, which would otherwise be read as markup. The name
// goes in as it stands, so it must not contain markup characters. One arg() call fills the three
// places in a single pass, so a percent sign in one value cannot catch another.
QString company(const QString& type, const QString& name, const QString& link = QString()) {
  return QStringLiteral("    <Regon>012345678</Regon>\r\n    <Nazwa>%1</Nazwa>\r\n    <Wojewodztwo>MAZOWIECKIE</Wojewodztwo>\r\n"
                        "    <Powiat>m. st. Warszawa</Powiat>\r\n    <Gmina>Mokotów</Gmina>\r\n"
                        "    <Miejscowosc>Warszawa</Miejscowosc>\r\n    <KodPocztowy>02-676</KodPocztowy>\r\n"
                        "    <Ulica>ul. Test-Krucza</Ulica>\r\n    <Typ>%2</Typ>\r\n    <RegonLink>%3</RegonLink>\r\n")
      .arg(name, type, link.toHtmlEscaped());
}

class GusParserTest : public TlsFixture {
 protected:
  void SetUp() override {
    TlsFixture::SetUp();
    // The log goes into this test's own temporary home, so logText() finds no lines from another
    // test.
    initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
  }

  // A client of the stand-in; its operations answered as the scenario says.
  std::unique_ptr<HttpsStandIn> serve(const QJsonObject& operations, bool selfSigned = false) {
    QJsonObject scenario;
    // The operation's name may end in # and a number, as in "daneSzukaj#2", which answers just the
    // second request of that kind; without a number the entry answers them all.
    for (auto it = operations.begin(); it != operations.end(); ++it) scenario.insert(kEndpoint + it.key(), it.value());
    auto server = std::make_unique<HttpsStandIn>(certificates(), scenario, selfSigned);
    EXPECT_TRUE(server->ready()) << server->errors().toStdString();
    GusSettings settings;
    settings.host = server->host();
    // Short enough to keep the timeout tests quick, long enough for a local answer.
    settings.timeoutMs = 2000;
    // A new parser replaces the old one, so session, fields and data state start empty.
    parser = TGusParser(settings);
    return server;
  }
  // The log is kept in the Windows code page and is decoded here, so that the Polish words in it
  // can be compared.
  QString logText() const { return platform::fromCp1250(readFile(home.root() + QStringLiteral("/logs"))); }
  QList<QString> boxTexts() const {
    QList<QString> texts;
    for (const auto& box : boxes.boxes()) texts << box.text;
    return texts;
  }

  TempHome home;
  MessageBoxRecorder boxes;
  TGusParser parser;
};

TEST_F(GusParserTest, TheWireFormatIsTheServicesOwn) {
  // Three operations, one answer each. The requests are then compared as text, so the order of the
  // JSON fields and the quoted "true" count as well.
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja-42"))},
                       {"GetValue", answer(QStringLiteral("18-12-2017"))},
                       {"daneSzukaj", answer(searchAnswer({company("P", "Firma")}))}});
  EXPECT_EQ(parser.sessionId, QString());
  // The key holds quotes, a Polish letter and a backslash at its end. In the body the quotes and
  // the backslash must be escaped, while the letter goes out as plain UTF-8.
  ASSERT_TRUE(parser.Login(QStringLiteral("klucz \"użytkownika\"\\")));
  EXPECT_EQ(parser.sessionId, QStringLiteral("sesja-42"));
  // The date comes as day-month-year, so 18-12-2017 is 18 December.
  EXPECT_EQ(parser.GetDataState(), QDate(2017, 12, 18));
  EXPECT_EQ(parser.dataState, QDate(2017, 12, 18));
  // The dashes are taken out for the request: 525-000-10-09 is sent as 5250001009.
  parser.nip = QStringLiteral("525-000-10-09");
  EXPECT_TRUE(parser.Search());

  const QList<QJsonObject> requests = server->requests();
  ASSERT_EQ(requests.size(), 3);
  const QString path = QStringLiteral("/wsBIR/UslugaBIRzewnPubl.svc/ajaxEndpoint/");
  EXPECT_EQ(requests[0]["path"].toString(), path + QStringLiteral("Zaloguj"));
  EXPECT_EQ(requests[0]["body"].toString(), QStringLiteral("{\"pKluczUzytkownika\":\"klucz \\\"użytkownika\\\"\\\\\"}"));
  // Before the login there is no session, and the header carries two quote characters instead of
  // an empty value.
  EXPECT_EQ(requests[0]["headers"].toObject()["sid"].toString(), QStringLiteral("\"\""));
  EXPECT_EQ(requests[1]["path"].toString(), path + QStringLiteral("GetValue"));
  EXPECT_EQ(requests[1]["body"].toString(), QStringLiteral("{\"pNazwaParametru\":\"StanDanych\"}"));
  EXPECT_EQ(requests[2]["path"].toString(), path + QStringLiteral("daneSzukaj"));
  EXPECT_EQ(requests[2]["body"].toString(),
            QStringLiteral("{\"pParametryWyszukiwania\":{\"Nip\":\"5250001009\",\"Regon\":\"\"},\"jestWojPowGmn\":\"true\"}"));
  // Starts at 1 because the login has no session yet; the two later requests must carry the one it
  // returned.
  for (int i = 1; i < 3; ++i) {
    SCOPED_TRACE(i);
    const QJsonObject headers = requests[i]["headers"].toObject();
    EXPECT_EQ(headers["sid"].toString(), QStringLiteral("sesja-42"));
    EXPECT_EQ(headers["Content-Type"].toString(), QStringLiteral("application/json; charset=utf-8"));
    EXPECT_EQ(headers["User-Agent"].toString(),
              QStringLiteral("Mozilla/5.0 (Windows NT 6.1; WOW64; rv:21.0) Gecko/20130224 Firefox/21.0"));
  }
  EXPECT_TRUE(boxes.boxes().empty());
}

// The register puts the request's values into XML: a user key read with a control character
// (a key file saved with one) goes out without it, and the log says which one was left out.
TEST_F(GusParserTest, ARequestCarriesNoCharacterXmlCannotHold) {
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja-42"))}});
  // One control character sits inside the key and one at its end. Both are dropped without a space
  // in their place, so "abcdef" remains and the login still succeeds.
  ASSERT_TRUE(parser.Login(QStringLiteral("abc") + QChar(0x01) + QStringLiteral("def") + QChar(0x1F)));
  const QList<QJsonObject> requests = server->requests();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0]["body"].toString(), QStringLiteral("{\"pKluczUzytkownika\":\"abcdef\"}"));
  EXPECT_TRUE(logText().contains(QStringLiteral("TGusParser::Post pominięto w zapytaniu znaki U+0001, U+001F")))
      << logText().toStdString();
}

TEST_F(GusParserTest, TheAnswerIsReadAsMarkup) {
  // A record with the awkward cases: an entity, quotes, a character outside the Windows code page,
  // a name given twice, an empty element and a self-closed one. It has no link, so no full report
  // is asked for.
  const QString record = QStringLiteral("    <Typ>X</Typ>\r\n    <Nazwa>Kowalski &amp; Syn \"Łódź\" ✓</Nazwa>\r\n"
                                        "    <Nazwa>druga nazwa</Nazwa>\r\n    <Ulica></Ulica>\r\n    <Gmina/>\r\n"
                                        "    <KodPocztowy>00-001</KodPocztowy>\r\n");
  auto server = serve({{"daneSzukaj", answer(searchAnswer({record}))}});
  ASSERT_TRUE(parser.Search());
  // The entity is decoded, the check mark survives, and the first of the two names is kept.
  EXPECT_EQ(parser.fields.value(QStringLiteral("Nazwa")), QStringLiteral("Kowalski & Syn \"Łódź\" ✓"));
  EXPECT_EQ(parser.fields.value(QStringLiteral("Ulica")), QString());
  EXPECT_EQ(parser.fields.value(QStringLiteral("Gmina")), QString());
  EXPECT_EQ(parser.fields.value(QStringLiteral("KodPocztowy")), QStringLiteral("00-001"));
  // Every name of the search is in the map, the missing ones empty, in the search's order.
  EXPECT_EQ(parser.fields.keys().size(), TGusParser::searchNames().size());
  for (const QString& name : TGusParser::searchNames()) EXPECT_TRUE(parser.fields.contains(name)) << name.toStdString();
  // The record has no Regon, so its key is there with an empty value; callers need not tell a
  // missing element from an empty one.
  EXPECT_EQ(parser.fields.value(QStringLiteral("Regon")), QString());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GusParserTest, SeveralCompaniesOrABrokenAnswerGiveMessage2AndKeepWhatWasRead) {
  struct Case {
    const char* name;
    QString payload;
    QString expectedName;
  };
  // Search() reports success in all three cases, since a first company could be read. The cut at
  // 180 characters falls inside the closing tag of Gmina, well after the name, so the name is
  // complete although the markup is broken.
  const std::vector<Case> cases = {
      {"two businesses of one person", searchAnswer({company("F", "Pierwsza"), company("F", "Druga")}),
       QStringLiteral("Pierwsza")},
      {"an answer cut short", searchAnswer({company("F", "Urwana")}).left(180), QStringLiteral("Urwana")},
      // 1.2 MB of elements nested in each other, as a faulty or hostile server might send.
      {"an answer nested without end",
       searchAnswer({company("P", "Głęboka")}).replace(QStringLiteral("</root>"), QStringLiteral("<a>").repeated(400000)),
       QStringLiteral("Głęboka")},
  };
  QJsonObject answers;
  // The numbers begin at 1 and follow the order of the requests, so the loop below must search
  // once per case and in the same order.
  for (size_t i = 0; i < cases.size(); ++i) answers.insert(QStringLiteral("daneSzukaj#%1").arg(i + 1), answer(cases[i].payload));
  auto server = serve(answers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so the comparison shows that one search gives exactly one message.
    boxes.clear();
    EXPECT_TRUE(parser.Search());
    EXPECT_EQ(parser.fields.value(QStringLiteral("Nazwa")), c.expectedName);
    EXPECT_EQ(boxTexts(), QList<QString>{getMessage(2).text});
  }
  // One log line for each of the three cases.
  EXPECT_EQ(logText().count(QStringLiteral("CommonCode\\libraries\\GUSLib TGusParser::Search ")), 3);
}

TEST_F(GusParserTest, FoundMeansMoreThanFifteenCharactersInside) {
  struct Case {
    QString payload;
    bool found;
  };
  // The first and last character are taken off before counting: x, 15 letters and y are 17
  // characters but 15 inside, which is not enough, while 16 inside are. The content plays no part,
  // as the last payload is not markup at all.
  const std::vector<Case> cases = {
      {QString(), false},
      {QStringLiteral("x%1y").arg(QString(15, u'a')), false},
      {QStringLiteral("x%1y").arg(QString(16, u'a')), true},
  };
  QJsonObject answers;
  for (size_t i = 0; i < cases.size(); ++i) answers.insert(QStringLiteral("daneSzukaj#%1").arg(i + 1), answer(cases[i].payload));
  auto server = serve(answers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload.toStdString());
    EXPECT_EQ(parser.Search(), c.found);
    // Fields are filled just when something was found. The last case has them too, because the
    // names of the search are entered even when the answer holds no values for them.
    EXPECT_EQ(parser.fields.isEmpty(), !c.found);
  }
}

TEST_F(GusParserTest, FullReportsAddTheHouseAndFlatNumbersByTheKindOfEntity) {
  struct Case {
    const char* type;
    QString reportName;
  };
  // The type chooses the report's name. X has none, yet the request is still sent, with an empty
  // name.
  const std::vector<Case> cases = {{"F", QStringLiteral("PublDaneRaportDzialalnoscFizycznejCeidg")},
                                   {"P", QStringLiteral("PublDaneRaportPrawna")},
                                   {"X", QString()}};
  const QString link = QStringLiteral("javascript:PobierzPelnyRaport(\"012345678\",\"Typ\",\"6\")");
  // One answer serves all three types and mixes praw_ and fiz_ elements. The checks below expect
  // both sorts each time, so the values are taken over by element name and not by the type of the
  // company.
  const QString report = QStringLiteral(
      "<root><dane><praw_adSiedzNumerNieruchomosci>12A</praw_adSiedzNumerNieruchomosci>"
      "<praw_adSiedzNumerLokalu>3</praw_adSiedzNumerLokalu><fiz_adSiedzNumerNieruchomosci>7</fiz_adSiedzNumerNieruchomosci>"
      "<praw_numerTelefonu>221112233</praw_numerTelefonu><fiz_adresEmail>biuro@firma.pl</fiz_adresEmail>"
      "<praw_adresStronyinternetowej>www.firma.pl</praw_adresStronyinternetowej></dane></root>");
  // No number after the name, so every report request gets this answer.
  QJsonObject answers{{"DanePobierzPelnyRaport", answer(report)}};
  for (size_t i = 0; i < cases.size(); ++i)
    answers.insert(QStringLiteral("daneSzukaj#%1").arg(i + 1),
                   answer(searchAnswer({company(QString::fromLatin1(cases[i].type), "Firma", link)})));
  // A link without its three parts asks for no report.
  const QString partialLink = QStringLiteral("<a href=\"javascript:PobierzPelnyRaport('012345678', 'P')\">x</a>");
  answers.insert(QStringLiteral("daneSzukaj#4"), answer(searchAnswer({company("F", "Firma", partialLink)})));
  auto server = serve(answers);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_TRUE(parser.Search());
    const auto requests = server->requests();
    ASSERT_FALSE(requests.isEmpty());
    // The report is asked for within Search(), after the search itself, so it is the last request.
    // Its number comes from the link.
    EXPECT_EQ(requests.back()["body"].toString(),
              QStringLiteral("{\"pRegon\":\"012345678\",\"pNazwaRaportu\":\"%1\"}").arg(c.reportName));
    EXPECT_EQ(parser.fields.value(QStringLiteral("praw_adSiedzNumerNieruchomosci")), QStringLiteral("12A"));
    EXPECT_EQ(parser.fields.value(QStringLiteral("praw_adSiedzNumerLokalu")), QStringLiteral("3"));
    EXPECT_EQ(parser.fields.value(QStringLiteral("fiz_adSiedzNumerNieruchomosci")), QStringLiteral("7"));
    // This element is not in the report, so its value is empty.
    EXPECT_EQ(parser.fields.value(QStringLiteral("fiz_adSiedzNumerLokalu")), QString());
    // The contact data of the report come along for the editors.
    EXPECT_EQ(parser.fields.value(QStringLiteral("praw_numerTelefonu")), QStringLiteral("221112233"));
    EXPECT_EQ(parser.fields.value(QStringLiteral("fiz_adresEmail")), QStringLiteral("biuro@firma.pl"));
    EXPECT_EQ(parser.fields.value(QStringLiteral("praw_adresStronyinternetowej")), QStringLiteral("www.firma.pl"));
    // Also absent from the report, but the key must exist, so that the editors can rely on it.
    EXPECT_TRUE(parser.fields.contains(QStringLiteral("fiz_numerFaksu")));
  }
  ASSERT_TRUE(parser.Search());
  // Three searches with a report each make 6 requests, and the one with the partial link adds a
  // single one, 7 in all.
  EXPECT_EQ(server->requests().size(), 7);
  // The same parser found 12A in the searches before; this one must not keep it.
  EXPECT_TRUE(parser.fields.value(QStringLiteral("praw_adSiedzNumerNieruchomosci")).isEmpty());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GusParserTest, AFailedReportShowsMessage6AndKeepsTheSearch) {
  // The three parts have no quotes here and are still recognised, as the failed request for the
  // report shows.
  const QString link = QStringLiteral("PobierzPelnyRaport(012345678,F,6)");
  auto server = serve({{"daneSzukaj", answer(searchAnswer({company("F", "Firma", link)}))}});  // no report: 404
  // The search counts as successful although its report failed; the user is told by the message
  // box.
  ASSERT_TRUE(parser.Search());
  EXPECT_EQ(parser.fields.value(QStringLiteral("Nazwa")), QStringLiteral("Firma"));
  EXPECT_EQ(boxTexts(), QList<QString>{getMessage(6).text});
  EXPECT_TRUE(logText().contains(QStringLiteral("CommonCode\\libraries\\GUSLib TGusParser::CheckIfReport ")));
}

TEST_F(GusParserTest, LoginFailures) {
  {
    // A certificate no trusted CA signed: refused before anything is sent.
    auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja"))}}, true);
    EXPECT_FALSE(parser.Login(QStringLiteral("klucz")));
    EXPECT_TRUE(server->requests().isEmpty());
    // After a failed login the session id is two quote characters, the same value that the header
    // carries before a login.
    EXPECT_EQ(parser.sessionId, QStringLiteral("\"\""));
  }
  // No answer in time; not JSON; an HTTP error (404); then an empty session id.
  auto server = serve({{"Zaloguj#1", answer(QStringLiteral("sesja"), 4)},
                       {"Zaloguj#2", QJsonObject{{"body", "<html>"}}},
                       {"Zaloguj#4", answer(QString())}});
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(parser.Login(QStringLiteral("klucz")));
  // Four messages: one from the refused certificate in the block above, since the boxes were not
  // cleared, and three from these attempts.
  EXPECT_EQ(boxTexts(), QList<QString>(4, getMessage(6).text));
  boxes.clear();
  // The service answered properly this time, just without a session, so the login fails with no
  // message.
  EXPECT_FALSE(parser.Login(QStringLiteral("klucz")));
  EXPECT_EQ(parser.sessionId, QStringLiteral("\"\""));
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GusParserTest, SearchAndDataStateFailuresGoToTheCaller) {
  // A search answered too late, and a data state that is no date.
  auto server = serve({{"daneSzukaj", answer(QStringLiteral("x"), 4)}, {"GetValue", answer(QStringLiteral("wczoraj"))}});
  // Unlike Login(), these two show no message themselves: they throw, and the caller decides what
  // to tell the user.
  EXPECT_THROW(parser.Search(), GusError);
  EXPECT_THROW(parser.GetDataState(), GusError);
  // The unreadable answer left the date unset.
  EXPECT_FALSE(parser.dataState.isValid());
  EXPECT_TRUE(boxes.boxes().empty());
}

TEST_F(GusParserTest, TheUserKeyComesFromTheSettingOrOverHttpsOnly) {
  // The key file has a path of its own and is fetched with GET, so this scenario is written out in
  // full instead of going through serve(). The file is sent as UTF-16, which the client has to
  // decode.
  QJsonObject scenario{{"GET /Wersje/Gus.txt", QJsonObject{{"body", "klucz-z-pliku"}, {"encoding", "utf-16"},
                                                          {"content_type", "text/plain"}}}};
  HttpsStandIn server(certificates(), scenario);
  ASSERT_TRUE(server.ready());
  GusSettings settings;
  EXPECT_EQ(gusUserKey(settings, server.host() + QStringLiteral("/Wersje/Gus.txt")), QStringLiteral("klucz-z-pliku"));
  // An address that names plain http gives an empty key, and no request is made.
  EXPECT_EQ(gusUserKey(settings, QStringLiteral("http://") + server.host() + QStringLiteral("/Wersje/Gus.txt")), QString());
  // A key in the settings wins over the file, which is then not fetched.
  settings.userKey = QStringLiteral("klucz-z-ustawien");
  EXPECT_EQ(gusUserKey(settings, server.host() + QStringLiteral("/Wersje/Gus.txt")), QStringLiteral("klucz-z-ustawien"));
  // Of the three calls only the first reached the server; a second request here would mean that
  // plain http was used or the setting ignored.
  EXPECT_EQ(server.requests().size(), 1);
}

// The rule goes by length and not by content: "abc" without quotes loses its outer letters as well
// and becomes "b". Two characters stay as they are, which fits the pair of quotes found as session
// id after an empty login answer.
TEST(GusStrip, DropsTheOuterCharactersOfThreeOrMore) {
  EXPECT_EQ(TGusParser::stripOuterChars(QStringLiteral("\"abc\"")), QStringLiteral("abc"));
  EXPECT_EQ(TGusParser::stripOuterChars(QStringLiteral("abc")), QStringLiteral("b"));
  EXPECT_EQ(TGusParser::stripOuterChars(QStringLiteral("\"\"")), QStringLiteral("\"\""));
  EXPECT_EQ(TGusParser::stripOuterChars(QString()), QString());
}

}  // namespace

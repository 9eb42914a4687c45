// The register lookup window against an HTTPS stand-in of the register: the login loop, the
// search by NIP, the record it fills and what it shows.

#include "HttpsStandIn.h"
#include "MessageBoxRecorder.h"
#include "PrintQString.h"
#include "TempHome.h"
#include "TlsFixture.h"
#include "WindowFit.h"

#include "core/config/Editions.h"
#include "core/config/IConfiguration.h"
#include "core/ini/IniFile.h"
#include "core/messages/Messages.h"
#include "dialogs/register/GusData.h"
#include "dialogs/register/GusRegister.h"
#include "dialogs/register/TFormGus.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString kEndpoint = QStringLiteral("POST /wsBIR/UslugaBIRzewnPubl.svc/ajaxEndpoint/");
// A valid NIP: the first nine digits weighted 6, 5, 7, 2, 3, 4, 5, 6, 7 add up to 118, and 118 mod
// 11 is 8, the last digit. Changing that digit to 9 gives the invalid number used further down.
const QString kNip = QStringLiteral("1234563218");

// The payload is wrapped twice, since the body is itself JSON text: "sesja" becomes a body of
// {"d":"sesja"}. An empty payload gives {"d":""}, which the login tests use as a refusal.
QJsonObject answer(const QString& payload) {
  return QJsonObject{{"body", QString::fromUtf8(QJsonDocument(QJsonObject{{"d", payload}}).toJson(QJsonDocument::Compact))}};
}

// The name is escaped before it goes into the XML, so quotes or an ampersand in a test name cannot
// break the markup.
QString company(const QString& name) {
  return QStringLiteral(
             "<root><dane><Regon>012345678</Regon><Nazwa>%1</Nazwa><Wojewodztwo>MAZOWIECKIE</Wojewodztwo>"
             "<Powiat>Warszawa</Powiat><Gmina>Mokotów</Gmina><Miejscowosc>Warszawa</Miejscowosc>"
             "<KodPocztowy>02-676</KodPocztowy><Ulica>ul. Postępu</Ulica><Typ>P</Typ>"
             "<RegonLink>PobierzPelnyRaport(012345678,P,6)</RegonLink></dane></root>")
      .arg(name.toHtmlEscaped());
}

// The values are deliberately awkward: the fax is two literal quote characters and the web address
// has a space on both sides. The record is expected to hold an empty fax and a trimmed address.
const QString kReport = QStringLiteral(
    "<root><dane><praw_adSiedzNumerNieruchomosci>18</praw_adSiedzNumerNieruchomosci>"
    "<praw_adSiedzNumerLokalu>4</praw_adSiedzNumerLokalu><praw_numerTelefonu>221234567</praw_numerTelefonu>"
    "<praw_numerFaksu>\"\"</praw_numerFaksu><praw_adresEmail>biuro@firma.pl</praw_adresEmail>"
    "<praw_adresStronyinternetowej> www.firma.pl </praw_adresStronyinternetowej></dane></root>");

// Acts once on the lookup window when its opening has connected (or given up): the window's
// own connect runs in nested event loops, inside which nothing may wait for it.
class WhenActivated : public QObject {
 public:
  // Create this before exec(), which blocks its caller: the 10 ms timer is what gets a turn inside
  // the window's event loop.
  explicit WhenActivated(std::function<void(TFormGus*)> act) : act_(std::move(act)) {
    clock_.start();
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start(10);
  }
  int acted() const { return acted_; }

 private:
  void tick() {
    // The cast gives null while no modal window is up or another kind of window is on top; the
    // tick then does nothing and the next one looks again.
    auto* form = qobject_cast<TFormGus*>(QApplication::activeModalWidget());
    // After ten seconds without a connected window the wait is given up. Rejecting the form lets
    // exec() return, so the test fails on its expectations and does not hang.
    if (clock_.elapsed() > 10000) {
      timer_.stop();
      if (form) form->reject();
      return;
    }
    if (!form || !form->isActivated() || form == last_) return;
    last_ = form;
    ++acted_;
    // Stopped before the act, because the act runs event loops of its own, in which another tick
    // would come in the middle of it. From here on the ten-second limit no longer applies, so the
    // act itself has to close the window.
    timer_.stop();
    act_(form);
    if (QTest::currentTestFailed() && form->isVisible()) form->reject();
  }

  std::function<void(TFormGus*)> act_;
  QTimer timer_;
  QElapsedTimer clock_;
  QPointer<TFormGus> last_;
  int acted_ = 0;
};

template <class T>
T* child(QWidget* form, const char* name) {
  // Searches the whole widget tree by object name. A missing widget is recorded as a failure but
  // null is still returned, and callers use the result at once, so the name must exist in the
  // form.
  T* w = form->findChild<T*>(QLatin1String(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

class TFormGusTest : public TlsFixture {
 protected:
  void SetUp() override {
    TlsFixture::SetUp();
    // The configuration comes first because the settings file is opened at the path it gives. Both
    // are made anew for each test under the temporary home.
    configuration = newConfiguration(2, QStringLiteral("2017.02"), home.root() + QStringLiteral("/program/tocarra"));
    ini = newIniFile(configuration->getIniPath(), getLogging());
  }

  // The register's operations answered as given; the settings point at the stand-in.
  std::unique_ptr<HttpsStandIn> serve(const QJsonObject& operations) {
    // Builds the scenario from short operation names. A "#2" after a name gives the answer to the
    // second call of that operation; a call without an entry is answered with 404.
    QJsonObject scenario;
    for (auto it = operations.begin(); it != operations.end(); ++it)
      scenario.insert(it.key().startsWith(QLatin1String("GET ")) ? it.key() : kEndpoint + it.key(), it.value());
    auto server = std::make_unique<HttpsStandIn>(certificates(), scenario);
    EXPECT_TRUE(server->ready()) << server->errors().toStdString();
    // These settings must be written before the window opens and connects. The caller keeps the
    // returned server alive for as long as the window may send requests.
    ini->setString(QStringLiteral("GUS"), QStringLiteral("Serwer"), server->host());
    ini->setString(QStringLiteral("GUS"), QStringLiteral("Klucz"), QStringLiteral("klucz"));
    ini->setInt(QStringLiteral("GUS"), QStringLiteral("CzasOczekiwania"), 3000);
    return server;
  }
  std::unique_ptr<TFormGus> window() { return std::make_unique<TFormGus>(nullptr, std::make_unique<GusRegister>()); }
  // Opens the window on the record and lets the answer work in it once it has connected.
  bool open(TFormGus& form, GusI::GusData& data, std::function<void(TFormGus*)> work) {
    // The record is handed over before exec(), and the answerer is already ticking when exec()
    // blocks. The work has to accept or reject the window, or this call does not return; the
    // result is true for an accepted window.
    form.setData(&data, configuration.get());
    WhenActivated answerer(std::move(work));
    return form.exec() == QDialog::Accepted;
  }
  // Return in the NIP field starts the search. The tests read the labels right after this call, so
  // they rely on the search being finished when the key click returns.
  void search(TFormGus* form, const QString& nip) {
    child<QLineEdit>(form, "edtNip")->setText(nip);
    QTest::keyClick(child<QLineEdit>(form, "edtNip"), Qt::Key_Return);
  }
  QStringList boxTexts() const {
    QStringList texts;
    for (const auto& box : boxes.boxes()) texts << box.text;
    return texts;
  }
  // The window on each screen the program is looked at on: its frame inside, no text cut.
  void look(QWidget* form, const QString& name) {
    // Failures are collected, not fatal, so one run reports the faults of each screen size
    // together.
    for (const QSize& screen : lookedAtScreens()) {
      const QStringList faults = windowFitFaults(form, roomOfScreen(screen));
      EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << " on " << screen.width() << "x" << screen.height() << ":\n"
                                    << faults.join(QLatin1Char('\n')).toStdString();
    }
    // Pictures are written only when this variable names a folder, so an ordinary run leaves none
    // behind.
    if (qEnvironmentVariableIsSet("TOCARRA_SCREENSHOTS"))
      form->grab().save(qEnvironmentVariable("TOCARRA_SCREENSHOTS") + QLatin1Char('/') + name + QStringLiteral(".png"));
  }

  // Declared before the configuration and the settings file, so it is built before them and
  // destroyed after them.
  TempHome home;
  // Questions are answered "no" by default. A refused login therefore ends the window at the first
  // question unless a test puts another recorder in place.
  MessageBoxRecorder boxes{MessageBoxRequest::Answer::No};
  ReleasePtr<IConfiguration> configuration;
  ReleasePtr<IIniFile> ini;
};

TEST_F(TFormGusTest, ADashedNipIsSearchedByItsDigitsAndFillsTheWholeRecord) {
  // The name is sent with a backslash before both quotes, and the record is expected to hold the
  // quotes without the backslashes.
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja"))},
                       {"daneSzukaj", answer(company(QStringLiteral("Firma \\\"Krab\\\" sp. z o.o.")))},
                       {"DanePobierzPelnyRaport", answer(kReport)},
                       {"GetValue", answer(QStringLiteral("05-03-2017"))}});
  auto form = window();
  // The constructor trims the spaces and the tab but leaves the dashes. They go when the number is
  // searched, after which the field shows the ten digits.
  GusI::GusData data(QStringLiteral("  123-456-32-18 \t"));
  EXPECT_EQ(data.nip, QStringLiteral("123-456-32-18"));
  const bool copied = open(*form, data, [&](TFormGus* f) {
    EXPECT_TRUE(f->isConnected());
    EXPECT_EQ(child<QLineEdit>(f, "edtNip")->text(), QStringLiteral("123-456-32-18"));
    search(f, QStringLiteral(" 123-456 32-18 "));
    // The register gives the day first, so 05-03-2017 is shown as 2017-03-05.
    EXPECT_EQ(child<QLabel>(f, "lblState")->text(), QStringLiteral("Stan danych na dzień: 2017-03-05"));
    // The label joins what the record keeps apart: the street, then house 18 and flat 4 as "18/4".
    EXPECT_EQ(child<QLabel>(f, "edtUlica")->text(), QStringLiteral("ul. Postępu 18/4"));
    EXPECT_EQ(child<QLineEdit>(f, "edtNip")->text(), kNip);
    look(f, QStringLiteral("TFormGus"));
    QTest::mouseClick(child<QPushButton>(f, "btnKopiujDane"), Qt::LeftButton);
  });
  EXPECT_TRUE(copied);
  const auto requests = server->requests();
  // Fatal, because the next line reads the second request. The first is the login, the second the
  // search.
  ASSERT_GE(requests.size(), 2);
  EXPECT_TRUE(requests[1]["body"].toString().contains(QStringLiteral("\"Nip\":\"1234563218\"")));
  EXPECT_EQ(data.nip, kNip);
  EXPECT_EQ(data.name, QStringLiteral("Firma \"Krab\" sp. z o.o."));
  EXPECT_EQ(data.town, QStringLiteral("Warszawa"));
  EXPECT_EQ(data.street, QStringLiteral("ul. Postępu"));
  EXPECT_EQ(data.houseNumber, QStringLiteral("18"));
  EXPECT_EQ(data.flatNumber, QStringLiteral("4"));
  EXPECT_EQ(data.postalCode, QStringLiteral("02-676"));
  EXPECT_EQ(data.regon, QStringLiteral("012345678"));
  EXPECT_EQ(data.commune, QStringLiteral("Mokotów"));
  EXPECT_EQ(data.district, QStringLiteral("Warszawa"));
  EXPECT_EQ(data.province, QStringLiteral("MAZOWIECKIE"));
  EXPECT_EQ(data.phone, QStringLiteral("221234567"));
  EXPECT_EQ(data.fax, QString());  // "" is the register's empty value
  EXPECT_EQ(data.email, QStringLiteral("biuro@firma.pl"));
  EXPECT_EQ(data.www, QStringLiteral("www.firma.pl"));
  EXPECT_TRUE(boxTexts().isEmpty()) << boxTexts().join(QLatin1Char('|')).toStdString();
}

// A stripped answer of 16 characters is a company (found, here without fields), one of 15
// is none; a failing date of the data leaves the record filled and the former date shown.
TEST_F(TFormGusTest, FoundOrNotByTheAnswersLengthAndTheDateMayFail) {
  // The first two payloads differ by a single digit, 17 and 18 characters as written here, and so
  // fall on the two sides of the limit.
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja"))},
                       {"daneSzukaj#1", answer(QStringLiteral("<a>1234567890</a>"))},
                       {"daneSzukaj#2", answer(QStringLiteral("<a>12345678901</a>"))},
                       {"daneSzukaj#3", answer(company(QStringLiteral("Bez daty")))},
                       {"DanePobierzPelnyRaport", answer(kReport)},
                       {"GetValue#1", answer(QStringLiteral("01-02-2017"))}});  // the second GetValue: 404
  auto form = window();
  GusI::GusData data(kNip);
  open(*form, data, [&](TFormGus* f) {
    auto* copy = child<QPushButton>(f, "btnKopiujDane");
    search(f, kNip);
    // A company not found gives message 3 and no date is asked for: the label stays bare, and the
    // single GetValue answer is still there for the second search.
    EXPECT_EQ(boxTexts(), QStringList{getMessage(3).text});
    EXPECT_EQ(child<QLabel>(f, "lblState")->text(), QStringLiteral("Stan danych na dzień: "));
    search(f, kNip);
    EXPECT_EQ(child<QLabel>(f, "lblState")->text(), QStringLiteral("Stan danych na dzień: 2017-02-01"));
    EXPECT_TRUE(copy->isEnabled());
    // The third search finds a company, but its GetValue gets 404. The name changes, the date of
    // the second search stays, and no box reports it.
    search(f, kNip);
    EXPECT_EQ(child<QLabel>(f, "lblState")->text(), QStringLiteral("Stan danych na dzień: 2017-02-01"));
    EXPECT_EQ(child<QLabel>(f, "edtFirma")->text(), QStringLiteral("Bez daty"));
    QTest::mouseClick(copy, Qt::LeftButton);
  });
  EXPECT_EQ(data.name, QStringLiteral("Bez daty"));
  EXPECT_EQ(data.street, QStringLiteral("ul. Postępu"));
  EXPECT_EQ(boxTexts(), QStringList{getMessage(3).text});
}

TEST_F(TFormGusTest, AnInvalidNipOrAFailedSearchStopsThere) {
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja"))}});  // every search: 404
  auto form = window();
  GusI::GusData data(kNip);
  const bool copied = open(*form, data, [&](TFormGus* f) {
    // The check digit should be 8, not 9, so the number is refused before anything is sent. The
    // request count at the end proves it: one login and one search.
    search(f, QStringLiteral("123-456-32-19"));
    EXPECT_EQ(boxTexts(), QStringList{getMessage(5).text});
    search(f, kNip);
    // The box of the invalid number is still in the list, so the newest entry is the one compared.
    EXPECT_EQ(boxTexts().last(), getMessage(6).text);
    // After a failed search the window offers neither another search nor a copy; Escape is used to
    // leave it, and the record counts as not accepted.
    EXPECT_FALSE(child<QLineEdit>(f, "edtNip")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "btnSearch")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(f, "btnKopiujDane")->isEnabled());
    EXPECT_TRUE(child<QProgressBar>(f, "progressBar")->isHidden());
    QTest::keyClick(f, Qt::Key_Escape);
  });
  EXPECT_FALSE(copied);
  EXPECT_EQ(server->requests().size(), 2);  // the login and one search
}

// A refused login asks question 1 again and again; "no" closes the window by itself. Once
// connected in this run, a later refused login is not asked about and the window stays.
TEST_F(TFormGusTest, TheLoginAsksUntilConnectedOrTheUserGivesUp) {
  // An empty session is a refusal. The four logins are used up in order: the first opening takes
  // one, the second takes two, the third takes the last.
  auto server = serve({{"Zaloguj#1", answer(QString())},
                       {"Zaloguj#2", answer(QString())},
                       {"Zaloguj#3", answer(QStringLiteral("sesja"))},
                       {"Zaloguj#4", answer(QString())}});
  auto form = window();
  GusI::GusData data(kNip);
  form->setData(&data, configuration.get());
  EXPECT_EQ(form->exec(), QDialog::Rejected);  // "no" to the first question
  ASSERT_EQ(boxes.boxes().size(), 1u);  // question 1 only: the register refused, no request failed
  EXPECT_EQ(boxes.boxes()[0].caption, QStringLiteral("Uwaga!"));
  EXPECT_TRUE(boxes.boxes()[0].text.startsWith(QStringLiteral("Błąd połączenia. Informujemy")));

  boxes.clear();
  // From here this recorder gets the questions and answers "yes", so the counts below are read
  // from it and not from the fixture's.
  MessageBoxRecorder yes(MessageBoxRequest::Answer::Yes);
  EXPECT_TRUE(open(*form, data, [](TFormGus* f) {
    EXPECT_TRUE(f->isConnected());
    // "Kopiuj dane" at once hands back the record as it came.
    QTest::mouseClick(child<QPushButton>(f, "btnKopiujDane"), Qt::LeftButton);
  }));
  EXPECT_EQ(yes.boxes().size(), 1u);  // one question before the third login
  EXPECT_EQ(data.nip, kNip);
  EXPECT_TRUE(data.name.isEmpty() && data.regon.isEmpty() && data.www.isEmpty());

  EXPECT_FALSE(open(*form, data, [](TFormGus* f) {
    EXPECT_TRUE(f->isConnected());
    EXPECT_TRUE(child<QPushButton>(f, "btnSearch")->isEnabled());
    f->reject();
  }));
  EXPECT_EQ(yes.boxes().size(), 1u);
  // Four requests are the four logins, so neither copying nor closing the window sent a search.
  EXPECT_EQ(server->requests().size(), 4);
}

TEST_F(TFormGusTest, WithoutAKeyTheWindowSaysWhyAndCloses) {
  struct Case {
    const char* what;
    bool keyAddress;
    QString message;
  };
  auto server = serve({});  // the key file: 404
  // Cleared after serve(), which writes a key into the settings; the other way round the window
  // would find one.
  ini->setString(QStringLiteral("GUS"), QStringLiteral("Klucz"), QString());
  const QString noKey = GusRegister::noKeySettingText(configuration->getIniPath());
  // Plain words first; the settings file and its section only on the last line.
  const QStringList lines = noKey.split(QLatin1Char('\n'));
  EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Wyszukiwanie firm w rejestrze GUS nie jest włączone")));
  for (const QString& line : lines.mid(0, lines.size() - 1))
    EXPECT_FALSE(line.contains(QStringLiteral("[GUS]")) || line.contains(QStringLiteral(".ini"))) << line.toStdString();
  EXPECT_TRUE(lines.back().contains(QStringLiteral("[GUS]")));
  EXPECT_TRUE(lines.back().contains(configuration->getIniPath()));
  const Case cases[] = {{"no key and no address", false, noKey},
                        {"the key file cannot be had", true, getMessage(6).text}};
  // The flag stands for the address because the server's URL is known only at run time. No
  // answerer is needed: the window closes itself after its message.
  for (const Case& c : cases) {
    boxes.clear();
    ini->setString(QStringLiteral("GUS"), QStringLiteral("AdresKlucza"),
                   c.keyAddress ? server->url(QStringLiteral("/Wersje/Gus.txt")) : QString());
    auto form = window();
    GusI::GusData data(kNip);
    form->setData(&data, configuration.get());
    EXPECT_EQ(form->exec(), QDialog::Rejected) << c.what;
    EXPECT_EQ(boxTexts(), QStringList{c.message}) << c.what;
  }
}

// The one window of the run: the second opening still shows the former date of the data;
// a long name wraps and the window grows to fit it.
TEST_F(TFormGusTest, OneWindowForTheRunThatGrowsWithTheName) {
  const QString longName = QStringLiteral("Przedsiębiorstwo Handlowo-Usługowe Wielobranżowe „Zielony Krab” "
                                          "spółka z ograniczoną odpowiedzialnością spółka komandytowa");
  // The full report has no entry and gets 404; the name from the search is still shown and copied.
  auto server = serve({{"Zaloguj", answer(QStringLiteral("sesja"))},
                       {"daneSzukaj", answer(company(longName))},
                       {"GetValue", answer(QStringLiteral("18-12-2017"))}});
  GusI::GusData first(kNip);
  int shortHeight = 0;
  TFormGus* seen = nullptr;
  {
    // The block ends this answerer before the second one is made, so two never act on the same
    // window. The window's address and height are kept outside it for comparison with the second
    // opening.
    WhenActivated answer([&](TFormGus* f) {
      seen = f;
      shortHeight = f->height();
      search(f, kNip);
      EXPECT_GT(f->height(), shortHeight);
      EXPECT_LE(child<QLabel>(f, "edtFirma")->geometry().right(), f->width());
      look(f, QStringLiteral("TFormGus-long"));
      QTest::mouseClick(child<QPushButton>(f, "btnKopiujDane"), Qt::LeftButton);
    });
    EXPECT_TRUE(showFormGus(first, configuration.get()));
  }
  EXPECT_EQ(first.name, longName);
  GusI::GusData second(QStringLiteral("5260250274"));
  WhenActivated again([&](TFormGus* f) {
    EXPECT_EQ(f, seen);
    EXPECT_EQ(child<QLineEdit>(f, "edtNip")->text(), QStringLiteral("5260250274"));
    EXPECT_TRUE(child<QLabel>(f, "edtFirma")->text().isEmpty());
    EXPECT_EQ(child<QLabel>(f, "lblState")->text(), QStringLiteral("Stan danych na dzień: 2017-12-18"));
    // With the name cleared the window is back at its first height, so growth from one company
    // does not carry over to the next.
    EXPECT_EQ(f->height(), shortHeight);
    f->reject();
  });
  EXPECT_FALSE(showFormGus(second, configuration.get()));
}

}  // namespace

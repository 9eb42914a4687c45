// Speed of mailing: 100 messages, each with a 200 KB PDF, over one connection to the SMTP
// stand-in (STARTTLS, AUTH LOGIN), which only stores each message; the figures still hold
// the stand-in's own time, so they are an upper bound of the client's.
// Prints figures; never fails. Run: build/benchmarks/mail_benchmark [count]

#include "SmtpStandIn.h"
#include "TempHome.h"
#include "TestDocument.h"

#include "core/log/Logging.h"
#include "online/mail/MailService.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // A value already in the environment wins over the path built in at compile time.
  if (qEnvironmentVariableIsEmpty("TOCARRA_SOURCE_DIR")) qputenv("TOCARRA_SOURCE_DIR", TOCARRA_BENCHMARK_SOURCE_DIR);
  // toInt() gives 0 for text that is no number, so "abc", "0" and "-5" all become one message. The
  // lower bound also keeps the division by count and each.back() at the end valid.
  const int count = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 100;
  TempHome home;
  initLogging(home.root() + QStringLiteral("/logs"), 1, 0);
  TestCertificates certificates;
  if (!certificates.ok()) {
    std::printf("openssl could not make the test certificates\n");
    return 0;
  }
  // The trust in the test CA and the forced network state are set before the service connects,
  // since the STARTTLS handshake has to accept a certificate made just for this run.
  platform::setTrustedCaFile(certificates.caFile());
  platform::setNetworkConnectionOverride(true);
  SmtpStandIn server(certificates, QStringLiteral("starttls"), 0, 0, false, {QStringLiteral("--no-summary")});
  if (!server.ready()) {
    std::printf("the SMTP stand-in did not start: %s\n", qPrintable(server.errors()));
    return 0;
  }
  ReleasePtr<IMailService> mail = newMailService(&getLogging(), false);
  QElapsedTimer clock;
  clock.start();
  const bool connected = mail->connect(QString::fromUtf8(SmtpStandIn::kUser), QString::fromUtf8(SmtpStandIn::kPassword),
                                       QStringLiteral("127.0.0.1"), server.port());
  // restart() returns the time since start() and begins again from zero, so this figure covers
  // connect() alone.
  const qint64 connectMs = clock.restart();
  mail->setMessage(QStringLiteral("Firma Żuraw"), QStringLiteral("klient@odbiorca.pl"),
                   QStringLiteral("Faktura <NR> z dnia <DATA_WYST>"), QStringLiteral("Do zapłaty <POZOSTALO>"), false,
                   false, false);
  std::vector<qint64> each;
  int sent = 0;
  for (int i = 0; i < count; ++i) {
    // The document is built before the clock restarts, which leaves its construction out of the
    // figure; name and number differ from message to message.
    TestDocument document(home.root() + QLatin1Char('/'), QStringLiteral("Faktura_%1.pdf").arg(i),
                          QStringLiteral("%1/12/2017").arg(i + 1));
    document.pdfSize = 200 * 1024;
    clock.restart();
    if (mail->sendDocument(document, QString(), QString(), true)) ++sent;
    // A failed send is timed too, so the figures describe mailing only when sent equals count.
    each.push_back(clock.elapsed());
  }
  // Sorting puts the slowest last and the median in the middle. For an even count the upper of the
  // two middle values is taken: with 100 messages that is each[50], the 51st.
  std::sort(each.begin(), each.end());
  qint64 total = 0;
  for (qint64 ms : each) total += ms;
  std::printf("connect (login check):  %lld ms%s\n", connectMs, connected ? "" : "  FAILED");
  std::printf("%d of %d mails with a 200 KB PDF sent: %lld ms in all, %.1f ms each (median %lld, slowest %lld)\n",
              sent, count, total, double(total) / count, each[each.size() / 2], each.back());
  std::printf("connections that logged in: %lld (the login check and the batch's one)\n",
              static_cast<long long>(server.authAttempts().size()));
  mail->disconnect();
  return 0;
}

// A new user's first invoices, end to end: the program's own start routine and windows
// (offscreen, embedded database, a temporary data folder), a seller numbering by a monthly
// scheme and mailing through an SMTP stand-in on 127.0.0.1 that only the test CA vouches
// for, a purchaser with a contact address and three wares, all stored through the record
// classes. The invoice is made as the user makes it on the issue tab, then saved, rendered
// to PDF, mailed and previewed.

#include "Entry.h"
#include "TocarraUserInterface.h"

#include "MessageBoxRecorder.h"
#include "ModalAnswerer.h"
#include "SmtpStandIn.h"
#include "TempHome.h"

#include "core/app/Weakmethods.h"
#include "core/config/IConfiguration.h"
#include "core/print/PrintSettings.h"
#include "database/DataAccess.h"
#include "database/TFormDatabase.h"
#include "documents/items/IDocumentItems.h"
#include "documents/items/VatRates.h"
#include "mainwindow/TFormMain.h"
#include "mainwindow/model/MainWindowModel.h"
#include "online/mail/TFormMailServiceConfig.h"
#include "platform/firebird/Dataset.h"
#include "platform/net/NetworkState.h"
#include "platform/net/TlsTrust.h"
#include "records/addresses/Address.h"
#include "records/banks/Bank.h"
#include "records/identitycards/IdentityCard.h"
#include "records/numbering/Numeration.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"
#include "records/wares/Ware.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFileSystemWatcher>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

// Stored with the purchaser, then expected as the dialog's proposal and as the mail's recipient.
const QString kContact = QStringLiteral("ksiegowosc@abc.pl");

// Extracts the text with the external pdftotext tool, which writes to standard output because of
// the final "-". Non-breaking spaces become plain ones so that the expected texts can be written
// normally. If the tool is missing the result is empty, and the checks on the content fail.
QString pdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput()).replace(QChar(0xA0), QLatin1Char(' '));
}

// Runs the body once the main window is up, inside the program's own message loop, then
// closes the window as the user does; the program then shuts down by itself.
class WhenTheWindowIsUp : public QObject {
 public:
  // Polls every 50 ms. The timer can fire only while an event loop runs in this thread, so the
  // object is created before runTocarra and the body is called from within it.
  explicit WhenTheWindowIsUp(std::function<void(TFormMain&)> body) : body_(std::move(body)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      // The global stays null until the program has built its main window, hence the test before
      // the visibility check.
      if (!FormMain || !FormMain->isVisible()) return;
      // Stopped before the body runs: the body opens modal dialogs with event loops of their own,
      // and a further tick there would start the body a second time.
      timer_.stop();
      // Set before the body, so it tells that the scenario began, not that it got through.
      ran = true;
      body_(*FormMain);
      // Reached even when an ASSERT ends the body early, since that only returns from the lambda.
      // Without the close the program's loop would go on and the test would hang.
      FormMain->close();
    });
    timer_.start(50);
  }
  bool ran = false;

 private:
  std::function<void(TFormMain&)> body_;
  QTimer timer_;
};

// Keeps a copy of every PDF file written into a folder while it exists (a mailed PDF is
// deleted once the mail went out).
class PdfCopies : public QObject {
 public:
  // Both folders must end with a slash, because file names are appended to them directly. Copies
  // are made when the change notification is delivered, which needs a running event loop.
  PdfCopies(const QString& folder, const QString& into) : folder_(folder), into_(into) {
    QDir().mkpath(into_);
    watcher_.addPath(folder_);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this] {
      // The notification names the folder and not the file, so all PDFs are listed again and those
      // already copied are skipped.
      for (const QString& name : QDir(folder_).entryList({QStringLiteral("*.pdf")}, QDir::Files))
        if (!QFile::exists(into_ + name)) QFile::copy(folder_ + name, into_ + name);
    });
  }

 private:
  QString folder_;
  QString into_;
  QFileSystemWatcher watcher_;
};

// Prepares the surroundings of a run: trusted test certificates, a fixed clock, a data folder and
// a mail server. The helpers seed the records and operate the window through its widgets.
class IssuingEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { certificates() = std::make_unique<TestCertificates>(); }
  static void TearDownTestSuite() { certificates().reset(); }
  // Holds the certificates for the whole suite: SetUpTestSuite makes them once and
  // TearDownTestSuite releases them, while the mail server is made anew for each test.
  static std::unique_ptr<TestCertificates>& certificates() {
    static std::unique_ptr<TestCertificates> made;
    return made;
  }

  void SetUp() override {
    ASSERT_TRUE(certificates() && certificates()->ok());
    platform::setTrustedCaFile(certificates()->caFile());
    // Reports a connection whatever the state of the machine, so mailing to the local server also
    // works offline.
    platform::setNetworkConnectionOverride(true);
    // With the clock fixed in March 2017 the monthly scheme gives predictable numbers: 1/03/2017,
    // 2/03/2017 and so on.
    setCurrentDateTime(QDateTime(QDate(2017, 3, 15), QTime(12, 0)));
    QDir().mkpath(home.dataFolder());
    writeFile(home.dataFolder() + QStringLiteral("Lumeno.ini"),
              "[Debug]\r\nErrorLogin=1\r\n[MainForm]\r\nWidth1=1280\r\nHeight1=800\r\n");
    // Must be up before seedRecords() runs, because the seller is stored with this server's port.
    server = std::make_unique<SmtpStandIn>(*certificates(), QStringLiteral("starttls"));
    ASSERT_TRUE(server->ready()) << server->errors().toStdString();
  }
  void TearDown() override {
    // These three settings are process-wide and would otherwise carry over into later tests.
    setCurrentDateTime(std::nullopt);
    platform::setTrustedCaFile(QString());
    platform::setNetworkConnectionOverride(std::nullopt);
  }

  // The seller, its scheme, the purchaser and the wares, as the registers store them.
  void seedRecords() {
    // Stored first, as the seller below refers to the scheme by its ident MIES. In the fixed month
    // #N/#MM/#YYYY yields 1/03/2017 for the first invoice.
    Numeration scheme(QStringLiteral("MIES"), QStringLiteral("#N/#MM/#YYYY"), QString());
    ASSERT_TRUE(scheme.insert());
    // Stands for each field left empty in the long constructor calls below. Their arguments are
    // matched by position, so one entry too many or too few shifts the rest.
    const QString e;
    // Host, port and user are those of the local mail server. The subject template "Faktura <NR>"
    // is what later gives "Faktura 3/03/2017".
    Vendor seller(QStringLiteral("FIRMA"), QStringLiteral("MIES"), QStringLiteral("6770001234"),
                  Address(QStringLiteral("Źródlana"), QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("30-001"),
                          QStringLiteral("Kraków"), e, e, e, QStringLiteral("Polska"), QStringLiteral("PL"), false, e),
                  IdentityCard(), QStringLiteral("Jan Kowalski"), e, e, e, QStringLiteral("Serwis Żółw sp. j."), e, e,
                  QString::fromUtf8(SmtpStandIn::kUser), e, e, e, QStringLiteral("127.0.0.1"), server->port(), QImage(),
                  false, QImage(), false, false, QStringLiteral("Serwis Żółw"), QStringLiteral("Faktura <NR>"),
                  QStringLiteral("W załączniku faktura <NR> na kwotę <WARTOSC>."), e, e, e, e, e, e, false, Bank(),
                  Bank(), false, e, e, e);
    ASSERT_TRUE(seller.insert());
    // The tax number and name are looked for in the printed invoice, and the name also forms part
    // of the PDF's file name.
    Purchaser buyer(QStringLiteral("ABC"), e, QStringLiteral("5260250274"), e, QStringLiteral("ABC sp. z o.o."), e, e, e,
                    e, e, e, e, e, e, QStringLiteral("przelewem"), QStringLiteral("14 dni"), e, e, kContact, e, e,
                    Address(QStringLiteral("Długa"), QStringLiteral("1"), e, QStringLiteral("00-001"),
                            QStringLiteral("Warszawa"), QStringLiteral("Polska"), QStringLiteral("PL")),
                    IdentityCard(), e, e, e, e, 0.0);
    ASSERT_TRUE(buyer.insert());
    // One ware per VAT rate, so that each rate gets its own line in the summaries checked later.
    const std::tuple<const char*, const char*, double, const char*> wares[] = {
        {"T23", "Przegląd instalacji", 100.0, "23"}, {"T8", "Montaż czujnika", 50.0, "8"}, {"T5", "Broszura", 10.0, "5"}};
    for (const auto& [ident, name, net, vat] : wares) {
      // The gross price is derived from net and rate: 100 at 23% gives 123, 50 at 8% gives 54 and
      // 10 at 5% gives 10.50.
      Ware ware(QString::fromUtf8(ident), QString::fromUtf8(name), e, QStringLiteral("szt."), e, e, 0, -1, net,
                net * (1 + QString::fromUtf8(vat).toDouble() / 100), QString::fromUtf8(vat), e, 0, e, e, false);
      ASSERT_TRUE(ware.save()) << ident;
    }
  }

  template <class T = QWidget>
  static T* control(TFormMain& window, const char* name) {
    // Widgets are found by object name, so renaming one in the window makes the test fail here
    // with the name it looked for.
    T* found = window.findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  static void choose(TFormMain& window, const char* boxName, const QString& text) {
    auto* box = control<QComboBox>(window, boxName);
    const int item = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(item, 0) << text.toStdString() << " in " << boxName;
    box->setCurrentIndex(item);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
    // sent by hand to trigger the handlers a real choice would.
    emit box->activated(item);
  }
  static void click(TFormMain& window, const char* name) { control<QAbstractButton>(window, name)->click(); }

  // The invoice as the user makes it: seller and purchaser chosen, the three wares added,
  // two of the first and three of the last.
  static void makeInvoice(TFormMain& window) {
    choose(window, "cbbWystawSprzedawca", QStringLiteral("FIRMA"));
    choose(window, "cbbWystawNabywca", QStringLiteral("ABC"));
    for (const char* ware : {"T23", "T8", "T5"}) {
      choose(window, "cbbWystawTowary", QString::fromUtf8(ware));
      click(window, "btnDodajTowar");
    }
    auto* grid = control<QTableView>(window, "DBGrid_Pozycje");
    // The dataset's field index is used as the grid model's column, so the two must keep the same
    // column order.
    platform::Dataset& rows = *window.model().wystawItems->getDataSet();
    const int quantity = rows.fieldIndex(QStringLiteral("ILOSC"));
    // Rows follow the order in which the wares were added: row 0 is T23 and row 2 is T5. T8 in row
    // 1 keeps its quantity of 1, on which the expected totals rest.
    EXPECT_TRUE(grid->model()->setData(grid->model()->index(0, quantity), QStringLiteral("2")));
    EXPECT_TRUE(grid->model()->setData(grid->model()->index(2, quantity), QStringLiteral("3")));
  }
  static QString text(TFormMain& window, const char* name) { return control<QLineEdit>(window, name)->text(); }
  // Counts rows in the database itself, independent of what the window shows. The argument is a
  // table name, optionally followed by a WHERE clause.
  static int stored(const QString& sql) {
    return FormDatabase->getDatabase(0)->selectValue(QStringLiteral("SELECT COUNT(*) FROM ") + sql).toInt();
  }

  TempHome home;
  MessageBoxRecorder boxes;
  std::unique_ptr<SmtpStandIn> server;
};

// Issues the same invoice four times in one session: saved, rendered to PDF, mailed and only
// previewed. The scenario is merely set up here and runs inside runTocarra further down; what the
// mail server received is checked after the program has ended.
TEST_F(IssuingEndToEnd, ANewUserMakesSavesPrintsToPdfAndMailsAnInvoice) {
  const QString pdfFolder = home.root() + QStringLiteral("/pdf/");
  QDir().mkpath(pdfFolder);
  const QString copies = home.root() + QStringLiteral("/mailed/");
  // Declared outside the scenario so that the watcher lives on after the body returns, while the
  // program's loop may still deliver folder changes.
  std::unique_ptr<PdfCopies> mailedPdf;

  WhenTheWindowIsUp scenario([&](TFormMain& window) {
    // An ASSERT inside seedRecords() leaves only that function; this wrapper ends the scenario as
    // well.
    ASSERT_NO_FATAL_FAILURE(seedRecords());
    // The automatic PDF of the settings: into the folder, without a dialog.
    getPrintSettings()->setAutoPdf(true);
    getPrintSettings()->setPdfFolder(pdfFolder);
    MainWindowModel& model = window.model();
    IDocumentItems& items = *model.wystawItems;
    click(window, "btnNowa");

    // 1. Made and saved.
    makeInvoice(window);
    // Net is 2 × 100 + 1 × 50 + 3 × 10 = 280. VAT is 46 + 4 + 1.50 = 51.50, which makes 331.50
    // gross.
    EXPECT_EQ(text(window, "ED_Netto"), QStringLiteral("280,00"));
    EXPECT_EQ(text(window, "ED_VAT"), QStringLiteral("51,50"));
    EXPECT_EQ(text(window, "ED_Brutto"), QStringLiteral("331,50"));
    QStringList byRate;
    for (const VatRate& rate : items.getVatRates().entries())
      byRate << QStringLiteral("%1 %2/%3").arg(rate.getRate()).arg(rate.getNet(), 0, 'f', 2).arg(rate.getVat(), 0, 'f', 2);
    // The rates are expected in the order in which their wares were added.
    EXPECT_EQ(byRate, (QStringList{QStringLiteral("23 200.00/46.00"), QStringLiteral("8 50.00/4.00"),
                                   QStringLiteral("5 30.00/1.50")}));
    const QString first = text(window, "edtWystawNumerDokumentu");
    EXPECT_EQ(first, QStringLiteral("1/03/2017"));
    click(window, "btnZapisz");
    EXPECT_EQ(stored(QStringLiteral("LUMENO")), 1);
    // Confirms that the single row carries the number and total shown in the window.
    EXPECT_EQ(stored(QStringLiteral("LUMENO WHERE NR_LUMENO = '1/03/2017' AND BRUTTO = 331.5")), 1);
    platform::Dataset& sums = *FormDatabase->dataset(QStringLiteral("stawkiVAT"));
    QStringList summary;
    for (int row = 0; row < sums.recordCount(); ++row)
      summary << QStringLiteral("%1 %2/%3")
                     .arg(sums.valueAt(row, sums.fieldIndex(QStringLiteral("VAT"))).toString().trimmed())
                     .arg(sums.valueAt(row, sums.fieldIndex(QStringLiteral("NETTO"))).toDouble(), 0, 'f', 2)
                     .arg(sums.valueAt(row, sums.fieldIndex(QStringLiteral("KWOTAVAT"))).toDouble(), 0, 'f', 2);
    // Sorting makes the check independent of the row order. The texts sort by character, so 5%
    // comes before 8% but after 23%.
    summary.sort();
    EXPECT_EQ(summary, (QStringList{QStringLiteral("23% 200.00/46.00"), QStringLiteral("5% 30.00/1.50"),
                                    QStringLiteral("8% 50.00/4.00")}));
    // Saving moves the form on to the next number and empties the items, so the next invoice
    // starts from a blank list.
    EXPECT_EQ(text(window, "edtWystawNumerDokumentu"), QStringLiteral("2/03/2017"));
    EXPECT_EQ(items.getCount(), 0);

    // 2. Made again and rendered to PDF.
    makeInvoice(window);
    click(window, "sbtnDrukujPDF");
    // In the file name the slashes, dots and blanks of the number and the purchaser's name appear
    // as underscores, and the final dot is gone.
    const QString pdf = pdfFolder + QStringLiteral("Faktura_2_03_2017_ABC_sp__z_o_o.pdf");
    EXPECT_TRUE(QFile::exists(pdf)) << QDir(pdfFolder).entryList().join(QLatin1Char(' ')).toStdString();
    const QString printed = pdfText(pdf);
    for (const char* expected : {"2/03/2017", "Serwis Żółw sp. j.", "6770001234", "ABC sp. z o.o.", "5260250274",
                                 "Przegląd instalacji", "Montaż czujnika", "Broszura", "23%", "8%", "5%", "331,50",
                                 "trzysta trzydzieści jeden"})
      EXPECT_TRUE(printed.contains(QString::fromUtf8(expected))) << expected << "\n" << printed.toStdString();
    // Rendering to PDF stores the invoice too, although the save button was not clicked.
    EXPECT_EQ(stored(QStringLiteral("LUMENO")), 2);

    // 3. Made again and mailed: the dialog proposes the purchaser's contact address.
    makeInvoice(window);
    mailedPdf = std::make_unique<PdfCopies>(FormDatabase->configuration()->getDataFolder(), copies);
    QString proposed;
    // Has to exist before the click on sbtnMail below, because the modal dialog holds up that
    // click until it is answered.
    ModalAnswerer<TFormMailServiceConfig> send([&](TFormMailServiceConfig* dialog) {
      // Read before sending and checked later, when the dialog may no longer exist.
      proposed = dialog->findChild<QLineEdit*>(QStringLiteral("edtOdbiorcaMail"))->text();
      dialog->findChild<QLineEdit*>(QStringLiteral("edtNadawcaPassword"))->setText(QString::fromUtf8(SmtpStandIn::kPassword));
      dialog->findChild<QAbstractButton*>(QStringLiteral("sbtnMail"))->click();
    });
    click(window, "sbtnMail");
    EXPECT_EQ(send.answered(), 1);
    EXPECT_EQ(proposed, kContact);
    // Mailing stores the invoice as well, so this one takes number 3.
    EXPECT_EQ(stored(QStringLiteral("LUMENO")), 3);

    // 4. Made again and previewed: nothing is stored.
    makeInvoice(window);
    ModalAnswerer<QDialog> closePreview([](QDialog* preview) { preview->reject(); });
    click(window, "btnPodglad");
    EXPECT_EQ(closePreview.answered(), 1);
    // The count stays at 3 and the items remain in the form, so the user can go on editing after a
    // preview.
    EXPECT_EQ(stored(QStringLiteral("LUMENO")), 3);
    EXPECT_EQ(items.getCount(), 3);
  });

  EXPECT_EQ(runTocarra(qEnvironmentVariable("TOCARRA_PROGRAM_DIR") + QStringLiteral("/tocarra"),
                       std::make_unique<TocarraUserInterface>()),
            kExitNormal);
  // If the window never came up, none of the scenario's checks ran and the test would pass without
  // having tested anything.
  ASSERT_TRUE(scenario.ran);
  QStringList told;
  for (const MessageBoxRequest& box : boxes.boxes()) told << box.text;
  // No step may raise a message box; the texts are joined so that a failure shows what the program
  // said.
  EXPECT_TRUE(told.isEmpty()) << told.join(QLatin1Char('|')).toStdString();

  // One mail, to the contact address, with the document's PDF as it was written.
  const QList<QJsonObject> messages = server->messages();
  // Only the third invoice was mailed, so exactly one message is expected.
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].value(QStringLiteral("rcpt_tos")).toArray().first().toString(), kContact);
  EXPECT_EQ(messages[0].value(QStringLiteral("subject")).toString(), QStringLiteral("Faktura 3/03/2017"));
  const QJsonArray attachments = messages[0].value(QStringLiteral("attachments")).toArray();
  ASSERT_EQ(attachments.size(), 1);
  const QString name = attachments[0].toObject().value(QStringLiteral("filename")).toString();
  EXPECT_EQ(name, QStringLiteral("Faktura_3_03_2017_ABC_sp__z_o_o.pdf"));
  QFile written(copies + name);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << "the mailed PDF was not seen in the data folder";
  // The hash of the copied file must equal the one reported for the attachment, which proves that
  // the mail carried the complete document.
  EXPECT_EQ(QString::fromLatin1(QCryptographicHash::hash(written.readAll(), QCryptographicHash::Sha256).toHex()),
            attachments[0].toObject().value(QStringLiteral("sha256")).toString());
  EXPECT_FALSE(QFile::exists(home.dataFolder() + name)) << "a mailed PDF is not left behind";
}

}  // namespace

// The settings tab in the window: each control hands its change to the object that uses
// it, the archives of the close, the program password, and the server rule of the repair
// and the reset.

#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "RecordingBackup.h"

#include "core/app/RunEnd.h"
#include "core/colors/Colors.h"
#include "core/forms/TFormCheckListBox.h"
#include "core/forms/TFormCloadInfo.h"
#include "core/forms/TFormSelectDirectory.h"
#include "core/forms/TFormTextBox.h"
#include "core/messages/Messages.h"
#include "core/optionlists/ConfigurableList.h"
#include "database/TFormDatabase.h"
#include "documents/parts/DecimalPlaces.h"
#include "documents/parts/PrintFlags.h"
#include "mainwindow/issue/IIssueTab.h"
#include "mainwindow/settings/ISettingsTab.h"
#include "platform/widgets/RadioGroup.h"
#include "records/wares/Ware.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// Drives the settings controls of a started main window through their object names and checks what
// arrives in the print settings, the print flags, the issue tab, the colours, the backup service
// or the password file. A test starts a window first, since the lookups search the newest entry of
// windows. Print flags, the run's end and the warehouse mode are shared by the whole process, so
// they are put back around a test. Modal dialogs are answered by an object created before the
// click that opens them, because that click does not return until the dialog has closed.
class SettingsPageTest : public MainWindowFixture {
 protected:
  // The terminator is replaced by a counter, so code that ends the run adds one to terminated and
  // the test process goes on.
  void SetUp() override {
    MainWindowFixture::SetUp();
    getPrintFlags().reset();
    runend::reset();
    runend::setTerminator([this] { ++terminated; });
  }
  // The windows go first, while the services they were given still exist. The terminator captures
  // this fixture, so it has to be removed before the fixture is destroyed.
  void TearDown() override {
    windows.clear();
    runend::setTerminator({});
    runend::reset();
    Ware::setWarehouseMode(false);
    getPrintFlags().reset();
    MainWindowFixture::TearDown();
  }

  // A started window with the backup service and the colours of a run.
  TFormMain& startWith(IExportImport* backup, IColors* colours = nullptr) {
    makeServices();
    windows.push_back(std::make_unique<TFormMain>());
    TFormMain& window = *windows.back();
    window.init(configuration.get(), nullptr, settings.get(), &getLogging(), nullptr, ini.get(), colours, &print,
                backup);
    window.initializeProgram();
    return window;
  }
  template <class T = QWidget>
  T* find(const char* name) {
    T* found = windows.back()->findChild<T*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QList<QString> boxTexts() const {
    QList<QString> texts;
    for (const MessageBoxRequest& box : boxes.boxes()) texts << box.text;
    return texts;
  }
  // Delivers the focus loss directly and synchronously, so the handlers have run on return,
  // whether or not the window is shown or the field had the focus.
  static void leave(QWidget* field) {
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field, &out);
  }

  // Counts the calls of the terminator set in SetUp. It starts at 0 for each test because the
  // framework builds a new fixture object per test.
  int terminated = 0;
};

TEST_F(SettingsPageTest, TheLetterheadMarginStepsByTenthsAndTakesOnlyAMargin) {
  startWindow();
  auto* paper = find<RadioGroup>("rgWydrukNaPapierze");
  auto* margin = find<QLineEdit>("edtPaperMargin");
  auto* spin = find("CSpinButton1");
  auto* down = spin->findChild<QToolButton*>(QStringLiteral("qt_spin_down"));
  auto* up = spin->findChild<QToolButton*>(QStringLiteral("qt_spin_up"));

  // Plain paper: 10 whatever the edit says, and nothing to edit.
  EXPECT_EQ(paper->itemIndex(), 0);
  EXPECT_FALSE(margin->isEnabled());
  EXPECT_FALSE(spin->isEnabled());
  EXPECT_FLOAT_EQ(print.getPaperMargin(), 10.0F);

  paper->setItemIndex(1);
  EXPECT_TRUE(margin->isEnabled());
  EXPECT_TRUE(spin->isEnabled());
  // Choosing letterhead paper applies 20 at once, before anything is entered in the edit.
  EXPECT_FLOAT_EQ(print.getPaperMargin(), 20.0F);
  struct Step {
    const char* from;
    QToolButton* button;
    const char* to;
    float applied;
  };
  // The edit shows a tenth of the applied value: 2,00 stepped up by 0,10 reads 2,10 and applies
  // 21. Stepping 0,05 down would give -0,05, so the result stops at 0,00.
  const Step steps[] = {{"0,05", down, "0,00", 0.0F}, {"2,00", up, "2,10", 21.0F}, {"1,00", down, "0,90", 9.0F}};
  for (const Step& s : steps) {
    margin->setText(QLatin1String(s.from));
    s.button->click();
    EXPECT_EQ(margin->text(), QLatin1String(s.to)) << s.from;
    EXPECT_FLOAT_EQ(print.getPaperMargin(), s.applied) << s.from;
  }

  // Letters cannot be typed; a text that is no margin is not applied, raises no box and is
  // replaced by the margin in use when the edit is left.
  margin->setFocus();
  // With the whole text selected, an accepted letter would replace it. An unchanged 0,90 therefore
  // shows that the keys were refused.
  margin->selectAll();
  QTest::keyClicks(margin, QStringLiteral("abc"));
  EXPECT_EQ(margin->text(), QStringLiteral("0,90"));
  // setText gets past the check on typed keys, so the page itself has to refuse these texts. The 9
  // of the last step stays applied, also for the unfinished "3,".
  for (const char* text : {"abc", "3,", ""}) {
    margin->setText(QLatin1String(text));
    EXPECT_FLOAT_EQ(print.getPaperMargin(), 9.0F) << text;
  }
  // The edit is empty after the loop, so the step can't start from its text: the applied 9 counts
  // as 0,90, and one step down gives 0,80.
  down->click();  // stepped from the margin in use
  EXPECT_EQ(margin->text(), QStringLiteral("0,80"));
  margin->setText(QStringLiteral("abc"));
  // Until this focus loss the refused "abc" stays in the edit. Leaving writes back the 0,80 that
  // the previous step applied.
  leave(margin);
  EXPECT_EQ(margin->text(), QStringLiteral("0,80"));
  EXPECT_TRUE(boxes.boxes().empty());

  // The margin sits in the blank of the letterhead item, clear of "cm".
  TFormMain& window = *windows.back();
  window.resize(1024, 700);
  // The geometry read below needs a laid-out page, so the window is shown at a fixed size, the
  // settings page is selected and the waiting events are processed first.
  window.show();
  pages(window)->setCurrentIndex(TFormMain::PageUstawienia);
  QApplication::processEvents();
  auto* letterhead = qobject_cast<QWidget*>(margin->parent());
  ASSERT_NE(letterhead, nullptr);
  // Measured in the item's own font, the text up to "cm" gives the place where the unit starts,
  // whatever font the machine uses.
  const int cmStart = letterhead->fontMetrics().horizontalAdvance(QStringLiteral("firmowym +                        "));
  EXPECT_LE(spin->geometry().right(), cmStart + 24);  // the indicator's width is before the text
  EXPECT_GE(margin->width(), margin->fontMetrics().horizontalAdvance(QStringLiteral("00,00")));
  // The picture is written just when the environment variable names a folder; a normal run leaves
  // no file behind.
  const QString folder = qEnvironmentVariable("TOCARRA_SCREENSHOTS");
  if (!folder.isEmpty()) window.grab().save(folder + QStringLiteral("/settings_letterhead_1024x700.png"));

  // Back on plain paper the applied margin is 10 again, although the edit was last at 0,80.
  paper->setItemIndex(0);
  EXPECT_FLOAT_EQ(print.getPaperMargin(), 10.0F);
  EXPECT_FALSE(margin->isEnabled());
}

TEST_F(SettingsPageTest, FontSizeHeaderStylePrinterAndPdfFolderReachThePrintSettings) {
  startWindow();
  ISettingsTab& tab = *windows.back()->model().settingsTab;
  auto* size = find<QComboBox>("cbbRozmiarCzcionki");
  // Setting the size through the tab's interface has to do two things: pass the number to the
  // print settings and select the matching entry in the box.
  tab.setRozmiarCzcionki(QStringLiteral("12"));
  EXPECT_EQ(print.getFontSize(), 12);
  EXPECT_EQ(size->currentIndex(), size->findText(QStringLiteral("12")));
  // Text without a usable size falls back to 9, both in the box and in the print settings.
  // setEditText does not report the end of editing, so the signal is emitted by hand.
  for (const char* noSize : {"abc", "0", ""}) {
    size->setEditText(QLatin1String(noSize));
    emit size->lineEdit()->editingFinished();
    EXPECT_EQ(size->currentText(), QStringLiteral("9")) << noSize;
    EXPECT_EQ(print.getFontSize(), 9) << noSize;
  }
  size->setEditText(QStringLiteral("13"));
  emit size->lineEdit()->editingFinished();
  EXPECT_EQ(print.getFontSize(), 13);

  // The index doubles as the switch: 1 turns the mirrored header on, 0 turns it off.
  tab.setStylNaglowkaDokumentu(1);
  EXPECT_TRUE(print.getHeaderStyle());
  EXPECT_EQ(find<QComboBox>("cbbStylNaglowkaDokumentu")->currentText(), QStringLiteral("lustrzany (numer po prawej)"));
  tab.setStylNaglowkaDokumentu(0);
  EXPECT_FALSE(print.getHeaderStyle());

  auto* printer = find<QComboBox>("cbbDrukarka");
  printer->setCurrentIndex(printer->findText(QStringLiteral("Magazyn")));
  // Qt emits activated for a user's choice and not for setCurrentIndex, so the test emits it to
  // stand in for the user.
  emit printer->activated(printer->currentIndex());
  EXPECT_EQ(print.getPrinter(), QStringLiteral("Magazyn"));

  auto* automatic = find<QCheckBox>("chkAutoPDF");
  auto* path = find<QLineEdit>("edtPDFPath");
  // The path is entered before the tick, so ticking has to pick up the text already there. While
  // the box stays ticked, a changed path is passed on at once.
  path->setText(QStringLiteral("/faktury/"));
  automatic->setChecked(true);
  EXPECT_TRUE(print.getAutoPdf());
  EXPECT_EQ(print.getPdfFolder(), QStringLiteral("/faktury/"));
  path->setText(QStringLiteral("/faktury/2017/"));
  EXPECT_EQ(print.getPdfFolder(), QStringLiteral("/faktury/2017/"));
  // Unticking puts the data folder back as the PDF folder, and a path entered afterwards has no
  // effect on it.
  automatic->setChecked(false);
  EXPECT_FALSE(print.getAutoPdf());
  EXPECT_EQ(print.getPdfFolder(), configuration->getDataFolder());
  path->setText(QStringLiteral("/inne/"));
  EXPECT_EQ(print.getPdfFolder(), configuration->getDataFolder());

  // The footer: its tick and its text.
  auto* footer = find<QPlainTextEdit>("edtStopka");
  footer->setPlainText(QStringLiteral("Dziękujemy za zakupy"));
  find<QCheckBox>("chkStopka")->setChecked(true);
  EXPECT_EQ(print.getFooter(), QStringLiteral("Dziękujemy za zakupy"));
  // While the footer is ticked, new text is taken when the edit loses the focus. QPlainTextEdit
  // has no signal for finished editing, hence the call of leave.
  footer->setPlainText(QStringLiteral("Zapraszamy ponownie"));
  leave(footer);
  EXPECT_EQ(print.getFooter(), QStringLiteral("Zapraszamy ponownie"));
  // Unticking empties the printed footer even though the edit still holds its text.
  find<QCheckBox>("chkStopka")->setChecked(false);
  EXPECT_EQ(print.getFooter(), QString());
}

TEST_F(SettingsPageTest, EachOptionBoxSetsItsFlagOrPrintSetting) {
  TFormMain& window = startWindow();
  using P = printSettings;
  // Builds a reader for one flag. The inner lambda copies f, because it is called long after this
  // one has returned.
  const auto flag = [](P::Flag f) { return [f] { return getPrintFlags().isOn(f); }; };
  struct Case {
    const char* box;
    std::function<bool()> state;
  };
  // The boxes write to three places: the shared print flags, the print settings object and, for
  // checkDrukujWalutowePLN, the currency of the issue tab's items. The reader beside a box name
  // says where its state is looked up.
  const Case cases[] = {
      {"checkMiesiacDostawy", flag(P::SaleMonth)},
      {"checkTerminPlatnosci", [this] { return print.getPaymentTermDate(); }},
      {"chbPodatekOdWartoscDodanej", flag(P::VatWording)},
      {"checkDrukujOryginal", flag(P::PrintOriginal)},
      {"checkDrukujOpisTowaru", [this] { return print.getPrintWareDescription(); }},
      {"checkGradient", [this] { return print.getGradient(); }},
      {"checkSwift", [this] { return print.getPrintSwift(); }},
      {"checkExtraKolumny", flag(P::ExtraColumns)},
      {"checkZaplacona", flag(P::PrintPaid)},
      {"checkSaldo", [this] { return print.getPrintBalance(); }},
      {"checkNettoPrzedRabatem", [this] { return print.getPrintNetBeforeDiscount(); }},
      {"checkDrukujWalutowePLN", [&window] { return window.model().wystawItems->getCurrency().getPrintPlnSummary(); }},
  };
  for (const Case& c : cases) {
    auto* box = find<QCheckBox>(c.box);
    // Both values are worked out before the loop changes the box. A box that starts ticked gets
    // false, then true, so both passes are real changes and the box ends as it began; setting an
    // unchanged state would emit no toggled signal.
    for (const bool on : {!box->isChecked(), box->isChecked()}) {
      box->setChecked(on);
      EXPECT_EQ(c.state(), on) << c.box;
    }
  }
  // Only its own flag: ticking one box leaves the others.
  const P before = getPrintFlags();
  // checkSaldo writes to the print settings and owns no flag, so the whole flag set must compare
  // equal after its change.
  find<QCheckBox>("checkSaldo")->setChecked(!find<QCheckBox>("checkSaldo")->isChecked());
  EXPECT_EQ(getPrintFlags().flags, before.flags);
}

TEST_F(SettingsPageTest, PrecisionWarehouseAndTheVatRatesReachTheIssueTab) {
  TFormMain& window = startWindow();
  auto* precision = find<QComboBox>("CB_Precyzja");
  EXPECT_EQ(precision->currentText(), QStringLiteral("2"));
  precision->setCurrentIndex(precision->findText(QStringLiteral("4")));
  // The precision is taken from the activated signal, which setCurrentIndex does not send.
  emit precision->activated(precision->currentIndex());
  EXPECT_EQ(getDecimalPlaces(), 4);
  // The first entry stands for two places, so index 0 has to give 2 and not 0.
  precision->setCurrentIndex(0);
  emit precision->activated(0);
  EXPECT_EQ(getDecimalPlaces(), 2);

  auto* warehouse = find<QCheckBox>("checkMagazyn");
  EXPECT_TRUE(warehouse->isEnabled());
  warehouse->setChecked(true);
  EXPECT_TRUE(Ware::isWarehouseMode());
  warehouse->setChecked(false);
  EXPECT_FALSE(Ware::isWarehouseMode());

  // The VAT rates: Cancel changes nothing; OK offers the rates left ticked, in the box
  // (whose typed text stays) and in the VAT column of the items.
  auto* rate = find<QComboBox>("cbbVatRate");
  rate->setEditText(QStringLiteral("8"));
  // The entries are copied before the first dialog, as the later comparisons need the list as it
  // was at the start.
  const QStringList items = [rate] {
    QStringList texts;
    for (int i = 0; i < rate->count(); ++i) texts << rate->itemText(i);
    return texts;
  }();
  const QStringList pickList = window.model().issueTab->vatPickList();
  {
    // The answerer lives in its own block, so it is gone before the next one is created for the
    // same dialog type.
    ModalAnswerer<TFormCheckListBox> cancel([](TFormCheckListBox* dialog) {
      // A rate is unticked before Cancel, so that there is a change for Cancel to discard.
      dialog->findChild<QListWidget*>(QStringLiteral("listBox"))->item(0)->setCheckState(Qt::Unchecked);
      dialog->findChild<QPushButton*>(QStringLiteral("btnAnuluj"))->click();
    });
    find<QAbstractButton>("btnConfigVatRate")->click();
    EXPECT_EQ(cancel.answered(), 1);
  }
  QStringList after;
  for (int i = 0; i < rate->count(); ++i) after << rate->itemText(i);
  EXPECT_EQ(after, items);
  EXPECT_EQ(window.model().issueTab->vatPickList(), pickList);
  EXPECT_EQ(rate->currentText(), QStringLiteral("8"));

  QString dropped;
  {
    ModalAnswerer<TFormCheckListBox> ok([&dropped](TFormCheckListBox* dialog) {
      QListWidgetItem* first = dialog->findChild<QListWidget*>(QStringLiteral("listBox"))->item(0);
      // The name is copied out while the dialog is open, because the list item belongs to it. The
      // check after the dialog needs to know which rate went.
      dropped = first->text();
      first->setCheckState(Qt::Unchecked);
      dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    find<QAbstractButton>("btnConfigVatRate")->click();
    EXPECT_EQ(ok.answered(), 1);
  }
  // An empty name would let the next check pass without proving anything, so the test stops here
  // in that case.
  ASSERT_FALSE(dropped.isEmpty());
  after.clear();
  for (int i = 0; i < rate->count(); ++i) after << rate->itemText(i);
  EXPECT_FALSE(after.contains(dropped));
  EXPECT_EQ(after.size(), items.size() - 1);
  EXPECT_EQ(rate->currentText(), QStringLiteral("8"));
  // Comparing whole lists also checks the order: the VAT column must offer the same rates in the
  // same sequence as the box.
  EXPECT_EQ(window.model().issueTab->vatPickList(), after);
}

TEST_F(SettingsPageTest, TheHighlightColoursDrawOnTheirOwnColour) {
  ReleasePtr<IColors> colours = newColors();
  // The test keeps ownership of the colours and hands the window a plain pointer, so it can ask
  // the same object for its state afterwards.
  startWith(nullptr, colours.get());
  auto* highlight = find<QCheckBox>("checkKolorPodswietlenia");
  auto* picker = find<QComboBox>("cbbColorPicker");
  EXPECT_TRUE(highlight->isChecked());
  EXPECT_EQ(picker->currentText(), QStringLiteral("kremowy"));
  highlight->setChecked(false);
  EXPECT_FALSE(picker->isEnabled());
  // The cast to the concrete class relies on newColors() returning a Colors object.
  EXPECT_FALSE(static_cast<Colors*>(colours.get())->isEnabled());
  highlight->setChecked(true);
  EXPECT_TRUE(picker->isEnabled());
  picker->setCurrentIndex(picker->findText(QStringLiteral("lila")));
  emit picker->activated(picker->currentIndex());
  EXPECT_EQ(static_cast<Colors*>(colours.get())->color(), QColor(200, 162, 200));

  // Each name is drawn on its colour; a name the colours do not know on the window colour.
  QStandardItemModel names;
  for (const char* name : {"biały", "lila", "nieznany"}) names.appendRow(new QStandardItem(QString::fromUtf8(name)));
  // The expected colours follow the order of the names; "nieznany" is the unknown name and falls
  // back to the window colour.
  const QColor expected[] = {Qt::white, QColor(200, 162, 200), Colors::windowColor()};
  for (int row = 0; row < names.rowCount(); ++row) {
    QImage image(120, 20, QImage::Format_RGB32);
    // The image starts dark green, which is neither white nor lila, so a row whose background was
    // left unpainted can't pass for one of those.
    image.fill(Qt::darkGreen);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    picker->itemDelegate()->paint(&painter, option, names.index(row, 0));
    // Painting is ended before the image is read, so the pixels are complete.
    painter.end();
    // The pixel near the right edge lies beyond the short name, so it shows the background and not
    // a letter.
    EXPECT_EQ(QColor(image.pixel(115, 10)), expected[row]) << row;
  }
}

TEST_F(SettingsPageTest, TheCloseTakesTheLocalArchiveAlwaysAndEachTickedCloud) {
  // The local index is the period itself, while the cloud index is one lower: cloud 0 is daily,
  // period 1, and cloud 1 is weekly, period 2. Kind 0 is the local archive, 1 Dropbox and 2
  // Google.
  struct Case {
    const char* what;
    int local;
    bool dropbox;
    bool google;
    int cloud;
    std::vector<std::pair<int, int>> calls;  // (period, kind)
  };
  // The calls are listed in the order they must come, local first. With local 3 and cloud 1 that
  // gives (3,0), then (2,1) and (2,2). "brak" still makes one local call, with period 0.
  const Case cases[] = {
      {"\"brak\"", 0, false, false, 0, {{0, 0}}},
      {"weekly, Dropbox daily", 2, true, false, 0, {{2, 0}, {1, 1}}},
      {"monthly, both clouds weekly", 3, true, true, 1, {{3, 0}, {2, 1}, {2, 2}}},
  };
  for (const Case& c : cases) {
    RecordingBackup backup;
    startWith(&backup);
    find<RadioGroup>("rgArchiwizacja")->setItemIndex(c.local);
    find<QCheckBox>("checkArchiwizacjaDropbox")->setChecked(c.dropbox);
    find<QCheckBox>("checkArchiwizacjaGoogle")->setChecked(c.google);
    find<RadioGroup>("rgArchiwizacjaChmura")->setItemIndex(c.cloud);
    find<QLineEdit>("edtArchiwizacjaDropbox")->setText(QStringLiteral("/dropbox/"));
    find<QLineEdit>("edtArchiwizacjaGoogle")->setText(QStringLiteral("/google/"));
    // A ticked cloud lets its folder be chosen.
    EXPECT_EQ(find("edtArchiwizacjaDropbox")->isEnabled(), c.dropbox) << c.what;
    EXPECT_EQ(find("btnPathArchiwizacjaDropbox")->isEnabled(), c.dropbox) << c.what;
    EXPECT_EQ(find("edtArchiwizacjaGoogle")->isEnabled(), c.google) << c.what;
    EXPECT_EQ(find("btnPathArchiwizacjaGoogle")->isEnabled(), c.google) << c.what;
    // The archives are taken during close(), so the recorder can be read straight after it.
    windows.back()->close();
    // The loop and the folder check below index into archives, so a wrong count has to end the
    // test here.
    ASSERT_EQ(backup.archives.size(), c.calls.size()) << c.what;
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
      EXPECT_EQ(backup.archives[i].period, c.calls[i].first) << c.what << " call " << i;
      EXPECT_EQ(backup.archives[i].kind, c.calls[i].second) << c.what << " call " << i;
    }
    // The local folder edit is not filled in by this test, and the archive then goes to the data
    // folder.
    EXPECT_EQ(backup.archives[0].folder, configuration->getDataFolder()) << c.what;
    // The window holds a pointer to backup, which ends with this pass, so the window is destroyed
    // first. Removing the INI file keeps stored settings of this case out of the next one.
    windows.clear();
    QFile::remove(configuration->getIniPath());
  }
}

TEST_F(SettingsPageTest, TheFolderButtonsChooseFromTheirEditsFolderOrTheDataFolder) {
  startWindow();
  const QString chosen = home.root() + QStringLiteral("/archiwum/");
  // The folder must really exist, since a missing one makes the chooser start in the data folder.
  QDir().mkpath(chosen);
  struct Case {
    const char* button;
    const char* edit;
    QString startsIn;  // the edit's text before; the chooser starts there, else in the data folder
    QString expectedStart;
  };
  // An existing folder is where the chooser starts. A path to a folder that does not exist and an
  // empty edit both lead to the data folder.
  const Case cases[] = {
      {"btnPathArchiwizacja", "edtArchiwizacja", chosen, chosen},
      {"btnPathArchiwizacjaDropbox", "edtArchiwizacjaDropbox", home.root() + QStringLiteral("/brak/"),
       configuration->getDataFolder()},
      {"btnPathArchiwizacjaGoogle", "edtArchiwizacjaGoogle", QString(), configuration->getDataFolder()},
      {"btnPathPdf", "edtPDFPath", chosen, chosen},
  };
  // The cloud folder buttons are disabled until their cloud is ticked, and a click on a disabled
  // button does nothing.
  find<QCheckBox>("checkArchiwizacjaDropbox")->setChecked(true);
  find<QCheckBox>("checkArchiwizacjaGoogle")->setChecked(true);
  for (const Case& c : cases) {
    find<QLineEdit>(c.edit)->setText(c.startsIn);
    QString shownAtStart;
    ModalAnswerer<TFormSelectDirectory> choose([&](TFormSelectDirectory* dialog) {
      // The shown path is read before setDirectory changes it, otherwise the start folder could
      // not be checked.
      shownAtStart = dialog->findChild<QLabel*>(QStringLiteral("panelPath"))->text();
      dialog->setDirectory(chosen);
      dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    find<QAbstractButton>(c.button)->click();
    EXPECT_EQ(choose.answered(), 1) << c.button;
    EXPECT_EQ(shownAtStart, c.expectedStart) << c.button;
    EXPECT_EQ(find<QLineEdit>(c.edit)->text(), chosen) << c.button;
  }
  // The chosen PDF folder is the automatic PDF's once that is ticked.
  find<QCheckBox>("chkAutoPDF")->setChecked(true);
  EXPECT_EQ(print.getPdfFolder(), chosen);

  ModalAnswerer<TFormCloadInfo> info([](TFormCloadInfo* dialog) { dialog->reject(); });
  find<QAbstractButton>("btnInfoArchiwizacjaChmura")->click();
  EXPECT_EQ(info.answered(), 1);
}

TEST_F(SettingsPageTest, ThePasswordBoxIsTickedExactlyWhileAPasswordIsSet) {
  TFormMain& window = startWindow();
  auto* protect = find<QCheckBox>("checkPasswd");
  const QString passwordFile = configuration->getPasswordFile();
  EXPECT_FALSE(protect->isChecked());

  // The start-up's ticks come while the window is hidden: they ask nothing.
  {
    // The answerer is there to count: had the tick opened the password dialog, it would be
    // rejected and answered() would be 1.
    ModalAnswerer<TFormTextBox> none([](TFormTextBox* dialog) { dialog->reject(); });
    protect->setChecked(true);
    EXPECT_EQ(none.answered(), 0);
  }
  // Unticked again while still hidden, so that the first click on the shown window is a tick.
  protect->setChecked(false);

  window.show();
  {
    ModalAnswerer<TFormTextBox> cancel([](TFormTextBox* dialog) {
      // A password is typed before cancelling, which shows that Cancel discards it: no file is
      // written and the tick is taken back.
      dialog->findChild<QLineEdit*>(QStringLiteral("edtText"))->setText(QStringLiteral("tajnehaslo"));
      dialog->findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    protect->click();
    EXPECT_EQ(cancel.answered(), 1);
  }
  EXPECT_FALSE(protect->isChecked());
  EXPECT_FALSE(QFile::exists(passwordFile));
  {
    ModalAnswerer<TFormTextBox> set([](TFormTextBox* dialog) {
      dialog->findChild<QLineEdit*>(QStringLiteral("edtText"))->setText(QStringLiteral("tajnehaslo"));
      dialog->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    protect->click();
    EXPECT_EQ(set.answered(), 1);
  }
  EXPECT_TRUE(protect->isChecked());
  // The file has to exist before its content can be checked. The password must not be found in it
  // as plain text.
  ASSERT_TRUE(QFile::exists(passwordFile));
  EXPECT_FALSE(readFile(passwordFile).contains("tajnehaslo"));
  // No answerer is waiting here: unticking is expected to remove the password file without opening
  // the password dialog.
  protect->click();
  EXPECT_FALSE(protect->isChecked());
  EXPECT_FALSE(QFile::exists(passwordFile));
}

TEST_F(SettingsPageTest, RepairAndResetRunOnlyWhereTheDatabaseFileIs) {
  startWindow();
  // The data module names the server of the INI file; nothing is connected.
  TFormDatabase module;
  module.init(configuration.get(), ini.get(), &getLogging());
  const QString refused = getMessage(26).text;
  MessageBoxRecorder& answers = boxes;
  // "No" keeps the reset from running in the second loop, where its question does appear.
  answers.setAnswer(MessageBoxRequest::Answer::No);
  // An address, a name with a port and a name that merely begins with "localhost" all count as
  // another machine, so comparing the start of the name would not be enough.
  for (const char* server : {"192.168.1.5", "serwer/3051", "localhost.example"}) {
    // The server is changed while the window is running, and the next click has to go by the new
    // value.
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QLatin1String(server));
    for (const char* button : {"btnRepairDatabase", "btnClearProgram"}) {
      answers.clear();
      find<QPushButton>(button)->click();
      EXPECT_EQ(answers.boxes().size(), 1u) << server << " " << button;
      // The guard replaces an ASSERT, so a missing box is reported and the remaining servers and
      // buttons are still tried.
      if (!answers.boxes().empty()) EXPECT_EQ(answers.boxes()[0].text, refused) << server << " " << button;
    }
  }
  // Any letter case of "localhost", and no server at all, are this machine: the reset asks
  // its question, and "no" leaves everything as it was.
  for (const char* server : {"LocalHost", "", " localhost "}) {
    ini->setString(QStringLiteral("Connection"), QStringLiteral("Server"), QLatin1String(server));
    answers.clear();
    find<QPushButton>("btnClearProgram")->click();
    ASSERT_EQ(answers.boxes().size(), 1u) << server;
    // The caption tells the reset's own question apart from the refusal, which also comes as a
    // single box.
    EXPECT_EQ(answers.boxes()[0].caption, QStringLiteral("UWAGA! TA OPERACJA WYCZYŚCI WSZYSTKIE DANE Z PROGRAMU!"));
    EXPECT_TRUE(QFile::exists(configuration->getIniPath()));
  }
  // Neither a refused click nor an answer of "no" may have ended the run.
  EXPECT_EQ(terminated, 0);
}

}  // namespace

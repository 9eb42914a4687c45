// The advance-invoice chooser over a model of a few stored invoices: the message when nothing
// is chosen, Cancel leaving the caller's number alone, details only after a click, the date
// filter, the caption of a final invoice, and OK handing the chosen number over.

#include "DialogTestSupport.h"
#include "MessageBoxRecorder.h"

#include "dialogs/advance/IAdvanceChooserModel.h"
#include "dialogs/advance/TFormZaliczkowa.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Drives the advance-invoice chooser through its real controls against a model held in memory, so
// no database is needed. The fake model lists the stored invoices and records the fills and
// take-overs the dialog asks for; the tests compare those records with the fields, the list and
// the caller's number. Invoices have to be stored before the window is opened, because opening
// already fills the list. Message boxes are recorded, which lets a test read their text.
struct FillCall {
  bool byDate;
  QDate from;
  QDate to;
};

// Keeps the stored invoices in the order given and does no sorting, so a test that relies on the
// newest being first must store it first.
class FakeChooserModel final : public IAdvanceChooserModel {
 public:
  // The call is recorded before filtering, so a fill that lists nothing still counts. The list is
  // cleared first because a refill would otherwise append to the old entries. Both end dates are
  // included, and without byDate the dates are ignored.
  void fillList(QListWidget* list, bool byDate, const QDate& from, const QDate& to) override {
    fills.push_back({byDate, from, to});
    list->clear();
    for (const AdvanceInvoiceInfo& invoice : stored)
      if (!byDate || (invoice.issueDate >= from && invoice.issueDate <= to)) list->addItem(invoice.number);
  }
  // Returns a copy, or nullopt for a number no longer stored; takeOver uses that to notice an
  // invoice that has vanished.
  std::optional<AdvanceInvoiceInfo> info(const QString& number) override {
    for (const AdvanceInvoiceInfo& invoice : stored)
      if (invoice.number == number) return invoice;
    return std::nullopt;
  }
  // The attempt is recorded before the lookup, so a refused take-over shows up in takenOver too.
  // On refusal previousAdvanceNumber is left as it was.
  bool takeOver(const QString& number, QString& previousAdvanceNumber) override {
    takenOver.push_back(number);
    if (!info(number)) return false;
    previousAdvanceNumber = number;
    return true;
  }

  std::vector<AdvanceInvoiceInfo> stored;
  std::vector<FillCall> fills;
  std::vector<QString> takenOver;
};

class ChooserTest : public ::testing::Test {
 protected:
  // Opening again destroys the earlier window, so a reference returned before must not be used
  // afterwards. Events are processed so that the list is laid out before clickRow asks for the
  // position of a row.
  TFormZaliczkowa& open(bool final = false) {
    form = std::make_unique<TFormZaliczkowa>(nullptr, model, target, final);
    form->show();
    QApplication::processEvents();
    return *form;
  }
  // The two differ wherever the dialog has a choice to make: the flag gives "kontynuacja" or
  // "pierwsza", and the second has no purchaser. ZAL/1/2024 is dated 2 November 2023, so a filter
  // on 2024 drops it despite its number.
  void storeTwo() {
    model.stored = {{QStringLiteral("ZAL/2/2024"), QDate(2024, 5, 20), true, QStringLiteral("Serwis Sp. z o.o."),
                     QStringLiteral("Zgoda S.A.")},
                    {QStringLiteral("ZAL/1/2024"), QDate(2023, 11, 2), false, QStringLiteral("Serwis Sp. z o.o."),
                     QString()}};
  }
  QListWidget* list() { return child<QListWidget>(form.get(), "lstListaFaktur"); }
  QString field(const char* name) { return child<QLineEdit>(form.get(), name)->text(); }
  // Row rectangles are in viewport coordinates, hence the click on the viewport and not on the
  // list itself. The row must exist, as item() returns null otherwise.
  void clickRow(int row) {
    QListWidget* l = list();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
  }

  // The form is declared last and so destroyed first, while the model and the target it was given
  // still exist.
  FakeChooserModel model;
  // A recognisable starting value, so that an unwanted write to the caller's number is noticed.
  QString target = QStringLiteral("poprzedni");
  MessageBoxRecorder boxes;
  std::unique_ptr<TFormZaliczkowa> form;
};

TEST_F(ChooserTest, OkWithAnEmptyListAsksForAChoiceAndTakesNothing) {
  TFormZaliczkowa& dialog = open();
  EXPECT_EQ(list()->count(), 0);
  clickButton(&dialog, "btnOk");
  ASSERT_EQ(boxes.boxes().size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].text, QStringLiteral("Należy wybrać fakturę z listy!"));
  EXPECT_TRUE(model.takenOver.empty());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(target, QStringLiteral("poprzedni"));
}

TEST_F(ChooserTest, CancelLeavesTheCallersNumberAlone) {
  storeTwo();
  TFormZaliczkowa& dialog = open();
  // Choosing a row first gives Cancel a choice to throw away; with nothing chosen the test would
  // prove little.
  clickRow(1);
  clickButton(&dialog, "btnAnuluj");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_TRUE(model.takenOver.empty());
  EXPECT_EQ(target, QStringLiteral("poprzedni"));
}

TEST_F(ChooserTest, TheNewestIsChosenButItsDetailsComeOnlyWithAClick) {
  storeTwo();
  open();
  ASSERT_EQ(list()->count(), 2);
  // The first row is already current while the number field is still empty: selection alone does
  // not load the details.
  EXPECT_EQ(list()->currentRow(), 0);
  EXPECT_EQ(field("edtNumerLumeno"), QString());
  EXPECT_EQ(field("edtRodzaj"), QStringLiteral("Faktura zaliczkowa - "));

  clickRow(0);
  EXPECT_EQ(field("edtNumerLumeno"), QStringLiteral("ZAL/2/2024"));
  EXPECT_EQ(field("edtDataWystawienia"), QStringLiteral("20.05.2024"));
  EXPECT_EQ(field("edtSprzedawca"), QStringLiteral("Serwis Sp. z o.o."));
  EXPECT_EQ(field("edtNabywca"), QStringLiteral("Zgoda S.A."));
  EXPECT_EQ(field("edtRodzaj"), QStringLiteral("Faktura zaliczkowa - kontynuacja"));

  // Another click replaces every field; a party no longer stored leaves its field empty.
  clickRow(1);
  EXPECT_EQ(field("edtNumerLumeno"), QStringLiteral("ZAL/1/2024"));
  EXPECT_EQ(field("edtNabywca"), QString());
  EXPECT_EQ(field("edtRodzaj"), QStringLiteral("Faktura zaliczkowa - pierwsza"));
}

TEST_F(ChooserTest, TheDateFilterEnablesItsGroupAndNarrowsTheList) {
  storeTwo();
  TFormZaliczkowa& dialog = open();
  auto* group = child<QGroupBox>(&dialog, "GroupBox2");
  auto* filter = child<QCheckBox>(&dialog, "chkFiltruj");
  EXPECT_FALSE(group->isEnabled());
  // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
  ASSERT_FALSE(model.fills.empty());
  EXPECT_FALSE(model.fills.back().byDate);

  // The dates are set while the filter is off, so the fill caused by the click below already has
  // to carry them.
  child<QDateEdit>(&dialog, "dtpOd")->setDate(QDate(2024, 1, 1));
  child<QDateEdit>(&dialog, "dtpDo")->setDate(QDate(2024, 12, 31));
  filter->click();
  EXPECT_TRUE(group->isEnabled());
  EXPECT_TRUE(child<QDateEdit>(&dialog, "dtpOd")->isEnabled());
  EXPECT_TRUE(model.fills.back().byDate);
  EXPECT_EQ(model.fills.back().from, QDate(2024, 1, 1));
  ASSERT_EQ(list()->count(), 1);
  EXPECT_EQ(list()->item(0)->text(), QStringLiteral("ZAL/2/2024"));

  filter->click();
  EXPECT_FALSE(group->isEnabled());
  EXPECT_EQ(list()->count(), 2);
}

TEST_F(ChooserTest, TheCaptionTellsAContinuationFromAFinalInvoice) {
  open(false);
  EXPECT_EQ(child<QLabel>(form.get(), "lblRodzaj")->text(), QStringLiteral("Faktura zaliczkowa kontynuacja"));
  open(true);
  EXPECT_EQ(child<QLabel>(form.get(), "lblRodzaj")->text(), QStringLiteral("Faktura zaliczkowa końcowa"));
}

TEST_F(ChooserTest, OkHandsTheChosenNumberOverAndAVanishedOneRefillsTheList) {
  storeTwo();
  TFormZaliczkowa& dialog = open();
  clickRow(1);
  // Only the model loses ZAL/1/2024; the open window still lists it and has it chosen, so OK asks
  // for a number that takeOver refuses.
  model.stored.pop_back();  // another user deleted it meanwhile
  const size_t fillsBefore = model.fills.size();
  clickButton(&dialog, "btnOk");
  EXPECT_EQ(model.takenOver, std::vector<QString>{QStringLiteral("ZAL/1/2024")});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(target, QStringLiteral("poprzedni"));
  EXPECT_GT(model.fills.size(), fillsBefore);
  EXPECT_EQ(list()->count(), 1);

  clickButton(&dialog, "btnOk");  // the newest is chosen after the refill
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(target, QStringLiteral("ZAL/2/2024"));
}

TEST_F(ChooserTest, FitsTheSupportedScreens) {
  storeTwo();
  TFormZaliczkowa& dialog = open(true);
  // Fills the detail fields, so the check for cut text sees real contents and not empty boxes.
  clickRow(0);
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormZaliczkowa")));
}

}  // namespace

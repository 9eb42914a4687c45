// The numbering window and its pattern builder over the business database: the example,
// the format check, the counters, read-only mode, and schemes added, changed and removed.

#include "DialogFixture.h"
#include "ModalAnswerer.h"

#include "core/app/Weakmethods.h"
#include "dialogs/numbering/INumerationStore.h"
#include "dialogs/numbering/NumerationDialogs.h"
#include "dialogs/numbering/TFormNumeration.h"
#include "dialogs/numbering/TFormNumerationGenerator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// Tests the numbering window and the pattern builder it opens, against schemes kept in the
// NUMERACJE table. window() builds the form for seller S over the real store and passes in the
// scheme member, which the form also writes to when it hands a scheme back. Tests change fields,
// press the buttons through the form's own handlers, then compare the shown texts, the numbered
// messages and the stored columns. The builder is tested from the window and also alone, on a name
// and a format it changes in place.
class TFormNumerationTest : public DialogFixture {
 protected:
  void SetUp() override {
    DialogFixture::SetUp();
    // The examples are built from the current date, so it is fixed here: #MM gives 03, #YY gives
    // 17 and #YYYY gives 2017.
    setCurrentDateTime(QDateTime(QDate(2017, 3, 5), QTime(9, 0)));
    seller(QStringLiteral("S"), QStringLiteral("standard"));
    // Counter 7 is the number seen in the examples, and NOWY_MIESIAC = 1 makes the window open
    // with the monthly restart checked.
    exec(QStringLiteral("UPDATE NUMERACJE SET AKTUALNY_NUMER = 7, NOWY_MIESIAC = 1 WHERE ID_NUMERACJI = 'standard'"));
  }
  std::unique_ptr<TFormNumeration> window(bool editable = true) {
    // The form writes the chosen name into scheme, so the string has to outlive the form. It does,
    // being a member of the fixture while each form is local to its test.
    auto form = std::make_unique<TFormNumeration>(nullptr, store, QStringLiteral("S"), QStringLiteral("Firma S"),
                                                  editable, scheme);
    form->show();
    return form;
  }
  NumerationStore store;
  QString scheme = QStringLiteral("standard");
};

// The example follows the format and the invoice counter; a monthly restart needs "#M"
// (83, the box unchecked, a second OK saves) and every format "#N" and "#Y" (75).
TEST_F(TFormNumerationTest, TheExampleAndTheFormatCheck) {
  auto form = window();
  auto* format = child<QLineEdit>(form.get(), "edtFormat");
  auto* example = child<QLineEdit>(form.get(), "edtExample");
  auto* monthly = child<QCheckBox>(form.get(), "chkResetNumbersEveryMonth");
  EXPECT_EQ(child<QLabel>(form.get(), "lblVendor")->text(), QStringLiteral("Aktualna numeracja dla sprzedawcy Firma S"));
  EXPECT_EQ(child<QLineEdit>(form.get(), "edtLumeno")->text(), QStringLiteral("7"));
  EXPECT_EQ(example->text(), QStringLiteral("7/03/2017"));
  EXPECT_TRUE(monthly->isChecked());
  look(form.get(), QStringLiteral("TFormNumeration"));

  // Has a number and a month but no year, so it is refused with 75 while the monthly box is still
  // checked and in agreement with it.
  format->setText(QStringLiteral("#N-#M"));
  form->btnOkClick();
  EXPECT_EQ(shownTexts(), QStringList{message(75)});
  // The example follows at once: #NNN pads counter 7 to 007 and #YY gives 17. With no month in the
  // format, the checked monthly restart now conflicts with it.
  format->setText(QStringLiteral("FV/#NNN/#YY"));
  EXPECT_EQ(example->text(), QStringLiteral("FV/007/17"));
  form->btnOkClick();
  EXPECT_EQ(shownTexts().last(), message(83));
  EXPECT_FALSE(monthly->isChecked());
  EXPECT_TRUE(form->isVisible());
  // The first OK only reported the conflict and unchecked the box, leaving the window open so the
  // user can see the change. Now the settings agree and are saved.
  form->btnOkClick();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(text(QStringLiteral("SELECT FORMAT FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")), QStringLiteral("FV/#NNN/#YY"));
  EXPECT_EQ(value(QStringLiteral("SELECT NOWY_MIESIAC FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 0);
}

TEST_F(TFormNumerationTest, CountersTakeDigitsOnlyAndAreSavedInTheirOrder) {
  auto form = window();
  auto* receipts = child<QLineEdit>(form.get(), "edtParagon");
  // setText() isn't typing, yet the letters disappear, so the field cleans any change of its text:
  // "1a2b" becomes "12".
  receipts->setText(QStringLiteral("1a2b"));
  EXPECT_EQ(receipts->text(), QStringLiteral("12"));
  auto* corrections = child<QLineEdit>(form.get(), "edtKorygujaceRR");
  // An emptied counter turns into 0 at once, so there is a number to save.
  corrections->setText(QString());
  EXPECT_EQ(corrections->text(), QStringLiteral("0"));
  child<QLineEdit>(form.get(), "edtKP")->setText(QStringLiteral("41"));
  form->btnOkClick();
  ASSERT_EQ(form->result(), QDialog::Accepted);
  // The four counters have different values, 12, 41, 0 and 7, so a value saved in the wrong column
  // would be noticed.
  EXPECT_EQ(value(QStringLiteral("SELECT NRPARAGONU FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 12);
  EXPECT_EQ(value(QStringLiteral("SELECT NR_KP FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 41);
  EXPECT_EQ(value(QStringLiteral("SELECT NR_KORYGUJACE_RR FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 0);
  EXPECT_EQ(value(QStringLiteral("SELECT AKTUALNY_NUMER FROM NUMERACJE WHERE ID_NUMERACJI = 'standard'")).toInt(), 7);
}

// Outside the current period nothing of the scheme can be changed; OK still hands it back.
TEST_F(TFormNumerationTest, ReadOnlyNamesTheCurrentMonth) {
  auto form = window(false);
  // The notice appears while the window is being opened, without any click, and names the month of
  // the fixed date.
  EXPECT_EQ(shownTexts(), QStringList{message(87, QStringLiteral("Marzec 2017"))});
  for (const char* name : {"edtFormat", "edtLumeno", "edtKorygujaceRR"})
    EXPECT_FALSE(child<QLineEdit>(form.get(), name)->isEnabled()) << name;
  EXPECT_FALSE(child<QCheckBox>(form.get(), "chkCommonNumerationEU")->isEnabled());
  // The list of schemes stays usable, so the schemes can still be looked through.
  EXPECT_TRUE(child<QComboBox>(form.get(), "cbbIdent")->isEnabled());
  // Emptied so that the last check proves OK writes the name back, rather than finding the value
  // it started with.
  scheme.clear();
  form->btnOkClick();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(scheme, QStringLiteral("standard"));
}

// A scheme added through the builder is stored at once: "Anuluj" (or the window's close
// box) then ends with OK and hands its name over. A name another scheme has is refused in
// the builder, which stays open.
TEST_F(TFormNumerationTest, AnAddedSchemeIsHandedOverAlsoOnCancel) {
  auto form = window();
  int asked = 0;
  // Must exist before btnAddNumerationClick(), which runs the builder modally and returns only
  // when the handler has closed it.
  ModalAnswerer<TFormNumerationGenerator> answer(
      [&](TFormNumerationGenerator* builder) {
        ++asked;
        auto* name = child<QLineEdit>(builder, "edtIdent");
        EXPECT_EQ(name->text(), QString());
        // A new scheme starts from #NN/#MM/#YYYY, previewed with number 1, which #NN pads to 01.
        EXPECT_EQ(child<QLineEdit>(builder, "edtPreview")->text(), QStringLiteral("01/03/2017"));
        // The name is already taken, so OK gives message 86 and the builder stays open for another
        // try.
        name->setText(QStringLiteral("standard"));
        QTest::mouseClick(child<QPushButton>(builder, "btnOK"), Qt::LeftButton);
        EXPECT_TRUE(builder->isVisible());
        // The spaces are trimmed before storing: the scheme is listed and stored as "faktury".
        name->setText(QStringLiteral(" faktury "));
        look(builder, QStringLiteral("TFormNumerationGenerator"));
        QTest::mouseClick(child<QPushButton>(builder, "btnOK"), Qt::LeftButton);
      });
  form->btnAddNumerationClick();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(shownTexts(), QStringList{message(86)});
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbIdent")->currentText(), QStringLiteral("faktury"));
  // Read while the window is still open, which shows that the scheme was stored without waiting
  // for OK.
  EXPECT_EQ(text(QStringLiteral("SELECT FORMAT FROM NUMERACJE WHERE ID_NUMERACJI = 'faktury'")), QStringLiteral("#NN/#MM/#YYYY"));
  EXPECT_EQ(scheme, QStringLiteral("faktury"));
  form->close();
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

// A scheme another seller in use has cannot go (84); one only this seller has goes, and the
// first remaining scheme is shown.
TEST_F(TFormNumerationTest, RemovingASchemeOthersUse) {
  seller(QStringLiteral("INNY"), QStringLiteral("wspolna"));
  // No seller in this test is given 'zwrot', so nothing stands in the way of removing it, while
  // 'wspolna' belongs to INNY.
  exec(QStringLiteral("INSERT INTO NUMERACJE (ID_NUMERACJI, FORMAT) VALUES ('zwrot', '#N/#YYYY')"));
  auto form = window();
  auto* schemes = child<QComboBox>(form.get(), "cbbIdent");
  schemes->setCurrentIndex(schemes->findText(QStringLiteral("wspolna")));
  // Removal acts on the scheme chosen in the list, so each removal is preceded by a change of the
  // current entry.
  form->btnRemoveNumerationClick();
  EXPECT_EQ(shownTexts().last(), message(84));
  EXPECT_EQ(count(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = 'wspolna'")), 1);
  schemes->setCurrentIndex(schemes->findText(QStringLiteral("zwrot")));
  EXPECT_EQ(child<QLineEdit>(form.get(), "edtFormat")->text(), QStringLiteral("#N/#YYYY"));
  form->btnRemoveNumerationClick();
  EXPECT_EQ(count(QStringLiteral("NUMERACJE WHERE ID_NUMERACJI = 'zwrot'")), 0);
  EXPECT_EQ(schemes->currentIndex(), 0);
  // The handed-back name follows the list to the first remaining scheme, so the caller isn't left
  // with the removed one.
  EXPECT_EQ(scheme, schemes->itemText(0));
  // After a removal Escape also ends with OK, so the caller receives the scheme now shown.
  QTest::keyClick(child<QLineEdit>(form.get(), "edtFormat"), Qt::Key_Escape);
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

// The builder opened on a format shows its parts, rebuilds it, previews it, keeps '#' out of
// the prefix and suffix, and refuses a format longer than 30 characters.
TEST_F(TFormNumerationTest, ThePatternBuilder) {
  // The builder works directly on these two strings, so they are declared before it and outlive
  // it. The format is rewritten with each change, before any OK.
  QString name = QStringLiteral("sklep");
  QString format = QStringLiteral("FV/#N/#YY");
  TFormNumerationGenerator builder(nullptr, name, format, {});
  builder.show();
  EXPECT_TRUE(child<QCheckBox>(&builder, "chkPrefix")->isChecked());
  EXPECT_EQ(child<QLineEdit>(&builder, "edtPrefix")->text(), QStringLiteral("FV"));
  // The lists hold the parts without the '#', which is added only when the format is put together.
  EXPECT_EQ(child<QComboBox>(&builder, "cbbNumber")->currentText(), QStringLiteral("N"));
  EXPECT_FALSE(child<QCheckBox>(&builder, "chkMonth")->isChecked());
  EXPECT_FALSE(child<QComboBox>(&builder, "cbbMonth")->isEnabled());
  EXPECT_EQ(child<QComboBox>(&builder, "cbbYear")->currentText(), QStringLiteral("YY"));
  EXPECT_EQ(format, QStringLiteral("FV/#N/#YY"));
  // The preview counts from 1 and doesn't use a stored counter, so #N gives 1 here and #NNNN gives
  // 0001 further down.
  EXPECT_EQ(child<QLineEdit>(&builder, "edtPreview")->text(), QStringLiteral("FV/1/17"));

  auto* suffix = child<QLineEdit>(&builder, "edtSufix");
  // Checks the suffix box first, so that the suffix becomes part of the format when it is typed.
  QTest::mouseClick(child<QCheckBox>(&builder, "chkSufiks"), Qt::LeftButton);
  suffix->setFocus();
  // The K is accepted and the '#' refused with message 49, since '#' marks the variable parts of a
  // format.
  type(suffix, QStringLiteral("K#"));
  EXPECT_EQ(suffix->text(), QStringLiteral("K"));
  EXPECT_EQ(shownTexts(), QStringList{message(49)});
  // A space is refused too, but silently: the number of messages stays at 1.
  type(suffix, QStringLiteral(" "));
  EXPECT_EQ(suffix->text(), QStringLiteral("K"));
  EXPECT_EQ(shownTexts().size(), 1);
  // The fourth entry of the list is the four-digit number, NNNN.
  child<QComboBox>(&builder, "cbbNumber")->setCurrentIndex(3);
  EXPECT_EQ(format, QStringLiteral("FV/#NNNN/#YY/K"));
  EXPECT_EQ(child<QLineEdit>(&builder, "edtPreview")->text(), QStringLiteral("FV/0001/17/K"));

  auto* prefix = child<QLineEdit>(&builder, "edtPrefix");
  // Makes the format too long: 20 for the prefix, 6 each for "/#NNNN", "/#MMMM" and "/#YYYY" and 2
  // for "/K" give 40 characters, over the limit of 30.
  prefix->setText(QString(20, QLatin1Char('P')));
  QTest::mouseClick(child<QCheckBox>(&builder, "chkMonth"), Qt::LeftButton);
  child<QComboBox>(&builder, "cbbMonth")->setCurrentIndex(3);
  child<QComboBox>(&builder, "cbbYear")->setCurrentIndex(1);
  builder.btnOKClick();
  EXPECT_EQ(shownTexts().last(), message(88));
  EXPECT_TRUE(builder.isVisible());
  // Now the format has 3 + 18 + 2 = 23 characters and fits, so the next refusal can only come from
  // the name. A slash inside the prefix is allowed.
  prefix->setText(QStringLiteral("A/B"));
  // A name of spaces alone counts as empty and is refused with 44.
  child<QLineEdit>(&builder, "edtIdent")->setText(QStringLiteral("  "));
  builder.btnOKClick();
  EXPECT_EQ(shownTexts().last(), message(44));
  // Only the outer spaces are trimmed; the one inside the name stays.
  child<QLineEdit>(&builder, "edtIdent")->setText(QStringLiteral(" sklep 2 "));
  builder.btnOKClick();
  EXPECT_EQ(builder.result(), QDialog::Accepted);
  EXPECT_EQ(name, QStringLiteral("sklep 2"));
  EXPECT_EQ(format, QStringLiteral("A/B/#NNNN/#MMMM/#YYYY/K"));
}

// The envelope dialog: the sender, group and receiver boxes, one envelope per member of a
// group for the all-label in the box's order, an unknown receiver told and left out, a
// list handed over, and the options kept in the INI file.

#include "DialogTestSupport.h"
#include "DocumentsFixture.h"
#include "ModalAnswerer.h"

#include "core/print/LocalPrinters.h"
#include "dialogs/envelopes/IEnvelopeModel.h"
#include "dialogs/envelopes/TFormEnvelopeF.h"
#include "platform/report/ReportPreview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// The real model whose printout is recorded instead of shown.
class RecordingEnvelopeModel final : public EnvelopeModel {
 public:
  // Keeps the persons apart from the data, because the data merely points to its list; the copy
  // still holds what was printed after the dialog builds another list.
  struct Run {
    Envelope::PersonsList list;
    Envelope::Data data;
    OutputMode mode;
  };
  // Answers true, as a finished printout would, so the dialog carries on normally.
  bool run(const Envelope::Data& data, OutputMode mode) override {
    runs.push_back({*data.list, data, mode});
    return true;
  }
  std::vector<Run> runs;
};

// Puts five purchasers into one group and lets the dialog run against a recording model, so the
// tests compare what would have been printed without a printer or a preview window.
class EnvelopeDialogTest : public DocumentsFixture {
 protected:
  void SetUp() override {
    DocumentsFixture::SetUp();
    // Fixed printer names keep the tests independent of the machine: "Biuro" comes first and
    // "Magazyn" has index 1.
    LocalPrinters::setSource([] { return QStringList{QStringLiteral("Biuro"), QStringLiteral("Magazyn")}; });
    exec(QStringLiteral("INSERT INTO GRUPYK (IDENT, OPIS) VALUES ('Serwis', 'Klienci serwisu')"));
    // Neither sorted nor in one letter case, so the box's order shows a sort that ignores case. By
    // plain character codes ZGODA would come before beata.
    for (const char* ident : {"zenon", "Adam", "beata", "Cezary", "ZGODA"}) {
      // ZGODA is already among the purchasers of the base fixture; it needs the group row only.
      if (QLatin1String(ident) != QLatin1String("ZGODA"))
        exec(QStringLiteral("INSERT INTO KONTRAHENCI (IDENT, FIRMA, ULICA, KOD, MIEJSCOWOSC, WIDOCZNY, USUNIETY) "
                            "VALUES (?, ?, 'Długa 1', '00-001', 'Warszawa', 1, 0)"),
             {QString::fromUtf8(ident), QStringLiteral("Firma ") + QString::fromUtf8(ident)});
      exec(QStringLiteral("INSERT INTO GRUPY_KONTR (ID_KONTRAHENTA, ID_GRUPY) VALUES (?, 'Serwis')"),
           {QString::fromUtf8(ident)});
    }
  }
  void TearDown() override {
    form.reset();
    // The printer source is set by a static call and would otherwise stay in place for tests that
    // run later.
    LocalPrinters::setSource(nullptr);
    DocumentsFixture::TearDown();
  }
  // Presets the boxes before the dialog is shown, the same three values the opener for a single
  // envelope takes.
  TFormEnvelopeF& openSingle(const QString& seller, const QString& receiver, const QString& group) {
    form = std::make_unique<TFormEnvelopeF>(nullptr, model, *ini);
    form->presetPeople(seller, receiver, group);
    form->show();
    return *form;
  }
  QStringList receivers(const Envelope::PersonsList& list) {
    QStringList companies;
    for (const Envelope::Pair& p : list) companies << p.receiver.company;
    return companies;
  }

  RecordingEnvelopeModel model;
  std::unique_ptr<TFormEnvelopeF> form;
};

TEST_F(EnvelopeDialogTest, TheAllLabelGivesOneEnvelopePerMemberInTheBoxsOrder) {
  TFormEnvelopeF& dialog = openSingle(QStringLiteral("SERWIS"), QStringLiteral("-- wszyscy --"), QStringLiteral("Serwis"));
  auto* receiversBox = child<QComboBox>(&dialog, "cbbOdbiorca");
  QStringList entries;
  for (int i = 0; i < receiversBox->count(); ++i) entries << receiversBox->itemText(i);
  // The blank entry and the all-label come before the members and are no receivers themselves, so
  // seven entries make five envelopes.
  EXPECT_EQ(entries, (QStringList{"", "-- wszyscy --", "Adam", "beata", "Cezary", "zenon", "ZGODA"}));
  EXPECT_TRUE(child<QRadioButton>(&dialog, "rbC6")->isChecked());
  clickButton(&dialog, "btnPodgladSmall");
  ASSERT_EQ(model.runs.size(), 1u);
  EXPECT_EQ(receivers(model.runs[0].list), (QStringList{"Firma Adam", "Firma beata", "Firma Cezary", "Firma zenon",
                                                        "Łódzka Spółdzielnia \"Zgoda\""}));
  // The one chosen sender is put on the envelopes made for the group.
  EXPECT_EQ(model.runs[0].list[0].sender.company, QStringLiteral("Serwis Żółw Grzegorz Brzęczyszczykiewicz"));
  EXPECT_EQ(model.runs[0].mode, OutputMode::Preview);
  EXPECT_EQ(model.runs[0].data.format, Envelope::C6);

  // Print builds the envelopes from the boxes again: a changed receiver counts.
  child<QRadioButton>(&dialog, "rbDL")->setChecked(true);
  // A single name now replaces the all-label, so the second run must hold one envelope where the
  // first held five.
  receiversBox->setCurrentText(QStringLiteral("Adam"));
  clickButton(&dialog, "btnDrukujSmall");
  ASSERT_EQ(model.runs.size(), 2u);
  EXPECT_EQ(receivers(model.runs[1].list), QStringList{"Firma Adam"});
  EXPECT_EQ(model.runs[1].data.format, Envelope::DL);
  // No printer was picked, so the first one of the list is used.
  EXPECT_EQ(model.runs[1].data.printer, QStringLiteral("Biuro"));
  EXPECT_TRUE(keepPictures(&dialog, QStringLiteral("TFormEnvelopeF")));
}

TEST_F(EnvelopeDialogTest, AnUnknownReceiverIsToldAndNoBlankEnvelopeIsMade) {
  // NIKT is not among the stored purchasers, and the group box stays on its own all-label.
  TFormEnvelopeF& dialog = openSingle(QStringLiteral("SERWIS"), QStringLiteral("NIKT"), QStringLiteral("-- wszyscy --"));
  shown.clear();
  clickButton(&dialog, "btnPodgladSmall");
  EXPECT_EQ(shownTexts(), QStringList{message(117)});
  EXPECT_TRUE(model.runs.empty());
  // An empty receiver box makes nothing either, silently.
  child<QComboBox>(&dialog, "cbbOdbiorca")->setCurrentText(QString());
  // Drops the message of the first click, so that the silence of the second one can be checked.
  shown.clear();
  clickButton(&dialog, "btnPodgladSmall");
  EXPECT_TRUE(shownTexts().isEmpty());
  EXPECT_TRUE(model.runs.empty());
}

TEST_F(EnvelopeDialogTest, AListIsPrintedAsHandedOverAndTheOptionsAreKept) {
  // Two of the three entries stay blank. They are still counted and printed, since a list handed
  // over is not filtered the way the boxes are.
  Envelope::PersonsList list(3);
  list[0].receiver.company = QStringLiteral("Pierwszy");
  form = std::make_unique<TFormEnvelopeF>(nullptr, model, *ini);
  form->setEnvelopeList(list);
  form->show();
  EXPECT_EQ(child<QLabel>(form.get(), "printedEnvelopesInfo")->text(), QStringLiteral("Liczba wybranych kopert: 3"));
  // The list takes the place of the sender, group and receiver boxes, so their panel is hidden.
  EXPECT_FALSE(child<QWidget>(form.get(), "panelPeople")->isVisible());
  child<QCheckBox>(form.get(), "chkLogo")->setChecked(true);
  child<QCheckBox>(form.get(), "chkKraj")->setChecked(true);
  child<QComboBox>(form.get(), "cbbDrukarka")->setCurrentIndex(1);
  // Preview and print one after the other: the second run must still have all three entries, so
  // previewing does not use the list up.
  clickButton(form.get(), "btnPodgladSmall");
  clickButton(form.get(), "btnDrukujSmall");
  ASSERT_EQ(model.runs.size(), 2u);
  EXPECT_EQ(model.runs[1].list.size(), 3u);
  EXPECT_TRUE(model.runs[1].data.withLogo);
  EXPECT_TRUE(model.runs[1].data.withCountry);
  EXPECT_EQ(model.runs[1].data.printer, QStringLiteral("Magazyn"));
  EXPECT_TRUE(keepPictures(form.get(), QStringLiteral("TFormEnvelopeF_lista")));
  form->close();  // the title bar's close stores the options too

  // The new dialog is built before the assignment destroys the old one, so the options it shows
  // must have reached the INI file through close() and not through the old dialog's destructor.
  form = std::make_unique<TFormEnvelopeF>(nullptr, model, *ini);
  EXPECT_TRUE(child<QCheckBox>(form.get(), "chkLogo")->isChecked());
  EXPECT_TRUE(child<QCheckBox>(form.get(), "chkKraj")->isChecked());
  // This box was not ticked, so it has to come back empty: the boxes are kept one by one.
  EXPECT_FALSE(child<QCheckBox>(form.get(), "chkPodajnik")->isChecked());
  EXPECT_EQ(child<QComboBox>(form.get(), "cbbDrukarka")->currentIndex(), 1);
  EXPECT_TRUE(child<QRadioButton>(form.get(), "rbC6")->isChecked());
}

TEST_F(EnvelopeDialogTest, ThePreviewShowsEveryEnvelopeOfTheGroup) {
  // The real model here, in place of the recording one, so a true preview window opens and its
  // page count can be read.
  EnvelopeModel real;
  form = std::make_unique<TFormEnvelopeF>(nullptr, real, *ini);
  form->presetPeople(QStringLiteral("SERWIS"), QStringLiteral("-- wszyscy --"), QStringLiteral("Serwis"));
  form->show();
  QString pages;
  // Must be in place before the click, which does not return until the preview is closed.
  ModalAnswerer<platform::ReportPreview> preview([&](platform::ReportPreview* window) {
    pages = child<QLabel>(window, "lblPage")->text();
    window->reject();
  });
  clickButton(form.get(), "btnPodgladSmall");
  // One page per member of the group, five in all.
  EXPECT_EQ(pages, QStringLiteral("Strona 1 z 5"));
}

}  // namespace

namespace {

TEST_F(EnvelopeDialogTest, TheOpenersPresetTheBoxesOrTheList) {
  QString sender, group, receiver;
  // Reads the boxes as the opener left them, then rejects the dialog, because the opener blocks
  // until it is closed.
  ModalAnswerer<TFormEnvelopeF> single([&](TFormEnvelopeF* dialog) {
    sender = child<QComboBox>(dialog, "cbbNadawca")->currentText();
    group = child<QComboBox>(dialog, "cbbGrupy")->currentText();
    receiver = child<QComboBox>(dialog, "cbbOdbiorca")->currentText();
    dialog->reject();
  });
  showFormEnvelopeF(nullptr, *ini, QStringLiteral("SERWIS"), QStringLiteral("ZGODA"), QStringLiteral("-- wszyscy --"));
  EXPECT_EQ(sender, QStringLiteral("SERWIS"));
  // The all-label is a choice of the group box too; here it goes with one named receiver.
  EXPECT_EQ(group, QStringLiteral("-- wszyscy --"));
  EXPECT_EQ(receiver, QStringLiteral("ZGODA"));

  QString info;
  ModalAnswerer<TFormEnvelopeF> list([&](TFormEnvelopeF* dialog) {
    info = child<QLabel>(dialog, "printedEnvelopesInfo")->text();
    dialog->reject();
  });
  showFormEnvelopeFList(nullptr, *ini, Envelope::PersonsList(2));
  // The count comes from the size of the list; its two entries are blank.
  EXPECT_EQ(info, QStringLiteral("Liczba wybranych kopert: 2"));
}

}  // namespace

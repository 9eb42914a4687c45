/*
 * Builds the view without a window around it, configures it from constant name tables and then
 * looks its controls up by those names in Qt's object tree. The first test uses three tables to
 * check which controls exist, where they sit and what captions they carry. The second works the
 * controls of one fully equipped view and counts the resulting signals with QSignalSpy. Each view
 * is configured before the first lookup, because the expected names come from the table.
 */
#include "mainwindow/listview/DocumentListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

// The list view alone, named as two lists of the window name theirs: one with every panel, one
// with the navigation and the note only.
namespace {

// Some names are used as they stand, others are stems: "btnPelna" gets First, Prior and so on
// appended, and "Pelna" ends names such as grpNawigacjaPelna. Of the three flags only the second
// brings its own caption, so the others show what the view supplies.
const ListViewNames kFull = {
    "Pelna", "dbgrdPelna", "btnPelna", "checkZaplaconaP", "lblSendConfirmationP", "sbtnNotatkaP", nullptr,
    {"gbSearchP", "rbNumberP", "rbPurchaserP", "rbItemP", "edtWantedP", "btnClearSearchP"},
    {.group = "grpFiltrujP", .filterSwitch = "checkFiltrujP", .period = "cbbOkresP", .from = "sortDateOdP",
     .to = "sortDateDoP", .kindSwitch = "checkRodzajP", .kindBox = "cbbRodzajP", .sellerSwitch = "checkSprzedawcaP",
     .sellerBox = "cbbSprzedawcaP", .buyerBox = "cbbNabywcaP",
     .flags = {{ListFlag::FinalOnly, "checkKoncowaP"}, {ListFlag::TransferOnly, "checkPrzelewoweP", "tylko przelewowe"},
               {ListFlag::UnpaidOnly, "checkNiezaplaconeP"}}}};

// The empty search and filter entries and the null names stand for controls this list lacks; the
// test expects them to be absent from the view, not just hidden.
const ListViewNames kBare = {"Gola", "dbgrdGola", "btnGola", nullptr, nullptr, "sbtnNotatkaG", "Notatka do faktury", {}, {}};

// The gap is inside the search panel here: the purchaser radio is null between two named ones. The
// period has a caption of its own only for its start, which leaves the end with the default "Do".
const ListViewNames kNoPurchaserSearch = {
    "Bez", "dbgrdBez", "btnBez", nullptr, nullptr, "sbtnNotatkaB", nullptr,
    {"gbSearchB", "rbNumberB", nullptr, "rbItemB", "edtWantedB", "btnClearSearchB"},
    {.group = "grpFiltrujB", .filterSwitch = "checkFiltrujB", .period = "cbbOkresB", .from = "sortDateOdB",
     .to = "sortDateDoB", .fromLabel = "Od kiedy"}};

// Searches nested children too, so the panel a control sits in does not matter. Null means that no
// child has both this name and the type T, which the tests use to prove absence as well as
// presence.
template <typename T>
T* named(const QWidget& view, const char* name) {
  return view.findChild<T*>(QLatin1String(name));
}

// Gives the column as x and the row as y. A widget the grid does not hold directly has index -1;
// getItemPosition then leaves the variables alone and the result is (-1, -1).
QPoint cellOf(QGridLayout* grid, QWidget* widget) {
  int row = -1, column = -1, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
  return {column, row};
}

TEST(DocumentListView, NamesTheControlsAsTheListNamesThemAndRemovesWhatItLacks) {
  DocumentListView full;
  full.configure(kFull);
  for (const char* name : {"dbgrdPelna", "btnPelnaFirst", "btnPelnaPrior", "btnPelnaNext", "btnPelnaLast",
                           "btnPelnaRefresh", "btnPelnaDelete", "checkZaplaconaP", "lblSendConfirmationP", "sbtnNotatkaP",
                           "gbSearchP", "rbNumberP", "rbPurchaserP", "rbItemP", "edtWantedP", "btnClearSearchP",
                           "grpFiltrujP", "checkFiltrujP", "cbbOkresP", "sortDateOdP", "sortDateDoP", "checkRodzajP",
                           "cbbRodzajP", "checkSprzedawcaP", "cbbSprzedawcaP", "cbbNabywcaP", "checkKoncowaP",
                           "checkPrzelewoweP", "checkNiezaplaconeP", "scrArchiwumPelna", "grpNawigacjaPelna",
                           "lblNabywcaPelna"})
    EXPECT_NE(named<QWidget>(full, name), nullptr) << name;
  // The seller box is led by its switch, the buyer box by a label.
  EXPECT_EQ(named<QLabel>(full, "lblSprzedawcaPelna"), nullptr);
  // The flags two to a row, in the list's order, with their captions.
  auto* flags = named<QCheckBox>(full, "checkKoncowaP")->parentWidget()->findChild<QGridLayout*>(QStringLiteral("layoutFlagi"));
  // cellOf dereferences the grid, so the test must stop here if the layout was not found.
  ASSERT_NE(flags, nullptr);
  EXPECT_EQ(cellOf(flags, named<QCheckBox>(full, "checkKoncowaP")), QPoint(0, 0));
  EXPECT_EQ(cellOf(flags, named<QCheckBox>(full, "checkPrzelewoweP")), QPoint(1, 0));
  // The third flag has index 2; at two to a row that is column 0 of row 1.
  EXPECT_EQ(cellOf(flags, named<QCheckBox>(full, "checkNiezaplaconeP")), QPoint(0, 1));
  EXPECT_EQ(named<QCheckBox>(full, "checkPrzelewoweP")->text(), QStringLiteral("tylko przelewowe"));
  EXPECT_EQ(named<QCheckBox>(full, "checkKoncowaP")->text(), QStringLiteral("faktury końcowe"));

  DocumentListView bare;
  bare.configure(kBare);
  EXPECT_NE(named<QTableView>(bare, "dbgrdGola"), nullptr);
  EXPECT_EQ(named<QPushButton>(bare, "sbtnNotatkaG")->toolTip(), QStringLiteral("Notatka do faktury"));
  EXPECT_TRUE(bare.findChildren<QGroupBox*>().size() == 1) << "only the navigation is left";
  EXPECT_TRUE(bare.findChildren<QCheckBox*>().isEmpty());
  EXPECT_TRUE(bare.findChildren<QComboBox*>().isEmpty());
  // The accessors return null for a removed control, so code that works with any list has to test
  // them before use.
  EXPECT_EQ(bare.paidBox(), nullptr);
  EXPECT_EQ(bare.filterSwitch(), nullptr);
  // With no radios and no edit the search still answers: by number, with an empty text.
  EXPECT_EQ(bare.searchMode(), DocumentListView::ByNumber);
  EXPECT_EQ(bare.searchText(), QString());

  // Without the purchaser radio the items radio shares the first row.
  DocumentListView two;
  two.configure(kNoPurchaserSearch);
  auto* search = qobject_cast<QGridLayout*>(named<QGroupBox>(two, "gbSearchB")->layout());
  EXPECT_EQ(cellOf(search, named<QRadioButton>(two, "rbItemB")), QPoint(1, 0));
  EXPECT_EQ(cellOf(search, named<QLineEdit>(two, "edtWantedB")), QPoint(-1, -1)) << "the edit is in its row's layout";
  EXPECT_EQ(named<QLabel>(two, "lblOkresOdBez")->text(), QStringLiteral("Od kiedy"));
  EXPECT_EQ(named<QLabel>(two, "lblOkresDoBez")->text(), QStringLiteral("Do"));
  EXPECT_EQ(named<QComboBox>(two, "cbbSprzedawcaB"), nullptr);
  EXPECT_EQ(named<QLabel>(two, "lblSprzedawcaBez"), nullptr);
}

TEST(DocumentListView, AnnouncesWhatTheUserDidWithTheControlsItHolds) {
  DocumentListView view;
  view.configure(kFull);
  QSignalSpy flags(&view, &DocumentListView::flagToggled);
  // setChecked is enough to trigger this signal, unlike that of the paid box below. The seller and
  // kind switches are not among the flags of the table, yet they report through the same signal
  // with values of their own.
  named<QCheckBox>(view, "checkNiezaplaconeP")->setChecked(true);
  named<QCheckBox>(view, "checkSprzedawcaP")->setChecked(true);
  named<QCheckBox>(view, "checkRodzajP")->setChecked(true);
  ASSERT_EQ(flags.size(), 3);
  EXPECT_EQ(flags[0][0].value<ListFlag>(), ListFlag::UnpaidOnly);
  EXPECT_EQ(flags[1][0].value<ListFlag>(), ListFlag::SellerFilter);
  EXPECT_EQ(flags[2][0].value<ListFlag>(), ListFlag::KindFilter);

  // The paid box: the user's click, never a state shown on it by code.
  QSignalSpy paid(&view, &DocumentListView::paidClicked);
  // setChecked emits toggled but not clicked. It leaves the box ticked, so the click that follows
  // unticks it and the signal carries false.
  view.paidBox()->setChecked(true);
  EXPECT_EQ(paid.size(), 0);
  view.paidBox()->click();
  ASSERT_EQ(paid.size(), 1);
  EXPECT_FALSE(paid[0][0].toBool());

  QSignalSpy search(&view, &DocumentListView::searchChanged);
  named<QRadioButton>(view, "rbItemP")->click();
  EXPECT_EQ(view.searchMode(), DocumentListView::InItems);
  named<QRadioButton>(view, "rbPurchaserP")->click();
  EXPECT_EQ(view.searchMode(), DocumentListView::ByPurchaser);
  named<QLineEdit>(view, "edtWantedP")->setText(QStringLiteral("abc"));
  named<QPushButton>(view, "btnClearSearchP")->click();
  // Two radio clicks, a text set by code and the clear button make four steps, but three
  // announcements are expected in all.
  EXPECT_EQ(search.size(), 3);
  EXPECT_EQ(view.searchText(), QString());

  QSignalSpy moves(&view, &DocumentListView::moveClicked);
  named<QAbstractButton>(view, "btnPelnaLast")->click();
  ASSERT_EQ(moves.size(), 1);
  EXPECT_EQ(moves[0][0].value<DocumentListView::Move>(), DocumentListView::Move::Last);

  // The filter switch's controls follow it; the period box only when asked.
  view.enableFilterControls(false, false);
  EXPECT_TRUE(view.periodBox()->isEnabled());
  // The seller switch and the flags are disabled together with the boxes. The list type is spelled
  // out because the pointers are of different widget classes.
  for (QWidget* off : std::initializer_list<QWidget*>{view.dateFrom(), view.dateTo(), view.kindBox(), view.sellerBox(),
                                                      view.buyerBox(), named<QCheckBox>(view, "checkSprzedawcaP"),
                                                      named<QCheckBox>(view, "checkKoncowaP")})
    EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
  // The first argument is the state to set, the second says whether the period box takes part: it
  // stayed enabled after (false, false) and is disabled now.
  view.enableFilterControls(false, true);
  EXPECT_FALSE(view.periodBox()->isEnabled());
}

}  // namespace

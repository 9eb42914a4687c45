// The option controls: a page's binding table is checked whole at compile time, and the
// options reach the control the page bound, never another one.
#include "mainwindow/options/OptionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A form that holds the wares page's option controls, as Ui::WaresPage does.
struct WaresForm {
  QCheckBox* checkNaglowekPkwiu = nullptr;
  QCheckBox* checkNaglowekMiara = nullptr;
  QLineEdit* edtNaglowekMiara = nullptr;
  QLineEdit* edtNaglowekPkwiu = nullptr;
  QComboBox* cbTowaryFiltruj = nullptr;
  QComboBox* cbKontrahenciFiltruj = nullptr;  // another page's control
};

using Binding = OptionControlBinding<WaresForm>;

constexpr Binding kWhole[] = {TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekPkwiu),
                              TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekMiara),
                              TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekMiara),
                              TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekPkwiu),
                              TOCARRA_OPTION_CONTROL(WaresForm, cbTowaryFiltruj)};
constexpr Binding kMissing[] = {TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekPkwiu),
                                TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekMiara),
                                TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekMiara),
                                TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekPkwiu)};
constexpr Binding kTwice[] = {TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekPkwiu),
                              TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekMiara),
                              TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekMiara),
                              TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekPkwiu),
                              TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekPkwiu)};
constexpr Binding kForeign[] = {TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekPkwiu),
                                TOCARRA_OPTION_CONTROL(WaresForm, checkNaglowekMiara),
                                TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekMiara),
                                TOCARRA_OPTION_CONTROL(WaresForm, edtNaglowekPkwiu),
                                TOCARRA_OPTION_CONTROL(WaresForm, cbTowaryFiltruj),
                                TOCARRA_OPTION_CONTROL(WaresForm, cbKontrahenciFiltruj)};

// What a page's static_assert sees: only the whole table of the owner's controls passes.
static_assert(optioncontrols::bindsEveryControlOf(CommandOwner::Wares, kWhole));
static_assert(!optioncontrols::bindsEveryControlOf(CommandOwner::Wares, kMissing));
static_assert(!optioncontrols::bindsEveryControlOf(CommandOwner::Wares, kTwice));
static_assert(!optioncontrols::bindsEveryControlOf(CommandOwner::Wares, kForeign));
static_assert(!optioncontrols::bindsEveryControlOf(CommandOwner::Purchasers, kWhole));

TEST(OptionControls, TheOptionsReachTheControlsThePageBoundAndNoOther) {
  auto pkwiu = std::make_unique<QCheckBox>();
  auto measure = std::make_unique<QLineEdit>();
  auto group = std::make_unique<QComboBox>();
  WaresForm form;
  form.checkNaglowekPkwiu = pkwiu.get();
  form.checkNaglowekMiara = new QCheckBox(pkwiu.get());
  form.edtNaglowekMiara = measure.get();
  form.edtNaglowekPkwiu = new QLineEdit(measure.get());
  form.cbTowaryFiltruj = group.get();

  OptionControls controls;
  controls.bind(form, kWhole);
  EXPECT_EQ(controls.widget(OptionControl::checkNaglowekPkwiu), pkwiu.get());
  EXPECT_EQ(controls.widget(OptionControl::edtNaglowekMiara), measure.get());
  EXPECT_EQ(controls.widget(OptionControl::cbTowaryFiltruj), group.get());

  // A control no page bound (its page is not built) is named in the failure.
  try {
    controls.widget(OptionControl::cbKontrahenciFiltruj);
    ADD_FAILURE() << "an unbound control was found";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "the window has no control cbKontrahenciFiltruj");
  }
  // A control gone with its page is not reached.
  group.reset();
  EXPECT_THROW(controls.widget(OptionControl::cbTowaryFiltruj), std::runtime_error);
}

}  // namespace

/*
 * Copies the stored filter settings of the lists into the window's controls, driven by tables. A
 * Step names a list and its controls in setting order; for each control setStep reads the value
 * with valueOf, takes its type from kindOf, and setControl finds the widget and writes it. Writing
 * can run handlers that change the same preferences, so values are read one at a time and order
 * matters. loadSortControls goes through the document lists, then the cash list, then list 9.
 */
#include "mainwindow/filters/SortConfiguration.h"

#include "mainwindow/sorting/Sorting.h"
#include "platform/widgets/ControlValues.h"
#include "records/classification/CodeTables.h"
#include "records/purchasers/Purchaser.h"
#include "records/sellers/Vendor.h"

#include <QComboBox>
#include <QVariant>

namespace {

// What a control takes from its list's model.
enum class Field {
  Period, DateFrom, DateTo, FilterOn, Unpaid, Overdue, Transfer, BySaleDate, Seller, Buyer, KindFilter, SellerFilter,
  BuyerFilter, Kind, FinalOnly
};

// Pairs a widget's object name with the preference it shows. The name must match the form exactly,
// since a widget that is not found is skipped without notice.
struct Control {
  const char* name;
  Field field;
};

// The list number selects the preferences in Sorting; the controls are then set from first to
// last.
struct Step {
  int list;
  std::vector<Control> controls;
};

using F = Field;

// Steps 2 to 10 and 12: the document lists, each control in the order it is set.
const std::vector<Step>& documentSteps() {
  // The order within a row is part of the data: in list 0 the filter switch follows the period and
  // dates, while in list 1 it comes before them. A handler run by a switch therefore finds
  // different controls already set.
  static const std::vector<Step> steps = {
      {0, {{"cbbOkres0", F::Period}, {"sortDateOd0", F::DateFrom}, {"sortDateDo0", F::DateTo},
           {"checkFiltruj0", F::FilterOn}, {"checkNiezaplacone0", F::Unpaid}, {"checkTerminMinal0", F::Overdue},
           {"checkPrzelewowe0", F::Transfer}, {"checkDataSprzedazy0", F::BySaleDate}, {"cbbSprzedawca0", F::Seller},
           {"cbbNabywca0", F::Buyer}, {"checkRodzaj0", F::KindFilter}, {"checkSprzedawca0", F::SellerFilter},
           {"checkNabywca0", F::BuyerFilter}, {"cbbRodzaj0", F::Kind}}},
      {7, {{"cbbOkres10", F::Period}, {"checkFiltruj10", F::FilterOn}, {"sortDateOd10", F::DateFrom},
           {"sortDateDo10", F::DateTo}, {"checkNiezaplacone10", F::Unpaid}, {"checkTerminMinal10", F::Overdue},
           {"checkPrzelewowe10", F::Transfer}, {"cbbSprzedawca10", F::Seller}, {"cbbNabywca10", F::Buyer}}},
      {1, {{"checkFiltruj1", F::FilterOn}, {"cbbPeriodWz", F::Period}, {"sortDateOd1", F::DateFrom},
           {"sortDateDo1", F::DateTo}, {"checkNiezaplacone1", F::Unpaid}, {"checkTerminMinal1", F::Overdue},
           {"checkPrzelewowe1", F::Transfer}, {"checkDataSprzedazy1", F::BySaleDate}, {"cbbSprzedawca1", F::Seller},
           {"cbbNabywca1", F::Buyer}}},
      {2, {{"checkFiltruj2", F::FilterOn}, {"cbbPeriod2", F::Period}, {"sortDateOd2", F::DateFrom},
           {"sortDateDo2", F::DateTo}, {"checkNiezaplacone2", F::Unpaid}, {"checkTerminMinal2", F::Overdue},
           {"checkPrzelewowe2", F::Transfer}, {"checkDataSprzedazy2", F::BySaleDate}, {"cbbSprzedawca2", F::Seller},
           {"cbbNabywca2", F::Buyer}}},
      {3, {{"checkFiltruj3", F::FilterOn}, {"cbbPeriod3", F::Period}, {"sortDateOd3", F::DateFrom},
           {"sortDateDo3", F::DateTo}, {"checkNiezaplacone3", F::Unpaid}, {"checkTerminMinal3", F::Overdue},
           {"checkPrzelewowe3", F::Transfer}, {"checkDataSprzedazy3", F::BySaleDate}, {"cbbSprzedawca3", F::Seller},
           {"cbbNabywca3", F::Buyer}}},
      {5, {{"checkFiltruj5", F::FilterOn}, {"cbbPeriod5", F::Period}, {"sortDateOd5", F::DateFrom},
           {"sortDateDo5", F::DateTo}, {"checkNiezaplacone5", F::Unpaid}, {"checkTerminMinal5", F::Overdue},
           {"checkPrzelewowe5", F::Transfer}, {"checkKoncowa5", F::FinalOnly}, {"cbbSprzedawca5", F::Seller},
           {"cbbNabywca5", F::Buyer}}},
      {6, {{"checkFiltruj6", F::FilterOn}, {"cbbPeriod6", F::Period}, {"sortDateOd6", F::DateFrom},
           {"sortDateDo6", F::DateTo}, {"checkNiezaplacone6", F::Unpaid}, {"checkTerminMinal6", F::Overdue},
           {"checkPrzelewowe6", F::Transfer}, {"cbbSprzedawca6", F::Seller}, {"cbbNabywca6", F::Buyer}}},
      {4, {{"checkFiltruj4", F::FilterOn}, {"cbbPeriod4", F::Period}, {"sortDateOd4", F::DateFrom},
           {"sortDateDo4", F::DateTo}}},
      {8, {{"cbbOkres20", F::Period}, {"checkFiltruj20", F::FilterOn}, {"sortDateOd20", F::DateFrom},
           {"sortDateDo20", F::DateTo}, {"cbbSprzedawca20", F::Seller}, {"cbbNabywca20", F::Buyer}}},
  };
  return steps;
}

// Kept out of documentSteps because it has to run after the cash list, which is not described by a
// Step.
const Step& rrCorrectionsStep() {
  static const Step step = {9,
                            {{"cbbPeriodKorygujaceRR", F::Period}, {"chkFiltrujKorygujaceRR", F::FilterOn},
                             {"dtpSortBeginningKorygujaceRR", F::DateFrom}, {"dtpSortEndingKorygujaceRR", F::DateTo}}};
  return step;
}

// The type returned for a field has to agree with kindOf, as setControl receives both.
QVariant valueOf(const FilterPreferences& p, Field field) {
  switch (field) {
    case F::Period: return p.getPeriod();
    case F::DateFrom: return p.getDateFrom();
    case F::DateTo: return p.getDateTo();
    case F::FilterOn: return p.getFilterOn();
    case F::Unpaid: return p.getUnpaidOnly();
    case F::Overdue: return p.getOverdueOnly();
    case F::Transfer: return p.getTransferOnly();
    case F::BySaleDate: return p.getBySaleDate();
    case F::Seller: return p.getSeller();
    case F::Buyer: return p.getBuyer();
    case F::KindFilter: return p.getKindFilter();
    case F::SellerFilter: return p.getSellerFilter();
    case F::BuyerFilter: return p.getBuyerFilter();
    // The kind box is searched by item text, so the stored kind is turned into its name here.
    case F::Kind: return documentTypeName(p.getKind());
    case F::FinalOnly: return p.getFinalOnly();
  }
  // The switch has no default, which lets a compiler warn about a Field without a case; the empty
  // value only covers numbers outside the enum.
  return {};
}

QMetaType::Type kindOf(Field field) {
  switch (field) {
    case F::Period: return QMetaType::Int;
    case F::DateFrom:
    case F::DateTo: return QMetaType::QDate;
    case F::Seller:
    case F::Buyer:
    case F::Kind: return QMetaType::QString;
    // The remaining fields are all on/off switches. A new field of another type needs its own
    // case, or it would be written as a Bool.
    default: return QMetaType::Bool;
  }
}

// Boxes that show text are matched against their items, while period boxes, dates and switches go
// to controls::setValue with their type.
void setControl(QWidget* window, const char* name, QMetaType::Type kind, const QVariant& value,
                const PartyBoxFillers& fillers, Field field) {
  auto* control = window->findChild<QWidget*>(QLatin1String(name));
  if (!control) return;  // its page has not got this control yet
  if (auto* box = qobject_cast<QComboBox*>(control)) {
    // Filling comes before the search below, because findText can only find items already in the
    // box. An empty filler leaves the box's items as they are.
    if (field == F::Seller && fillers.sellers) fillers.sellers(box);
    if (field == F::Buyer && fillers.buyers) fillers.buyers(box);
    // The stored ident or kind name picks its item; without one the box shows none.
    if (kind == QMetaType::QString) {
      // findText gives -1 for a text that is not among the items, and index -1 leaves the box with
      // no selection. The preference itself is not touched here.
      controls::setItemIndexQuietly(box, box->findText(value.toString(), Qt::MatchExactly));
      return;
    }
  }
  // A period box arrives here too: its kind is Int, so its number is set as a value and not looked
  // up as text.
  controls::setValue(control, kind, value);
}

void setStep(QWidget* window, Sorting& sorting, const Step& step, const PartyBoxFillers& fillers) {
  // Held by reference, so the next valueOf sees what a handler has just stored. A copy would put
  // outdated values into the later controls.
  const FilterPreferences& preferences = sorting.getPreferences(step.list);
  for (const Control& c : step.controls) {
    // A handler run by an earlier control may change the model: read the value just before.
    setControl(window, c.name, kindOf(c.field), valueOf(preferences, c.field), fillers, c.field);
  }
}

}  // namespace

PartyBoxFillers registerPartyBoxFillers() {
  // The box is filled when the filler is called, not when it is registered, so it offers the
  // sellers known at that moment.
  return {[](QComboBox* box) { Vendor::fillComboBox(box, true); },
          [](QComboBox* box) { Purchaser::fillComboBox(box, QStringLiteral("-- wszyscy --"), true); }};
}

void loadSortControls(QWidget* window, Sorting& sorting, const sortKasa& cash, const PartyBoxFillers& fillers) {
  for (const Step& step : documentSteps()) setStep(window, sorting, step, fillers);
  // The cash list: its period, filter switch, comparison, amount and range. The record is
  // read field by field, as each handler may change it.
  const sortKasa* record = &cash;
  // The value comes as a function so that it is read only once the control is found, directly
  // before it is written. These controls bypass setControl, as none of them needs a party list or
  // a search by text.
  auto set = [&](const char* name, QMetaType::Type kind, const std::function<QVariant()>& value) {
    if (auto* control = window->findChild<QWidget*>(QLatin1String(name))) controls::setValue(control, kind, value());
  };
  set("cbbOkres8", QMetaType::Int, [&] { return QVariant(record->period); });
  set("checkFiltruj8", QMetaType::Bool, [&] { return QVariant(record->filterOn); });
  set("rgSortKwota8", QMetaType::Int, [&] { return QVariant(record->comparison); });
  set("edtKwotaKasa", QMetaType::QString, [&] { return QVariant(record->getAmountText()); });
  set("sortDateOd8", QMetaType::QDate, [&] { return QVariant(record->dateFrom); });
  set("sortDateDo8", QMetaType::QDate, [&] { return QVariant(record->dateTo); });
  // This step has no seller or buyer field, so the fillers are passed along but not called.
  setStep(window, sorting, rrCorrectionsStep(), fillers);
}

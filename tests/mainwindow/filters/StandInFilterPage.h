/*
 * Builds a page of filter controls from lists of names, so that code which finds controls by
 * object name can run without the real pages. The constructor makes one group box per list and
 * hands each name to add, which picks the widget type, caption and change signal from the name's
 * prefix. Those signals append the name to one shared record, which tests read to see what was
 * announced and in which order. Hidden table views supply the grids that the period rows refer to.
 */
#pragma once

#include "mainwindow/filters/PeriodFilters.h"
#include "platform/widgets/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <map>

// The archive's and the orders' filter controls with the names the start-up sets, one group
// per list, the way the pages that own them will lay them out. Each check box records its
// handler runs; so does every control's change, by name.
class StandInFilterPage : public QWidget {
 public:
  StandInFilterPage() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    struct Group {
      const char* title;
      std::vector<const char*> controls;
    };
    // The names decide everything about a control, so they must match those the start-up looks up,
    // and their order within a group is the order of the rows. A name with an unfamiliar prefix
    // becomes a check box.
    const Group groups[] = {
        {"Faktury podstawowe", {"cbbOkres0", "sortDateOd0", "sortDateDo0", "checkFiltruj0", "checkNiezaplacone0",
                               "checkTerminMinal0", "checkPrzelewowe0", "checkDataSprzedazy0", "cbbSprzedawca0",
                               "cbbNabywca0", "checkRodzaj0", "checkSprzedawca0", "checkNabywca0", "cbbRodzaj0",
                               "checkKolorujLumeno"}},
        {"Zagraniczne", {"cbbOkres10", "checkFiltruj10", "sortDateOd10", "sortDateDo10", "checkNiezaplacone10",
                         "checkTerminMinal10", "checkPrzelewowe10", "cbbSprzedawca10", "cbbNabywca10"}},
        {"Dokumenty WZ", {"checkFiltruj1", "cbbPeriodWz", "sortDateOd1", "sortDateDo1", "checkNiezaplacone1",
                          "checkTerminMinal1", "checkPrzelewowe1", "checkDataSprzedazy1", "cbbSprzedawca1", "cbbNabywca1"}},
        {"Pro-forma", {"checkFiltruj2", "cbbPeriod2", "sortDateOd2", "sortDateDo2", "checkNiezaplacone2",
                       "checkTerminMinal2", "checkPrzelewowe2", "checkDataSprzedazy2", "cbbSprzedawca2", "cbbNabywca2"}},
        {"Zakupowe", {"checkFiltruj3", "cbbPeriod3", "sortDateOd3", "sortDateDo3", "checkNiezaplacone3",
                      "checkTerminMinal3", "checkPrzelewowe3", "checkDataSprzedazy3", "cbbSprzedawca3", "cbbNabywca3"}},
        {"Zaliczkowe", {"checkFiltruj5", "cbbPeriod5", "sortDateOd5", "sortDateDo5", "checkNiezaplacone5",
                        "checkTerminMinal5", "checkPrzelewowe5", "checkKoncowa5", "cbbSprzedawca5", "cbbNabywca5"}},
        {"Eksportowe", {"checkFiltruj6", "cbbPeriod6", "sortDateOd6", "sortDateDo6", "checkNiezaplacone6",
                        "checkTerminMinal6", "checkPrzelewowe6", "cbbSprzedawca6", "cbbNabywca6"}},
        {"Korygujące", {"checkFiltruj4", "cbbPeriod4", "sortDateOd4", "sortDateDo4"}},
        {"Zlecenia", {"cbbOkres20", "checkFiltruj20", "sortDateOd20", "sortDateDo20", "cbbSprzedawca20",
                      "cbbNabywca20"}},
        {"Wpłaty KP", {"cbbOkres8", "checkFiltruj8", "rgSortKwota8", "edtKwotaKasa", "sortDateOd8", "sortDateDo8"}},
        {"Korygujące RR", {"cbbPeriodKorygujaceRR", "chkFiltrujKorygujaceRR", "dtpSortBeginningKorygujaceRR",
                           "dtpSortEndingKorygujaceRR"}},
    };
    // Six groups fit in a row: index 5 is the last of the first row, and index 7 goes to row 1,
    // column 1.
    int index = 0;
    for (const Group& g : groups) {
      // Titles contain Polish letters and are decoded as UTF-8; the control names are plain ASCII,
      // for which a Latin-1 view is enough.
      auto* box = new QGroupBox(QString::fromUtf8(g.title), this);
      auto* layout = new QGridLayout(box);
      layout->setVerticalSpacing(2);
      // The row after the last control takes the spare height, which keeps the controls of a short
      // group at the top. With four controls in rows 0 to 3, row 4 stretches.
      layout->setRowStretch(int(g.controls.size()), 1);
      int row = 0;
      for (const char* name : g.controls) add(box, layout, row++, QLatin1String(name));
      grid->addWidget(box, index / 6, index % 6);
      ++index;
    }
    // These views have no model and stay out of the layout. They need only exist under their
    // names, as children of the page, to be found and passed to the period handlers.
    for (const char* name : {"dbgrdLumeno0", "dbgrdWZ", "dbgrdLumeno1", "dbgrdLumeno7", "dbgrdLumeno4",
                             "dbgrdLumeno3", "dbgrdLumeno2", "dbgrdLumenoZagraniczne", "dbgrdKorygujaceRR",
                             "dbgrdArchiwum20"}) {
      auto* view = new QTableView(this);
      view->setObjectName(QLatin1String(name));
      view->hide();
    }
  }

  // The controls whose change ran, in order (check boxes and edits announce theirs; combos
  // and pickers set by code do not).
  std::vector<QString> announced;

 private:
  // The prefixes are tested from the specific to the general: the period combos must be caught
  // before the plain "cbb" branch, which would leave them without period items. Period combos and
  // check boxes are named and placed in their own branches and return early; the others share the
  // steps at the end.
  void add(QGroupBox* box, QGridLayout* layout, int row, const QString& name) {
    QWidget* control = nullptr;
    QString caption = name;
    if (name.startsWith(QLatin1String("cbbOkres")) || name.startsWith(QLatin1String("cbbPeriod"))) {
      auto* combo = new QComboBox(box);
      combo->addItems(periodItems());
      // Connected after the items are added, since the first item moves the index from -1 to 0 and
      // would be recorded as a change. The signal also fires when code picks another index, so a
      // period set at start-up stays out of the record only if signals are blocked meanwhile. The
      // name is captured by value because the parameter is gone by the time the signal comes.
      connect(combo, &QComboBox::currentIndexChanged, this, [this, name] { announced.push_back(name); });
      combo->setObjectName(name);
      combo->setToolTip(QStringLiteral("Okres"));
      layout->addWidget(combo, row, 0, 1, 2);  // the whole width: the longest period fits
      return;
    } else if (name.startsWith(QLatin1String("cbb"))) {
      auto* combo = new QComboBox(box);
      // Only the kind box has fixed items, added before the connection so that they are not
      // recorded. Seller and buyer boxes start empty, with index -1, until a test's fill functions
      // give them items.
      if (name == QLatin1String("cbbRodzaj0"))
        combo->addItems({QStringLiteral("faktura"), QStringLiteral("rachunek"), QStringLiteral("paragon")});
      connect(combo, &QComboBox::currentIndexChanged, this, [this, name] { announced.push_back(name); });
      control = combo;
      caption = name.contains(QLatin1String("Sprzedawca")) ? QStringLiteral("Sprzedawca")
                : name.contains(QLatin1String("Nabywca"))  ? QStringLiteral("Nabywca")
                                                           : QStringLiteral("Rodzaj");
    } else if (name.startsWith(QLatin1String("sortDate")) || name.startsWith(QLatin1String("dtp"))) {
      auto* picker = new QDateEdit(box);
      picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
      picker->setCalendarPopup(true);
      connect(picker, &QDateEdit::dateChanged, this, [this, name] { announced.push_back(name); });
      control = picker;
      // The main lists mark their pickers with "Od" or "Do", the correcting RR list with
      // "Beginning" or "Ending". Thus sortDateOd10 is captioned "Od", and
      // dtpSortEndingKorygujaceRR falls through to "Do".
      caption = name.contains(QLatin1String("Od")) || name.contains(QLatin1String("Beginning")) ? QStringLiteral("Od")
                                                                                                  : QStringLiteral("Do");
    } else if (name == QLatin1String("rgSortKwota8")) {
      auto* group = new RadioGroup(box);
      group->setItems({QStringLiteral("mniejsza"), QStringLiteral("równa"), QStringLiteral("większa")});
      connect(group, &RadioGroup::clicked, this, [this, name] { announced.push_back(name); });
      control = group;
      caption = QStringLiteral("Kwota");
    } else if (name == QLatin1String("edtKwotaKasa")) {
      auto* edit = new QLineEdit(box);
      // textChanged, unlike textEdited, also fires for text set by code, so an amount restored at
      // start-up is recorded when it differs from the empty text.
      connect(edit, &QLineEdit::textChanged, this, [this, name] { announced.push_back(name); });
      control = edit;
      caption = QStringLiteral("Kwota");
    } else {
      auto* check = new QCheckBox(checkCaption(name), box);
      // toggled fires for a click and for setChecked alike, but only when the state changes:
      // clearing a box that is already clear records nothing.
      connect(check, &QCheckBox::toggled, this, [this, name] { announced.push_back(name); });
      check->setObjectName(name);
      layout->addWidget(check, row, 0, 1, 2);
      return;
    }
    // The branches that reach this point have all set control. The name is given last, which is
    // soon enough because the handlers captured their own copy.
    control->setObjectName(name);
    // A long ident does not widen its box: the page keeps its width, the box elides.
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      // The size hint now follows the minimum length of six characters and not the longest item.
      // Period combos returned earlier and keep their default policy.
      combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      combo->setMinimumContentsLength(6);
    }
    layout->addWidget(new QLabel(caption, box), row, 0);
    layout->addWidget(control, row, 1);
  }

  // Drops the list number by matching prefixes: checkNiezaplacone10 gives "Niezapłacone". No key
  // is a prefix of another, so the map's order does not matter; if one were added, the shorter key
  // would sort first and win.
  static QString checkCaption(const QString& name) {
    static const std::map<QString, QString> captions = {
        {QStringLiteral("checkFiltruj"), QStringLiteral("Filtruj")},
        {QStringLiteral("chkFiltruj"), QStringLiteral("Filtruj")},
        {QStringLiteral("checkNiezaplacone"), QStringLiteral("Niezapłacone")},
        {QStringLiteral("checkTerminMinal"), QStringLiteral("Termin minął")},
        {QStringLiteral("checkPrzelewowe"), QStringLiteral("Przelewowe")},
        {QStringLiteral("checkDataSprzedazy"), QStringLiteral("Wg daty sprzedaży")},
        {QStringLiteral("checkRodzaj"), QStringLiteral("Rodzaj")},
        {QStringLiteral("checkSprzedawca"), QStringLiteral("Sprzedawca")},
        {QStringLiteral("checkNabywca"), QStringLiteral("Nabywca")},
        {QStringLiteral("checkKoncowa"), QStringLiteral("Tylko końcowe")},
        {QStringLiteral("checkKolorujLumeno"), QStringLiteral("koloruj dokumenty w archiwum")},
    };
    for (const auto& [prefix, caption] : captions)
      if (name.startsWith(prefix)) return caption;
    // A check box without an entry shows its own name, so a missing caption is visible on the
    // page.
    return name;
  }
};

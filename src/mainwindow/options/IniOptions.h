#pragma once

#include "mainwindow/commands/Command.h"
#include "mainwindow/options/OptionControl.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class CommandTable;
class IIniFile;
class MainWindowModel;
class QWidget;

// The main window's options kept in the INI file: one row per key with its section, how it
// is stored, its default, the control that shows it and the start-up step that reads it.
// One loop reads the rows of a step in table order; one loop writes every written key in
// the closing order.
namespace options {

class RangedIni;

// How a key is stored: a bool ("1"/"0"), an int read as a tick (not 0), an int, a text, a date.
enum class Storage { Bool, IntFlag, Int, Text, Date };

// The step that reads a row.
enum class Step {
  SettingsTab,   // the settings tab's part of the options
  IssueTab,      // the issue tab's part
  Further,       // remarks mode, rates, registers, seller, ledger
  GroupBoxes,    // the chosen groups, once the group boxes are filled
  Numbering,     // the date of the last numbering check
  PrintOptions,  // the print options, before the print settings take them
  ProgramLine,   // the program line of the printouts, after them
  Elsewhere,     // read by the step of another concern (window size, caption, lists, currency)
};

// What a row's own reading and writing may reach.
struct Context {
  MainWindowModel& model;
  CommandTable& commands;
  IIniFile& ini;
  // The INI file as ini wraps it, when it refuses stored values outside their rows' ranges.
  RangedIni* ranged = nullptr;

  // The control as its page bound it; throws when no page bound it.
  QWidget* control(OptionControl control) const;
  template <class T>
  T* control(OptionControl control) const;
};

struct Option;
using Action = std::function<void(const Context&, const Option&)>;
using DefaultOf = std::function<QVariant(const Context&)>;
// Whether a stored text is a value the row's control allows.
using Allowed = std::function<bool(const Context&, const Option&, const QString& stored)>;

struct Option {
  QString section;
  QString key;
  Storage storage = Storage::Text;
  // The value of a missing key; when invalid, defaultOf gives it, and without that the
  // control's designed value is the default.
  QVariant defaultValue;
  std::optional<OptionControl> control;  // none for a key that sets no control
  Step step = Step::SettingsTab;
  std::vector<Command> afterRead;  // commands run once the value is in place, in this order
  Action read;            // the row's own reading, in place of the control's
  Action write;           // the row's own writing, in place of the control's
  DefaultOf defaultOf;
  // The values the control allows for a number stored (an item index within its items, a
  // size, a margin, a number of copies, a VAT rate); none: any. A stored value outside them
  // is not taken: the row reads its default (see RangedIni).
  Allowed allowed;
  bool written = true;    // false: read at start, written by no one here

  QVariant defaultFor(const Context& context) const;
};

// Every row in the order of the table.
const std::vector<Option>& table();
// The keys in the order the closing writes them: (section, key), and an empty pair where
// the filter settings of the document lists are stored.
const std::vector<std::pair<QString, QString>>& writeOrder();
// The row of a key.
const Option& option(const QString& section, const QString& key);

// Reads the rows of a step in table order. A failure stops at its row and is thrown; the
// rows after it keep their controls' values.
void read(const Context& context, Step step);
// Reads one row.
void readOption(const Context& context, const Option& row);
// Writes every written key in the closing order, the document lists' filter settings where
// the order has them. A failure stops at its key and is thrown; the keys written so far stay.
void write(const Context& context);
void writeOption(const Context& context, const Option& row);

}  // namespace options

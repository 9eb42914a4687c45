#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace platform {

// Where a combo box that lists every record of a long register takes its texts from.
struct ComboSource {
  // Every text, in the box's order: the long reading, made when the user opens the box.
  std::function<QStringList()> all;
  // Up to `limit` texts that begin with a prefix whatever its letter case, in the box's order.
  std::function<QStringList(const QString& prefix, int limit)> beginningWith;
};

// Fills the box with its leading items (an empty one, "all"…) and `current` alone. The other
// texts come when the user asks for them: every one when he opens the box or moves through it
// (arrow keys, the wheel), and those that begin with what he types as he types it (the box's
// own type-ahead and completion then find them). Until then the box holds a handful of items
// instead of a register's thousands.
void fillComboOnDemand(QComboBox* combo, const QStringList& leading, const QString& current, ComboSource source);

// For a box filled on demand: makes `text` one of its items when its source has it, so that
// code can choose it (a stored choice, a text typed elsewhere). Any other box is left alone.
void ensureComboText(QComboBox* combo, const QString& text);

// Whether the box still waits for the texts it lists on demand.
bool fillsOnDemand(const QComboBox* combo);

}  // namespace platform

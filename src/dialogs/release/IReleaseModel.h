#pragma once

#include "documents/base/OutputMode.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

// One item of the invoice as the release dialog lists it.
struct ReleaseItemRow {
  int lp = 0;
  QString name;
  double quantity = 0;
  QString unit;
  bool release = false;  // leaves with this note
};

// What the release note prints besides its items.
struct ReleaseNoteFields {
  QString remarks;
  bool printPrices = false;
  QDate releaseDate;
  QString headerText;
};

// What the goods release dialog asks of the release note for a stored invoice. The model
// shows its own messages.
class IReleaseModel {
 public:
  virtual ~IReleaseModel() = default;
  virtual QString number() const = 0;
  virtual QString purchaserCompany() const = 0;
  // The header and the prices switch as stored in INI "Wydanie" (or as last printed).
  virtual QString headerText() const = 0;
  virtual bool printPrices() const = 0;
  // The remarks switch and text kept under "WzNotes".
  virtual std::pair<bool, QString> remarks() const = 0;
  // Reads the invoice's items: all of them, or those not yet released. True when released
  // items were left out.
  virtual bool loadItems(bool showAll) = 0;
  virtual std::vector<ReleaseItemRow> items() const = 0;
  virtual void setRelease(int index, bool release) = 0;
  virtual void selectAll(bool release) = 0;
  // The note of the items marked to leave in an output mode (preview, print, PDF).
  // A print or PDF that came out records those items as released on the invoice (told when
  // that fails). True when the note came out.
  virtual bool output(const ReleaseNoteFields& fields, OutputMode mode) = 0;
  // Keeps the remarks under "WzNotes" and the header and prices switch of the last output.
  virtual void close(bool remarksOn, const QString& remarksText) = 0;
};

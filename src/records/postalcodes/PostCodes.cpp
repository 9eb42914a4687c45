#include "records/postalcodes/PostCodes.h"

#include "core/app/App.h"
#include "core/log/Logging.h"
#include "database/DatabaseHooks.h"
#include "platform/firebird/Connection.h"
#include "platform/firebird/Dataset.h"
#include "platform/text/ErrorText.h"
#include "records/common/RecordSupport.h"

#include <QComboBox>

namespace {
const QString kSource = QStringLiteral("CommonCode/class/PostCodes");
// A Polish postal code: two digits, a hyphen, three digits.
constexpr int kPostalCodeLength = 6;
}  // namespace

PostCodes::PostCodes(const QString& databasePath, ILogging& log, const QString& password)
    : log_(log), connection_(std::make_unique<platform::Connection>(QStringLiteral("PostCodes"))) {
  // The path alone: the file is opened on this machine, never through a named server.
  connection_->setDatabaseName(databasePath);
  connection_->setUser(QStringLiteral("SYSDBA"));
  connection_->setPassword(password);
  query_ = std::make_unique<platform::Dataset>(QStringLiteral("PostCodesQuery"), connection_.get());
  query_->setSql(QStringLiteral("SELECT V FROM T WHERE C = ?"));
}

PostCodes::~PostCodes() {
  query_.reset();
  try {
    connection_->close(false);
  } catch (...) {
    // Closing a lookup connection at shut-down has nobody left to tell.
  }
  connection_.reset();
}

void PostCodes::release() { delete this; }

void PostCodes::fill(const QString& postalCode, QComboBox* placeCombo) {
  if (!placeCombo || postalCode.size() != kPostalCodeLength) return;
  const QString typed = placeCombo->currentText();
  const QSignalBlocker blocker(placeCombo);
  placeCombo->clear();
  bool failed = false;
  try {
    if (!connection_->isOpen()) connection_->open();
    query_->setParams({postalCode});
    query_->open();
    for (query_->first(); !query_->eof(); query_->next()) placeCombo->addItem(query_->asString(QStringLiteral("V")));
  } catch (const std::exception& e) {
    failed = true;
    log_.error(kSource + QStringLiteral(" PostCodes::fill ") + platform::errorText(e));
  }
  if (typed.isEmpty()) {
    if (placeCombo->count() > 0) placeCombo->setCurrentIndex(0);
  } else if (const int match = placeCombo->findText(typed, Qt::MatchFixedString); match >= 0) {
    placeCombo->setCurrentIndex(match);
  } else {
    placeCombo->setCurrentIndex(-1);
    placeCombo->setEditText(typed);
  }
  // The connection stays open for the next lookup (attaching costs tens of milliseconds);
  // after a failure it is closed, so that the next lookup starts afresh.
  try {
    query_->close();
    if (failed) connection_->close(false);
  } catch (const std::exception& e) {
    log_.error(kSource + QStringLiteral(" PostCodes::fill ") + platform::errorText(e));
  }
}

ReleasePtr<IPostCodes> newPostCodes(const QString& databasePath, ILogging& log) {
  return newPostCodes(databasePath, log, databaseAdminPassword(getIniFile()));
}

ReleasePtr<IPostCodes> newPostCodes(const QString& databasePath, ILogging& log, const QString& password) {
  return ReleasePtr<IPostCodes>(new PostCodes(databasePath, log, password));
}

/*
 * Runs backup and restore as actions of Firebird's service manager. Each call attaches to the
 * manager, builds a parameter block with the action and the two paths, starts it and reads the
 * service's output until it ends. Afterwards the expected file is checked on disk, so a run that
 * ended quietly without a result still throws.
 */
#include "platform/firebird/BackupService.h"

#include "platform/firebird/FbApi.h"
#include "platform/text/Cp1250.h"

#include <QFile>

namespace platform {

using namespace Firebird;

namespace {

// The service manager of the embedded engine, detached when the owner ends.
class ServiceManager {
 public:
  explicit ServiceManager(const ServiceLogin& login) {
    fb::ensureLockFolder();
    fb::Handle<IXpbBuilder> spb(
        fb::call([&](auto* s) { return fb::util()->getXpbBuilder(s, IXpbBuilder::SPB_ATTACH, nullptr, 0); }));
    fb::call([&](auto* s) {
      spb->insertString(s, isc_spb_user_name, toCp1250(login.user).constData());
      if (!login.password.isEmpty()) spb->insertString(s, isc_spb_password, toCp1250(login.password).constData());
      return 0;
    });
    // The buffer belongs to the builder, which therefore has to live until the attach below is
    // done.
    const unsigned length = fb::call([&](auto* s) { return spb->getBufferLength(s); });
    const unsigned char* buffer = fb::call([&](auto* s) { return spb->getBuffer(s); });
    service_ = fb::call([&](auto* s) { return fb::provider()->attachServiceManager(s, "service_mgr", length, buffer); });
  }
  ServiceManager(const ServiceManager&) = delete;
  ServiceManager& operator=(const ServiceManager&) = delete;
  ~ServiceManager() {
    if (!service_) return;
    // A successful detach also gives up the interface reference; when it fails, the reference is
    // still held and is released here instead.
    if (!fb::tryCall([&](auto* s) {
          service_->detach(s);
          return 0;
        }))
      service_->release();
  }

  // Starts the action and waits for its end; the service's error is thrown by the query.
  void run(IXpbBuilder* start) {
    const unsigned length = fb::call([&](auto* s) { return start->getBufferLength(s); });
    const unsigned char* buffer = fb::call([&](auto* s) { return start->getBuffer(s); });
    fb::call([&](auto* s) {
      service_->start(s, length, buffer);
      return 0;
    });
    const unsigned char items[] = {isc_info_svc_line};
    unsigned char result[4096];
    for (;;) {
      fb::call([&](auto* s) {
        // Each query waits for the next output line, so the loop keeps the caller blocked for as
        // long as the service works.
        service_->query(s, 0, nullptr, sizeof items, items, sizeof result, result);
        return 0;
      });
      // A line of length 0 (or the end tag) means the service has finished.
      if (result[0] != isc_info_svc_line) break;
      // The length follows the tag as two bytes, low byte first: 0x2C and 0x01 give 44 + 256 =
      // 300.
      const int lineLength = result[1] | (result[2] << 8);
      if (lineLength == 0) break;
    }
  }

 private:
  IService* service_ = nullptr;
};

// The action tag goes in first, because the parameters added after it are read as belonging to
// that action.
fb::Handle<IXpbBuilder> startBuilder(unsigned char action) {
  fb::Handle<IXpbBuilder> spb(
      fb::call([&](auto* s) { return fb::util()->getXpbBuilder(s, IXpbBuilder::SPB_START, nullptr, 0); }));
  fb::call([&](auto* s) {
    spb->insertTag(s, action);
    return 0;
  });
  return spb;
}

void insertPath(IXpbBuilder* spb, unsigned char tag, const QString& path) {
  // Kept in a local variable so that the pointer passed to the builder stays valid during the
  // call.
  const QByteArray name = QFile::encodeName(path);
  fb::call([&](auto* s) {
    spb->insertString(s, tag, name.constData());
    return 0;
  });
}

}  // namespace

void backupDatabase(const QString& databasePath, const QString& backupFile, const ServiceLogin& login) {
  ServiceManager manager(login);
  fb::Handle<IXpbBuilder> spb = startBuilder(isc_action_svc_backup);
  insertPath(spb.get(), isc_spb_dbname, databasePath);
  insertPath(spb.get(), isc_spb_bkp_file, backupFile);
  fb::call([&](auto* s) {
    // Verbose output gives run() lines to read while the backup proceeds.
    spb->insertTag(s, isc_spb_verbose);
    return 0;
  });
  manager.run(spb.get());
  // The size of a missing file is 0 too, so this catches both an absent and an empty backup.
  if (QFile(backupFile).size() <= 0) throw DatabaseError(QStringLiteral("The backup file was not written: ") + backupFile);
}

void restoreDatabase(const QString& backupFile, const QString& databasePath, const ServiceLogin& login) {
  // Checked before the service is attached, so a refused restore starts nothing.
  if (QFile::exists(databasePath)) throw DatabaseError(QStringLiteral("The database file exists: ") + databasePath);
  ServiceManager manager(login);
  fb::Handle<IXpbBuilder> spb = startBuilder(isc_action_svc_restore);
  insertPath(spb.get(), isc_spb_bkp_file, backupFile);
  insertPath(spb.get(), isc_spb_dbname, databasePath);
  fb::call([&](auto* s) {
    // The create option makes the engine itself refuse an existing database, which also covers a
    // file that appears after the check above.
    spb->insertInt(s, isc_spb_options, isc_spb_res_create);
    spb->insertTag(s, isc_spb_verbose);
    return 0;
  });
  manager.run(spb.get());
  if (!QFile::exists(databasePath)) throw DatabaseError(QStringLiteral("The database was not restored: ") + databasePath);
}

}  // namespace platform

/*
 * Changes a setting in a database file's header by attaching to the file with that setting among
 * the attach parameters and detaching again. Both public functions only choose the parameter and
 * turn their flag into 1 or 0.
 */
#include "platform/firebird/DatabaseFile.h"

#include "platform/firebird/FbApi.h"

#include <QFile>

namespace platform {

using namespace Firebird;

namespace {

// Attaches to the file with one header setting in the attach parameters, which the engine
// writes into the file, and detaches.
void attachSetting(const QString& path, unsigned char tag, int value) {
  fb::Handle<IXpbBuilder> dpb(fb::call([](auto* s) { return fb::util()->getXpbBuilder(s, IXpbBuilder::DPB, nullptr, 0); }));
  fb::call([&](auto* s) {
    dpb->insertString(s, isc_dpb_user_name, "SYSDBA");
    dpb->insertInt(s, tag, value);
    return 0;
  });
  // The builder owns this buffer, so it has to stay alive until the attach has read it.
  const unsigned length = fb::call([&](auto* s) { return dpb->getBufferLength(s); });
  const unsigned char* buffer = fb::call([&](auto* s) { return dpb->getBuffer(s); });
  const QByteArray target = QFile::encodeName(path);
  fb::Handle<IAttachment> attachment(
      fb::call([&](auto* s) { return fb::provider()->attachDatabase(s, target.constData(), length, buffer); }));
  fb::call([&](auto* s) {
    attachment->detach(s);
    return 0;
  });
  // The detach has ended the attachment, so the handle is made to let go of it.
  attachment.release();
}

}  // namespace

void setForcedWrites(const QString& path, bool on) { attachSetting(path, isc_dpb_force_write, on ? 1 : 0); }

void setReadOnly(const QString& path, bool readOnly) { attachSetting(path, isc_dpb_set_db_readonly, readOnly ? 1 : 0); }

}  // namespace platform

// The header page's backup state, as a copy taken in the engine's backup state must have it
// cleared (and nothing else changed) before it opens without its delta file.

#include "platform/firebird/HeaderPage.h"

#include <QByteArray>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using platform::headerpage::BackupState;

// A header page of Firebird 3 (8 KiB pages) whose flags hold the value.
QByteArray headerWithFlags(quint16 flags) {
  QByteArray head(platform::headerpage::kBackupStateFields, '\0');
  head[0] = 1;
  qToLittleEndian<quint16>(8192, head.data() + 16);
  qToLittleEndian<quint16>(0x800C, head.data() + 18);
  qToLittleEndian<quint16>(flags, head.data() + 42);
  return head;
}

quint16 flagsOf(const QByteArray& head) { return qFromLittleEndian<quint16>(head.constData() + 42); }

TEST(HeaderPageTest, TheBackupStateIsReadFromTheFlags) {
  const struct {
    quint16 flags;
    BackupState state;
  } cases[] = {
      {0x0000, BackupState::Normal},  {0x0012, BackupState::Normal},  // forced writes and other flags
      {0x0400, BackupState::Locked},  {0x0412, BackupState::Locked},
      {0x0800, BackupState::Merging}, {0x0C00, BackupState::Merging},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    const QByteArray head = headerWithFlags(c.flags);
    EXPECT_EQ(platform::headerpage::backupState(head.constData()), c.state);
    EXPECT_EQ(platform::headerpage::pageSize(head.constData(), head.size()), 8192);
  }
}

// The copy is read in pieces at any offset: the state is cleared in the piece that holds
// it, whole or cut, and no other byte changes.
TEST(HeaderPageTest, ClearingTheStateTouchesOnlyItsBits) {
  const QByteArray locked = headerWithFlags(0xF212 | 0x0400);
  const struct {
    qint64 offset;
    qint64 size;
    bool holdsState;
  } pieces[] = {
      {0, 44, true}, {43, 1, true}, {40, 4, true}, {0, 43, false}, {42, 1, false}, {44, 100, false},
  };
  for (const auto& p : pieces) {
    SCOPED_TRACE(QStringLiteral("%1+%2").arg(p.offset).arg(p.size).toStdString());
    QByteArray file = locked + QByteArray(100, '\x0C');
    QByteArray piece = file.mid(p.offset, p.size);
    platform::headerpage::clearBackupState(p.offset, piece.data(), piece.size());
    file.replace(p.offset, p.size, piece);
    EXPECT_EQ(flagsOf(file), p.holdsState ? 0xF212 : 0xF612);
    EXPECT_EQ(file.left(42), locked.left(42));
    EXPECT_EQ(file.mid(44), QByteArray(100, '\x0C'));
  }
}

}  // namespace

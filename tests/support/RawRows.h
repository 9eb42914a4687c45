#pragma once

// The bare reading of a statement through the Firebird OO API, for the floors of the
// benchmarks: the text sent as it is (its values written in it), every row fetched into the
// message buffer and left undecoded, in a read-only snapshot of its own.

#include "platform/firebird/Connection.h"
#include "platform/text/Cp1250.h"

#include <firebird/Interface.h>

#include <QString>

#include <vector>

// The number of rows the statement gives.
inline qint64 rawRowCount(platform::Connection& db, const QString& sql) {
  Firebird::ThrowStatusWrapper status(Firebird::fb_get_master_interface()->getStatus());
  const QByteArray text = platform::toCp1250(sql);
  const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
  Firebird::ITransaction* transaction = db.handle()->startTransaction(&status, sizeof tpb, tpb);
  Firebird::IStatement* statement = db.handle()->prepare(&status, transaction, unsigned(text.size()), text.constData(),
                                                         3, Firebird::IStatement::PREPARE_PREFETCH_METADATA);
  Firebird::IMessageMetadata* output = statement->getOutputMetadata(&status);
  std::vector<unsigned char> buffer(output->getMessageLength(&status));
  Firebird::IResultSet* rows = statement->openCursor(&status, transaction, nullptr, nullptr, output, 0);
  qint64 count = 0;
  while (rows->fetchNext(&status, buffer.data()) == Firebird::IStatus::RESULT_OK) ++count;
  rows->close(&status);
  output->release();
  statement->free(&status);
  transaction->commit(&status);
  status.dispose();
  return count;
}

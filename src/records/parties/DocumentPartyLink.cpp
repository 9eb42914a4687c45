/*
 * Stores the trimmed party key in a document row and clears the snapshot unless an edited row
 * already named that party.
 */
#include "records/parties/DocumentPartyLink.h"

#include "core/convert/Converter.h"
#include "platform/firebird/Dataset.h"

void setDocumentParty(platform::Dataset& document, const QString& partyColumn, const QString& snapshotColumn,
                      const QString& ident) {
  const QString party = trimText(ident);
  // Compared before the write below replaces the stored key.
  const bool sameParty = document.state() == platform::DatasetState::Edit &&
                         trimText(document.asString(partyColumn)) == party;
  document.setValue(partyColumn, party);
  if (!sameParty) document.setValue(snapshotColumn, QVariant());
}

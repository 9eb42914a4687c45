#pragma once

#include "records/parties/Envelope.h"

#include <QString>

class CorrectingNote;
class IColors;
class IConfiguration;
class IIniFile;
class ILogging;
class IMailService;
struct MailServiceSenderData;

// The windows the archive opens over itself: the correcting-note editor and the envelope
// dialog, preset with one sender and receiver or holding a ready list of envelopes. The page
// holds the program's implementation; tests hand it a double.
class IArchiveDialogs {
 public:
  virtual ~IArchiveDialogs() = default;

  virtual void correctingNote(CorrectingNote& note) = 0;
  // The envelope dialog with that seller, receiver and purchaser group chosen.
  virtual void envelope(const QString& seller, const QString& receiver, const QString& group) = 0;
  // The envelope dialog printing one envelope per pair of the list.
  virtual void envelopeList(Envelope::PersonsList list) = 0;

  // ---- output of stored documents
  // The mail dialog before a mailing: true when it ended with the service connected and
  // holding the message. severalRecipients hides its recipient panel (each document goes to
  // its own purchaser); recipient is the address it offers otherwise.
  virtual bool mailSettings(IMailService& mail, IConfiguration& configuration, IIniFile& ini, IColors* colors,
                            ILogging& log, const MailServiceSenderData& sender, bool severalRecipients,
                            const QString& recipient) = 0;
};

#pragma once

#include "documents/base/OutputMode.h"
#include "documents/envelopes/EnvelopePrintout.h"

#include <QString>

#include <optional>

class QComboBox;

// What the envelope dialog asks of the sellers, the contractors and the printout. The model
// shows its own messages.
class IEnvelopeModel {
 public:
  virtual ~IEnvelopeModel() = default;
  // The visible sellers, the contractor groups (the all-label first), the contractors of a
  // group and the installed printers (the one at the index chosen).
  virtual void fillSenders(QComboBox* box) = 0;
  virtual void fillGroups(QComboBox* box) = 0;
  virtual void fillReceivers(QComboBox* box, const QString& group) = 0;
  virtual void fillPrinters(QComboBox* box, int index) = 0;
  // The sender block of a seller; an unknown or empty ident gives an empty block silently.
  virtual Envelope::Sender sender(const QString& ident) = 0;
  // The receiver block of a contractor; none for an empty ident, and none with message 117
  // for an unknown one.
  virtual std::optional<Envelope::Person> receiver(const QString& ident) = 0;
  // Shows (Preview) or prints (Print) the envelopes; false when nothing came out.
  virtual bool run(const Envelope::Data& data, OutputMode mode) = 0;
};

// The envelope dialog's model over the seller and contractor records and EnvelopePrintout.
class EnvelopeModel : public IEnvelopeModel {
 public:
  void fillSenders(QComboBox* box) override;
  void fillGroups(QComboBox* box) override;
  void fillReceivers(QComboBox* box, const QString& group) override;
  void fillPrinters(QComboBox* box, int index) override;
  Envelope::Sender sender(const QString& ident) override;
  std::optional<Envelope::Person> receiver(const QString& ident) override;
  bool run(const Envelope::Data& data, OutputMode mode) override;
};

#pragma once

#include <QByteArray>
#include <QString>

// The parties of an envelope as the envelope printing dialogs take them: a purchaser
// fills the receiver, a seller the sender (with its logo when it prints one).
namespace Envelope {

struct Person {
  QString company;
  QString name;
  QString street;
  QString postalCode;
  QString place;
  QString country;
};

// The same six texts, and the logo.
struct Sender : Person {
  // The seller's logo as stored (the bytes of a picture file), or empty.
  QByteArray logo;
};

}  // namespace Envelope

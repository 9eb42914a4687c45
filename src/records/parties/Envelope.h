#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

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

// One envelope: who sends it and to whom.
struct Pair {
  Sender sender;
  Person receiver;
};

// The envelopes of one run, in the order they print.
using PersonsList = std::vector<Pair>;

}  // namespace Envelope

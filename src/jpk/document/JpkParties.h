#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class ILogging;
class JpkSnapshot;

namespace platform {
class Statement;
}  // namespace platform

// What a JPK row tells of a party (a contractor or a seller).
struct JpkParty {
  QString nip;          // as stored
  QString name;         // the company name, or the first name and surname without one
  QString address;      // one line without the country
  QString countryCode;
};

// The parties of one document, each read once however many rows name it. A party that
// does not exist gives empty texts; the file's rows are still written, and at the end the
// user is told once (message 117) and the log names the missing parties and their rows.
// While a Reading lives, the contractors are read in the document's snapshot by one query
// prepared once, rather than each through the data module's table.
class JpkParties {
 public:
  class Reading {
   public:
    Reading(JpkParties& parties, JpkSnapshot& snapshot);
    ~Reading();
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;

   private:
    JpkParties& parties_;
  };

  JpkParties();
  ~JpkParties();

  const JpkParty& purchaser(const QString& ident, const QString& documentNumber);
  const JpkParty& vendor(const QString& ident, const QString& documentNumber);

  bool anyMissing() const { return !missing_.isEmpty(); }
  // Message 117 once and one error line "<source>missing: <ident> (<numbers>); …" when a
  // party was missing; nothing otherwise.
  void reportMissing(ILogging& log, const QString& source) const;

 private:
  template <class Loader>
  const JpkParty& find(QHash<QString, JpkParty>& cache, QHash<QString, bool>& found, const QString& ident,
                       const QString& documentNumber, Loader load);

  bool readPurchaser(const QString& ident, JpkParty& party);

  std::unique_ptr<platform::Statement> purchaserQuery_;
  QHash<QString, JpkParty> purchasers_, vendors_;
  QHash<QString, bool> purchaserFound_, vendorFound_;
  QStringList missingOrder_;
  QHash<QString, QStringList> missing_;
};
